/*
 * Checks two cabinet-rule functions against one fixed game record: FindCab evaluates a single
 * numbered-field condition, and FindAltCabs picks a 3D cabinet model from a rule text. FindAltCabs
 * gets a ModelExists callback backed by a set of two model names, so a rule naming any other model
 * counts as missing. Each table row pairs an input with the expected optional, where an empty
 * optional marks an unreadable condition or no model found.
 */
#include "frontend/previews/cabinet_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace arv::frontend {
namespace {

// The cases read field 0 as romName, 5 as emulator and 6 as category; field 13 is empty for this
// record, so "13=" holds.
GameRecord game() {
    GameRecord record;
    record.romName = "pacman";
    record.cloneOf = "puckman";
    record.emulator = "MAME";
    record.category = "Maze / Collect";
    record.driverSource = "pacman.cpp";
    return record;
}

struct CabCase {
    const char* condition;
    std::optional<bool> holds;
};

TEST(FindCabTest, PatternsCompareWithoutCaseAndBadConditionsAreUnreadable) {
    // A pattern without a star must match the whole field, without regard to case, so MAM fails
    // against MAME. A field number outside 0..13, a field that is not a number or a condition
    // without '=' gives an empty optional, not false.
    const CabCase cases[] = {
        {"5=mame", true},
        {"5=MAM", false},
        {"6=*maze", true},
        {"6=*collect", false},
        {"6=*ZE / C*", true},
        {"6=x / c*", true},
        {"6=*ze / c*", true},
        {"6=*", true},
        {"0=pacman", true},
        {"13=", true},
        {"14=x", std::nullopt},
        {"-1=x", std::nullopt},
        {"five=MAME", std::nullopt},
        {"5MAME", std::nullopt},
    };
    for (const CabCase& c : cases) {
        EXPECT_EQ(FindCab(c.condition, game()), c.holds) << c.condition;
    }
}

struct AltCase {
    const char* name;
    const char* plugin;
    std::optional<std::string> model;
};

TEST(FindAltCabsTest, FirstRuleWithAModelAndThreeHoldingConditionsWinsElseTheDefault) {
    // std::less<> lets contains look up a string_view without building a string.
    const std::set<std::string, std::less<>> models = {"upright.w3d", "cocktail.w3d"};
    const ModelExists exists = [&](std::string_view model) { return models.contains(model); };
    // A rule line is model:cond;cond;cond. The first rule whose model exists and whose three
    // conditions hold wins; lines starting with # and blank lines are skipped; a default= line
    // ends the reading and names the fallback, which must also exist. A rule with fewer than three
    // conditions, or an unreadable one, ends the search with no model. A space before the colon
    // stays in the model name, so that model is missing.
    const AltCase cases[] = {
        {"first matching rule",
         "upright.w3d:5=MAME;6=maze*;0=*pac\r\n"
         "cocktail.w3d:5=MAME;5=MAME;5=MAME\r\n",
         "upright.w3d"},
        {"comments and blank lines skipped",
         "# cocktail.w3d:5=MAME;5=MAME;5=MAME\r\n  \r\n"
         "cocktail.w3d:5=MAME;5=MAME;5=MAME\r\n",
         "cocktail.w3d"},
        {"missing model passed over, then default",
         "missing.w3d:5=MAME;5=MAME;5=MAME\ndefault=cocktail.w3d\n", "cocktail.w3d"},
        {"no rule holds, default", "upright.w3d:5=NEOGEO;5=MAME;5=MAME\ndefault=cocktail.w3d",
         "cocktail.w3d"},
        {"lines after default unread", "default=missing.w3d\nupright.w3d:5=MAME;5=MAME;5=MAME",
         std::nullopt},
        {"no default", "upright.w3d:5=NEOGEO;5=MAME;5=MAME\n", std::nullopt},
        {"two conditions end the search",
         "upright.w3d:5=MAME;5=MAME\ncocktail.w3d:5=MAME;5=MAME;5=MAME\ndefault=cocktail.w3d",
         std::nullopt},
        {"field outside 0..13 ends the search even after a miss",
         "upright.w3d:5=NEOGEO;5=MAME;14=x\ndefault=cocktail.w3d", std::nullopt},
        {"condition without = ends the search",
         "upright.w3d:5=MAME;MAME;5=MAME\ndefault=cocktail.w3d", std::nullopt},
        {"a fourth condition is not read", "upright.w3d:5=MAME;5=MAME;5=MAME;junk", "upright.w3d"},
        {"spaces stay in a rule", "upright.w3d :5=MAME;5=MAME;5=MAME\ndefault=cocktail.w3d",
         "cocktail.w3d"},
        {"Default in capitals is a rule line", "Default=upright.w3d", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const AltCase& c : cases) {
        EXPECT_EQ(FindAltCabs(c.plugin, game(), exists), c.model) << c.name;
    }
}

} // namespace
} // namespace arv::frontend
