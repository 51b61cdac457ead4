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

} // namespace arv
