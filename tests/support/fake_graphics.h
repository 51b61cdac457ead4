// Text measurement and picture decoding without fonts or files, for runtime tests: every
// character is 100 × 200 twips unless a test gives it another width, lines stack, and every
// picture is 10 × 10 pixels unless it is made to fail.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/graphics.h"

namespace arv::test {

class FakeTextMeasurer final : public ui::TextMeasurer {
public:
    ui::TextExtent measureText(const ui::FontSpec& font, std::string_view text) override {
        double widest = 0;
        double lines = 1;
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n')) {
            widest = std::max(widest, lineWidth(text.substr(0, end)));
            text.remove_prefix(end + 1);
            ++lines;
        }
        widest = std::max(widest, lineWidth(text));
        const double scale = m_scaled ? font.size / kFullSize : 1.0;
        return {widest * scale, 200.0 * lines * scale};
    }

    // From now on `character` is `twips` wide instead of 100, as letters of a real font
    // differ.
    void setCharacterWidth(char character, double twips) { m_widths[character] = twips; }

    // From now on a character is 100 × 200 twips at 8 points and in proportion at other
    // sizes, for tests of fonts that shrink to fit.
    void scaleWithFontSize() { m_scaled = true; }

private:
    static constexpr double kFullSize = 8.0;

    double lineWidth(std::string_view line) const {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        double width = 0;
        for (const char character : line) {
            const auto found = m_widths.find(character);
            width += found == m_widths.end() ? 100.0 : found->second;
        }
        return width;
    }

    bool m_scaled = false;
    std::map<char, double> m_widths;
};

// Host paths put in `failing` cannot be decoded.
class FakePictureDecoder final : public ui::PictureDecoder {
public:
    std::shared_ptr<const ui::Picture> loadPicture(const std::string& hostPath,
                                                   std::string* error) override {
        if (failing.contains(hostPath)) {
            if (error) {
                *error = "cannot decode " + hostPath;
            }
            return nullptr;
        }
        return std::make_shared<ui::Picture>(10, 10);
    }

    std::set<std::string> failing;
};

} // namespace arv::test
