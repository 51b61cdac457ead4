// Only the five predefined entities exist: a document that declares its own is refused by
// the parser before any of its text gets here.
#include "generator/xml_text.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace arv::generator {

namespace {

struct NamedEntity {
    std::string_view name;
    char character;
};

constexpr std::array<NamedEntity, 5> kPredefined{{
    {"lt", '<'},
    {"gt", '>'},
    {"amp", '&'},
    {"quot", '"'},
    {"apos", '\''},
}};

// The characters a document may hold, as XML 1.0 lists them.
bool isXmlCharacter(std::uint32_t code) {
    // Rejects control characters other than TAB, LF and CR, the surrogate range D800 to DFFF, FFFE
    // and FFFF, and anything above 10FFFF. "&#0;" therefore fails.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Encodes one code point in one to four bytes. For example, 0xE9 gives 0xC0|3 = C3, then 0x80|0x29
// = A9. Callers pass only codes already checked by isXmlCharacter.
void appendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// "#233" or "#xE9", the text between "&" and ";".
bool appendCharacterReference(std::string_view reference, std::string& out) {
    int base = 10;
    // `reference` still starts with "#". Only a lowercase "x" selects hex, so "#XE9" is read as
    // decimal and fails.
    std::string_view digits = reference.substr(1);
    if (digits.starts_with('x')) {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint32_t code = 0;
    const auto [end, fault] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    // Rejects "#" or "#x" with no digits, overflow of uint32, trailing characters such as "#12a",
    // and code points XML forbids.
    if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size() ||
        !isXmlCharacter(code)) {
        return false;
    }
    appendUtf8(code, out);
    return true;
}

// Names match case-sensitively, so "&AMP;" is an undefined entity.
bool appendEntity(std::string_view name, std::string& out) {
    for (const NamedEntity& entity : kPredefined) {
        if (entity.name == name) {
            out += entity.character;
            return true;
        }
    }
    return false;
}

// Appends the reference starting at raw[at] ("&"); the index after its ";", or npos.
std::size_t appendReference(std::string_view raw, std::size_t at, std::string& out,
                            std::string& error) {
    // The first ";" after the "&" ends the reference. In "&a b;" the name becomes "a b", which
    // fails as undefined.
    const std::size_t semicolon = raw.find(';', at);
    if (semicolon == std::string_view::npos) {
        error = "unterminated reference";
        return std::string_view::npos;
    }
    const std::string_view reference = raw.substr(at + 1, semicolon - at - 1);
    if (reference.starts_with('#')) {
        if (!appendCharacterReference(reference, out)) {
            error = "bad character reference &" + std::string(reference) + ";";
            return std::string_view::npos;
        }
    } else if (!appendEntity(reference, out)) {
        error = "undefined entity &" + std::string(reference) + ";";
        return std::string_view::npos;
    }
    return semicolon + 1;
}

} // namespace

// Lets callers skip the copy when nothing would change. CR always needs work; "&" needs it
// everywhere except character data; LF and TAB need it only in attribute values.
bool needsXmlDecoding(std::string_view raw, XmlTextKind kind) {
    for (const char c : raw) {
        if (c == '\r' || (c == '&' && kind != XmlTextKind::CharacterData) ||
            (kind == XmlTextKind::AttributeValue && (c == '\n' || c == '\t'))) {
            return true;
        }
    }
    return false;
}

bool decodeXmlText(std::string_view raw, XmlTextKind kind, std::string& out, std::string& error) {
    // A line end becomes a space in attribute values and LF elsewhere: "a\r\nb" gives "a b" or
    // "a\nb".
    const char blank = kind == XmlTextKind::AttributeValue ? ' ' : '\n';
    std::size_t at = 0;
    while (at < raw.size()) {
        const char c = raw[at];
        if (c == '&' && kind != XmlTextKind::CharacterData) {
            at = appendReference(raw, at, out, error);
            if (at == std::string_view::npos) {
                // On failure, `out` keeps whatever was appended before the bad reference.
                return false;
            }
            continue;
        }
        if (c == '\r') {
            // "\r\n" and a lone "\r" both end one line.
            out += blank;
            at += at + 1 < raw.size() && raw[at + 1] == '\n' ? 2 : 1;
            continue;
        }
        // In attribute values, LF and TAB are also turned into a space; every other character is
        // copied unchanged.
        out += kind == XmlTextKind::AttributeValue && (c == '\n' || c == '\t') ? ' ' : c;
        ++at;
    }
    return true;
}

} // namespace arv::generator
