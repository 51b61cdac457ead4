// Letter jumps and the search over the titles of a directory, checked against the plain
// row-by-row walk they replace, on titles whose initials in capitals do not rise steadily.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/browser/title_index.h"
#include "frontend/browser/upper_case.h"
#include "frontend/catalogue/directory_list.h"

namespace arv::frontend {
namespace {

// Mostly sorted without regard to case as the builder sorts them, where "[" and "_" come
// before "a" but after "Z" in capitals, and "\xd8" before "\xe9" but after it in capitals;
// an empty title has no initial, and a cache file written by hand may hold one anywhere.
const std::vector<std::string> kTitles = {"",
                                          "1942",
                                          "[Pre]",
                                          "_Demo",
                                          "Alpha",
                                          "apex",
                                          "Bravo",
                                          "bronze",
                                          "Comet",
                                          "Zaxxon",
                                          "zoo",
                                          "\xc9t\xe9",
                                          "\xd8re",
                                          "\xe9"
                                          "cole",
                                          "\xe9t\xe9",
                                          "\xf8ne",
                                          "",
                                          "Bis"};

DirectoryList listOf(const std::vector<std::string>& titles) {
    DirectoryList list;
    for (const std::string& title : titles) {
        GameRecord record;
        record.romName = "rom";
        record.description = title;
        list.append(record);
    }
    return list;
}

std::string initialOf(int row) {
    if (row < 0 || row >= static_cast<int>(kTitles.size())) {
        return {};
    }
    return upperCase(std::string_view(kTitles[static_cast<std::size_t>(row)]).substr(0, 1));
}

int walkNext(int row, int anchorRow) {
    const int last = static_cast<int>(kTitles.size()) - 1;
    while (row < last && !(initialOf(row) > initialOf(anchorRow))) {
        ++row;
    }
    return row;
}

int walkPrevious(int row, int anchorRow) {
    while (row > 0 && !(initialOf(row) < initialOf(anchorRow))) {
        --row;
    }
    return row;
}

TEST(TitleIndexTest, LetterJumpsLandWhereTheRowByRowWalkLands) {
    TitleIndex index;
    index.rebuild(listOf(kTitles));
    const int count = static_cast<int>(kTitles.size());
    for (int row = 0; row < count; ++row) {
        for (int anchor = -1; anchor <= count; ++anchor) {
            SCOPED_TRACE("row " + std::to_string(row) + ", anchor " + std::to_string(anchor));
            EXPECT_EQ(index.nextLetter(row, anchor), walkNext(row, anchor));
            EXPECT_EQ(index.previousLetter(row, anchor), walkPrevious(row, anchor));
        }
    }
}

TEST(TitleIndexTest, SearchFindsTheFirstTitleInTheRangeContainingTheCapitals) {
    TitleIndex index;
    index.rebuild(listOf({"Alpha Beta", "Galaxian", "Ms. PAC-Man", "Space Pacer", "", "pac"}));
    struct Case {
        std::string capitals;
        int from;
        int to;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"PAC", 0, 6, 2},
        {"PAC", 3, 6, 3},
        {"PAC", 4, 6, 5},
        {"PAC", 0, 2, std::nullopt},
        {"A B", 0, 6, 0},
        {"AN", 3, 6, std::nullopt},
        {"", 4, 6, 4},
        {"PACER", -3, 9, 3},
        {"HA B", 1, 1, std::nullopt},
        {"ERPAC", 0, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capitals + " in " + std::to_string(c.from) + ".." + std::to_string(c.to));
        EXPECT_EQ(index.findContaining(c.capitals, c.from, c.to), c.expected);
    }
}

} // namespace
} // namespace arv::frontend
