// A skin.ini for tests, built from named fields: the four artwork boxes, then the list area,
// its columns and its style, one value a line. The file ends after the style, so everything
// read after it keeps its default.
#pragma once

#include <array>
#include <string>

namespace arv::test {

struct TestSkin {
    // Top, left, width, height in design twips, then whether it shows (0 or -1).
    struct Box {
        double top = 0;
        double left = 0;
        double width = 0;
        double height = 0;
        int shown = 0;
    };

    Box screen;
    Box cabinet;
    Box flyer;
    Box marquee;
    // 1408 design twips are 2200 on an 800 x 600 screen: 11 rows of the test font.
    Box listArea{.top = 100, .left = 100, .width = 3000, .height = 1408, .shown = 0};
    int listColumns = 1;
    std::string listStyle = "list";

    std::string text() const {
        std::string file;
        const auto line = [&file](const std::string& value) { file += value + "\r\n"; };
        const auto number = [](double value) {
            std::string text = std::to_string(value);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') {
                text.pop_back();
            }
            return text;
        };
        const auto rect = [&](const Box& box) {
            for (double value : {box.top, box.left, box.width, box.height}) {
                line(number(value));
            }
        };
        for (const Box& box : std::array{screen, cabinet, flyer, marquee}) {
            rect(box);
            line(std::to_string(box.shown));
        }
        rect(listArea);
        line(std::to_string(listColumns));
        line(listStyle);
        return file;
    }
};

} // namespace arv::test
