// Older MAME versions wrote these words themselves in their ClrMamePro listing; the XML
// listing carries the same facts as attributes.
#include "generator/machine_words.h"

#include <algorithm>
#include <cctype>

namespace arv::generator {

namespace {

// Words are joined by single spaces, and an empty value adds the name alone: appending "coins"
// with no value to "players 2" gives "players 2 coins".
void appendWord(std::string& words, std::string_view name, std::string_view value = {}) {
    if (!words.empty()) {
        words += ' ';
    }
    words += name;
    if (!value.empty()) {
        words += ' ';
        words += value;
    }
}

bool isTurned(std::string_view rotate) {
    // Only the exact strings "90" and "270" count as turned; "0", "180" and an empty rotate all
    // read as horizontal.
    return rotate == "90" || rotate == "270";
}

// "joy" with ways "4" is "joy4way"; a vertical two-way stick is "vjoy2way".
std::string controlWord(const ControlFacts& control) {
    if (control.ways == "vertical2") {
        return "v" + control.type + "2way";
    }
    // Only the leading digits of ways are kept: "3 (half4)" on a joy gives "joy3way", while empty
    // or non-numeric ways give the bare type, such as "paddle".
    const auto digits = std::find_if(control.ways.begin(), control.ways.end(), [](char c) {
        return !std::isdigit(static_cast<unsigned char>(c));
    });
    const std::string count(control.ways.begin(), digits);
    return count.empty() ? control.type : control.type + count + "way";
}

} // namespace

std::string videoWords(const DisplayFacts& display) {
    std::string words;
    appendWord(words, "screen", display.type);
    appendWord(words, "orientation", isTurned(display.rotate) ? "vertical" : "horizontal");
    const bool turned = isTurned(display.rotate);
    // A turned screen reports its size swapped: rotate "90" with width 288 and height 224 writes
    // "width 224 height 288".
    const std::string& width = turned ? display.height : display.width;
    const std::string& height = turned ? display.width : display.height;
    if (!width.empty()) {
        appendWord(words, "width", width);
    }
    if (!height.empty()) {
        appendWord(words, "height", height);
    }
    if (!display.refresh.empty()) {
        appendWord(words, "refresh", display.refresh);
    }
    return words;
}

std::string inputWords(const InputFacts& input) {
    std::string words;
    if (!input.players.empty()) {
        appendWord(words, "players", input.players);
    }
    // seen keeps each control word once, in the order it first appears, so two "joy4way" controls
    // give one "control joy4way".
    std::vector<std::string> seen;
    int buttons = 0;
    for (const ControlFacts& control : input.controls) {
        // buttons is the largest count over all controls, not their sum: controls with 1 and 2
        // buttons give "buttons 2".
        buttons = std::max(buttons, control.buttons);
        std::string word = controlWord(control);
        if (std::find(seen.begin(), seen.end(), word) == seen.end()) {
            appendWord(words, "control", word);
            seen.push_back(std::move(word));
        }
    }
    if (buttons > 0) {
        appendWord(words, "buttons", std::to_string(buttons));
    }
    if (!input.coins.empty()) {
        appendWord(words, "coins", input.coins);
    }
    if (input.service) {
        appendWord(words, "service");
    }
    if (input.tilt) {
        appendWord(words, "tilt");
    }
    return words;
}

// Attributes are written in the order given, and one with an empty value appears as its name
// alone.
std::string driverWords(const std::vector<std::pair<std::string, std::string>>& attributes) {
    std::string words;
    for (const auto& [name, value] : attributes) {
        appendWord(words, name, value);
    }
    return words;
}

} // namespace arv::generator
