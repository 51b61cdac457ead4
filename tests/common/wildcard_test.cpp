// File-name patterns: "*", "?", letter case and ";"-separated lists.
#include "common/wildcard.h"

#include <string>

#include <gtest/gtest.h>

namespace arv {
namespace {

// The list is split at ";" and each item is trimmed of spaces, so " *.png ; *.jpg " still works. A
// name matches when any item covers the whole name in any letter case, and empty or blank lists
// match nothing. "?" stands for exactly one character, so ".png" fails "?.png".
TEST(WildcardTest, MatchesPatternLists) {
    const struct {
        const char* name;
        const char* patterns;
        bool expected;
    } cases[] = {
        {"mame.dat", "*.dat", true},
        {"MAME.DAT", "*.dat", true},
        {"mame.dat.bak", "*.dat", false},
        {"mame.da", "*.dat", false},
        {"a.png", "?.png", true},
        {"ab.png", "?.png", false},
        {".png", "?.png", false},
        {"Photo.JPG", "*.png;*.jpg", true},
        {"photo.png", "*.png;*.jpg", true},
        {"photo.bmp", "*.png;*.jpg", false},
        {"x.jpg", " *.png ; *.jpg ", true},
        {"x.png", " *.png ; *.jpg ", true},
        {"anything", "*", true},
        {"", "*", true},
        {"file", "", false},
        {"file", " ; ;", false},
        // A later star has to retry after an early partial match.
        {"abcbd", "a*bd", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.patterns);
        EXPECT_EQ(matchesWildcardList(c.name, c.patterns), c.expected);
    }
}

} // namespace
} // namespace arv
