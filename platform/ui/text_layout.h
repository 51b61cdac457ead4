// Where a label's text breaks into lines: at its line breaks and, with word wrap, at the blanks
// that keep each line within the label's width. Measuring and drawing both use it, so a
// label's height always counts the lines that are drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphics.h"

namespace arv::ui {

// The lines of `text`: "\r\n" or "\n" end a line, and an empty text is one empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// Those lines; with `wrapWidth` above 0 each is also broken at blanks so that it fits that width, a
// word wider than it keeping a line of its own.
std::vector<std::string> layOutLines(TextMeasurer& measurer, const FontSpec& font,
                                     std::string_view text, Twips wrapWidth);

// The lines as one text, "\n" between them.
std::string joinLines(const std::vector<std::string>& lines);

// The size of those lines drawn one under the other.
TextExtent measureLines(TextMeasurer& measurer, const FontSpec& font,
                        const std::vector<std::string>& lines);

} // namespace arv::ui
