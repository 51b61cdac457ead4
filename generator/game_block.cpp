// Keyword values are found anywhere in the block, not only at line starts; the first
// occurrence wins, as listings have always been read.
#include "generator/game_block.h"

#include <algorithm>
#include <optional>

#include "common/text_compare.h"
#include "shared/record_line.h"

namespace arv::generator {

namespace {

// "( status good )" gives "status good"; a lone "(" leaves nothing inside.
std::optional<std::string> insideParentheses(const std::string& value) {
    // An empty slot gives no value at all, while a one-character slot such as a lone "(" gives an
    // empty value.
    if (value.empty()) {
        return std::nullopt;
    }
    if (value.size() < 2) {
        return std::string();
    }
    // The first and last characters are dropped without checking that they are parentheses, then
    // the spaces inside are trimmed.
    return std::string(trimSpaces(std::string_view(value).substr(1, value.size() - 2)));
}

} // namespace

std::string cleanListingLine(std::string_view line) {
    // Trimming after cleaning removes the spaces that stood beside removed tabs, quotes or line
    // ends.
    return std::string(trimSpaces(cleanRecordLine(trimSpaces(line))));
}

bool keepsBlockLine(std::string_view cleanLine) {
    if (cleanLine.empty()) {
        return false;
    }
    for (const std::string_view dropped : {"history", "rom", "dipswitch", "chip"}) {
        // A prefix test, so "romof x" is dropped along with "rom ( ... )", and "chipset" along
        // with "chip".
        if (cleanLine.starts_with(dropped)) {
            return false;
        }
    }
    return true;
}

std::string GetSlot(std::string_view gameBlock, std::string_view keyword) {
    const auto at = gameBlock.find(keyword);
    // An empty keyword would be found at 0 and make keyword.size() - 1 wrap around, so it gives ""
    // instead.
    if (at == std::string_view::npos || keyword.empty()) {
        return {};
    }
    std::string_view value = gameBlock.substr(at);
    // The value ends at the first CR or LF after the keyword.
    value = value.substr(0, value.find_first_of("\r\n"));
    // Only length - 1 characters go, so the keyword's last character stays: "name pacman" loses
    // "name" and " pacman" is trimmed to "pacman", while "driver (" keeps its "(".
    value.remove_prefix(std::min(value.size(), keyword.size() - 1));
    return std::string(trimSpaces(value));
}

ListedGame gameFromBlock(std::string_view gameBlock) {
    ListedGame game;
    game.romName = GetSlot(gameBlock, "name ");
    game.description = GetSlot(gameBlock, "description ");
    game.year = GetSlot(gameBlock, "year ");
    game.manufacturer = GetSlot(gameBlock, "manufacturer ");
    game.cloneOf = GetSlot(gameBlock, "cloneof ");
    // The "(" kept by GetSlot makes "driver ( status good )" give "( status good )", then "status
    // good"; a missing keyword leaves the value unset.
    game.driver = insideParentheses(GetSlot(gameBlock, "driver ("));
    game.video = insideParentheses(GetSlot(gameBlock, "video ("));
    game.input = insideParentheses(GetSlot(gameBlock, "input ("));
    return game;
}

} // namespace arv::generator
