// Splitting a command line into arguments with the desktop rules, so command lines written
// for the desktop (emulator cfg files, "Tabulon.exe -s") start the same programs here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace arv {

// Spaces and tabs separate arguments; double quotes group words and are removed; 2n
// backslashes before a quote give n backslashes and the quote acts, 2n+1 give n and a
// literal quote; other backslashes are literal; inside quotes "" gives one literal quote.
// The first argument (the program) ends at the first space outside quotes, with no
// backslash rule, so "C:\dir\" stays as written. A blank line gives no arguments.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// The arguments of a text that holds no program (an emulator's options), every word split by
// the argument rules above.
std::vector<std::string> splitArguments(std::string_view text);

// True when `word` holds a blank or a character a POSIX shell gives a meaning to: anything
// but letters, digits and "@%+=:,./-_".
bool needsShellQuotes(std::string_view word);

// `word` as a POSIX shell reads it back: unchanged unless it needs quotes, otherwise in
// single quotes, each quote in it written '\''.
std::string quotedForShell(std::string_view word);

} // namespace arv
