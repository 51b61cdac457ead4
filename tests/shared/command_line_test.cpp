// Splitting command lines the way the desktop runtime does, so cfg files written for the
// desktop start the same programs with the same arguments.
#include "shared/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace arv {
namespace {

struct SplitCase {
    const char* commandLine;
    std::vector<std::string> expected;
};

TEST(CommandLineTest, SplitsWithDesktopRules) {
    const SplitCase cases[] = {
        {"", {}},
        {" \t  ", {}},
        {"prog a b", {"prog", "a", "b"}},
        {"  prog\ta \t b  ", {"prog", "a", "b"}},
        {R"(prog "a b" c)", {"prog", "a b", "c"}},
        {R"(prog "" x)", {"prog", "", "x"}},
        {R"(prog a"b c"d)", {"prog", "ab cd"}},
        {R"(prog "a b)", {"prog", "a b"}},
        {R"(prog C:\dir\file a\\b end\)", {"prog", R"(C:\dir\file)", R"(a\\b)", R"(end\)"}},
        {R"(prog a\"b)", {"prog", R"(a"b)"}},
        {R"(prog a\\"b c")", {"prog", R"(a\b c)"}},
        {R"(prog a\\\"b)", {"prog", R"(a\"b)"}},
        {R"(prog a\\\\"b c")", {"prog", R"(a\\b c)"}},
        {R"(prog "a\\" b)", {"prog", R"(a\)", "b"}},
        {R"(prog "a"" b")", {"prog", R"(a" b)"}},
        {R"(prog "a\\""b")", {"prog", R"(a\"b)"}},
        {R"("C:\Program Files\mame\mame.exe" pacman -skip_gameinfo)",
         {R"(C:\Program Files\mame\mame.exe)", "pacman", "-skip_gameinfo"}},
        {R"("C:\dir\" x)", {R"(C:\dir\)", "x"}},
        {R"(C:\"my dir"\p.exe arg)", {R"(C:\my dir\p.exe)", "arg"}},
        {"Tabulon.exe -s", {"Tabulon.exe", "-s"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(splitCommandLine(c.commandLine), c.expected);
    }
}

} // namespace
} // namespace arv
