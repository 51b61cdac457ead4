// Fonts are resolved once per name and opened once per pixel size; measuring a text is then
// one TTF_SizeUTF8 call per line.
#include "platform/sdl/sdl_text_measurer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fontconfig/fontconfig.h>

#include "platform/ui/text_layout.h"

namespace arv::sdl {

namespace {

// Fonts used when fontconfig finds no face of the asked family or the found file cannot be opened.
constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form is false for different lengths; case folding is per byte, so only
    // single-byte letters fold.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// True when one of the matched font's family names is the one asked for; anything else is
// fontconfig's default face, which differs between machines, so the caller uses its own.
bool familyMatches(FcPattern* font, const std::string& name) {
    FcChar8* family = nullptr;
    // A font may carry several family names; index i runs until fontconfig reports no more.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (sameIgnoringCase(reinterpret_cast<const char*>(family), name)) {
            return true;
        }
    }
    return false;
}

struct MatchedFile {
    std::string file;
    int weight = FC_WEIGHT_REGULAR;
};

// The request is a regular or bold upright face; the substitutions fill in the defaults fontconfig
// needs before matching.
MatchedFile matchFamily(const std::string& name, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    MatchedFile matched;
    FcChar8* file = nullptr;
    // fontconfig returns its best match even for an unknown family, so a match of another family
    // leaves the file empty, which resolve takes as no match.
    if (font && familyMatches(font, name) &&
        FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        matched.file = reinterpret_cast<const char*>(file);
        // The matched weight tells resolve whether the file is really bold.
        FcPatternGetInteger(font, FC_WEIGHT, 0, &matched.weight);
    }
    if (font) {
        FcPatternDestroy(font);
    }
    return matched;
}

int utf8Width(TTF_Font* font, const std::string& utf8) {
    int width = 0;
    int height = 0;
    // A text that cannot be measured counts as width 0, which withEllipsis takes as fitting.
    return TTF_SizeUTF8(font, utf8.c_str(), &width, &height) == 0 ? width : 0;
}

bool startsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string shortenedWithEllipsis(std::string_view line, std::size_t length) {
    std::string_view kept = line.substr(0, length);
    // Trailing spaces are dropped, so "abc  " cut there becomes "abc" followed by kEllipsis.
    while (!kept.empty() && kept.back() == ' ') {
        kept.remove_suffix(1);
    }
    return std::string(kept) + std::string(kEllipsis);
}

} // namespace

std::string withEllipsis(TTF_Font* font, std::string_view line, int width) {
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at < line.size(); ++at) {
        // Cuts are only made at character starts so a multi-byte character is never split; cuts[0]
        // is 0.
        if (startsCharacter(line[at])) {
            cuts.push_back(at);
        }
    }
    // The widths grow with the length kept, so the longest that fits is found by halving.
    std::size_t low = 0;
    // low starts at keeping nothing, taken to fit; high, one past the last cut, is never tried,
    // since the line is only given here when it does not fit whole. When even kEllipsis alone is
    // too wide it is still returned; an empty line gives kEllipsis alone.
    std::size_t high = cuts.size();
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (utf8Width(font, shortenedWithEllipsis(line, cuts[middle])) <= width) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return shortenedWithEllipsis(line, cuts.empty() ? 0 : cuts[low]);
}

std::string latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.push_back(c);
        } else {
            // Each byte from 0x80 up becomes two bytes: 0xE9 becomes 0xC3 0xA9.
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

int pixelSizeForPoints(double points) {
    // 72 points and 96 pixels make an inch, so 12 points gives 16 pixels; never less than 1.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void SdlTextMeasurer::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

// fontFor returns null for every request when TTF_Init failed.
SdlTextMeasurer::SdlTextMeasurer() : m_ttfReady(TTF_Init() == 0) {}

SdlTextMeasurer::~SdlTextMeasurer() {
    // Fonts must be closed before TTF_Quit.
    m_fonts.clear();
    if (m_ttfReady) {
        TTF_Quit();
    }
}

const SdlTextMeasurer::Face& SdlTextMeasurer::resolve(const std::string& name, bool bold) {
    const auto key = std::make_pair(name, bold);
    const auto found = m_faces.find(key);
    if (found != m_faces.end()) {
        return found->second;
    }
    const MatchedFile matched = matchFamily(name, bold);
    Face face;
    // Results, fallbacks included, are cached per name and boldness, so fontconfig is asked once
    // for each.
    if (matched.file.empty()) {
        face.file = bold ? kFallbackBold : kFallbackRegular;
    } else {
        face.file = matched.file;
        // A bold request matched only by a face lighter than demibold is drawn with SDL_ttf's own
        // bolding; fallback faces never are.
        face.syntheticBold = bold && matched.weight < FC_WEIGHT_DEMIBOLD;
    }
    return m_faces.emplace(key, face).first->second;
}

TTF_Font* SdlTextMeasurer::open(const Face& face, int pixelSize) {
    // Synthetic boldness is set on the opened font, so it is part of the key.
    const auto key = std::make_tuple(face.file, pixelSize, face.syntheticBold);
    const auto found = m_fonts.find(key);
    if (found != m_fonts.end()) {
        return found->second.get();
    }
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), pixelSize);
    if (font && face.syntheticBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failure is remembered too, so a broken file is not retried on every call.
    return m_fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font)).first->second.get();
}

TTF_Font* SdlTextMeasurer::fontFor(const ui::FontSpec& wanted) {
    if (!m_ttfReady) {
        return nullptr;
    }
    const int pixelSize = pixelSizeForPoints(wanted.size);
    if (TTF_Font* font = open(resolve(wanted.name, wanted.bold), pixelSize)) {
        return font;
    }
    // When the matched file cannot be opened the fallback is tried at the same size.
    return open(Face{wanted.bold ? kFallbackBold : kFallbackRegular, false}, pixelSize);
}

ui::TextExtent SdlTextMeasurer::measureText(const ui::FontSpec& wanted, std::string_view text) {
    TTF_Font* font = fontFor(wanted);
    if (!font) {
        return {};
    }
    // Lines are converted from Latin-1 before measuring; empty lines add no width but do count
    // toward the height.
    const std::vector<std::string_view> lines = ui::splitLines(text);
    int widest = 0;
    for (const std::string_view line : lines) {
        int width = 0;
        int height = 0;
        if (!line.empty() && TTF_SizeUTF8(font, latin1ToUtf8(line).c_str(), &width, &height) == 0) {
            widest = std::max(widest, width);
        }
    }
    const int height = static_cast<int>(lines.size()) * TTF_FontLineSkip(font);
    // Pixel sizes are turned back into twips, the unit the forms lay out in.
    return {widest * ui::kTwipsPerPixel, height * ui::kTwipsPerPixel};
}

} // namespace arv::sdl
