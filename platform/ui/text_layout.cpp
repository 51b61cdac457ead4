// Greedy wrapping: each word goes on the current line while the line still fits.
#include "platform/ui/text_layout.h"

#include <algorithm>

namespace arv::ui {

namespace {

// Words are the pieces between single blanks, so two blanks in a row give an empty word that still
// joins the line with its own blank. The first word is taken unmeasured, so a word wider than
// width still gets a line of its own.
void wrapLine(TextMeasurer& measurer, const FontSpec& font, std::string_view line, Twips width,
              std::vector<std::string>& lines) {
    std::string current;
    bool firstWord = true;
    // The <= makes the piece after the last blank count too. An empty line therefore yields one
    // empty word and one empty output line.
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        const std::string_view word = line.substr(start, end - start);
        std::string candidate = firstWord ? std::string(word) : current + ' ' + std::string(word);
        // For example, with "aa bb cc" where "aa bb" fits but "aa bb cc" does not, the result is
        // "aa bb" then "cc".
        if (firstWord || measurer.measureText(font, candidate).width <= width) {
            current = std::move(candidate);
        } else {
            lines.push_back(std::move(current));
            current = std::string(word);
        }
        firstWord = false;
        start = end + 1;
    }
    lines.push_back(std::move(current));
}

} // namespace

// A trailing "\n" gives a final empty line, so "a\n" yields "a" and "".
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> layOutLines(TextMeasurer& measurer, const FontSpec& font,
                                     std::string_view text, Twips wrapWidth) {
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(text)) {
        // A wrapWidth of 0 or below keeps each line whole.
        if (wrapWidth > 0) {
            wrapLine(measurer, font, line, wrapWidth, lines);
        } else {
            lines.emplace_back(line);
        }
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            joined += '\n';
        }
        joined += lines[index];
    }
    return joined;
}

TextExtent measureLines(TextMeasurer& measurer, const FontSpec& font,
                        const std::vector<std::string>& lines) {
    // Measures the joined text, so the height of several lines comes from the measurer's own
    // handling of "\n".
    return measurer.measureText(font, joinLines(lines));
}

} // namespace arv::ui
