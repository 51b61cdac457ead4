// Splitting command lines the way the desktop runtime does, so cfg files written for the
// desktop start the same programs with the same arguments.
#include "shared/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace arv {
namespace {

// Table tests pin down how splitCommandLine and splitArguments break a line into words, and how
// quotedForShell wraps one word for a POSIX shell. Each test walks an array of cases and uses
// SCOPED_TRACE, so a failing expectation names the input that broke it. SplitCase pairs a raw line
// with the words expected from it, and both splitting tests use it.
struct SplitCase {
    const char* commandLine;
    std::vector<std::string> expected;
};

// The cases set the rules. An unmatched quote runs to the end of the line. Backslashes are literal
// unless they come before a quote. Before a quote, each pair of backslashes becomes one, and an
// odd backslash left over escapes the quote. Inside quotes, "" gives one literal quote. For
// example, in a\\"b c" the two backslashes become one and the quote opens, giving a\b c. In the
// first word, a backslash before a quote stays literal, as in "C:\dir\" x.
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

// The argument rules apply to every word here, the first included, so a\"b escapes the quote
// rather than keeping the backslash as a program path would.
TEST(CommandLineTest, SplitsOptionsWithTheArgumentRulesAlone) {
    const SplitCase cases[] = {
        {"", {}},
        {" -opt", {"-opt"}},
        {R"( -rompath "C:\my roms" -x)", {"-rompath", R"(C:\my roms)", "-x"}},
        // The first word is an argument too, not a program path.
        {R"(a\"b c)", {R"(a"b)", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(splitArguments(c.commandLine), c.expected);
    }
}

// Words made only of characters such as letters, digits, @%+=:,./-_ or high bytes come back
// unchanged, as does the empty word. Anything else is wrapped in single quotes, and an inner
// single quote becomes '\'' to close, escape and reopen. The second check ties needsShellQuotes to
// quotedForShell: it is true exactly when quoting changed the word.
TEST(CommandLineTest, QuotesForAPosixShellOnlyWhatNeedsIt) {
    const struct {
        const char* word;
        const char* quoted;
    } cases[] = {
        {"", ""},
        {"/usr/games/mame", "/usr/games/mame"},
        {"-keyx", "-keyx"},
        {"a@b%c+d=e:f,g.h/i-j_k", "a@b%c+d=e:f,g.h/i-j_k"},
        {"\xe9t\xe9", "\xe9t\xe9"},
        {"/roms/SNES Roms/zelda3.sfc", "'/roms/SNES Roms/zelda3.sfc'"},
        {"a\tb", "'a\tb'"},
        {"x;touch pwned&&echo>out|$(id)", "'x;touch pwned&&echo>out|$(id)'"},
        {R"(C:\emu\emu.exe)", R"('C:\emu\emu.exe')"},
        {"it's", R"('it'\''s')"},
        {"~/mame", "'~/mame'"},
        {"*", "'*'"},
        {"\"", "'\"'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(quotedForShell(c.word), c.quoted);
        EXPECT_EQ(needsShellQuotes(c.word), std::string(c.word) != c.quoted);
    }
}

} // namespace
} // namespace arv
