// Splits command lines with the desktop C runtime's rules, so quoting written for the
// desktop means the same thing here.
#include "shared/command_line.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace arv {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    char current() const { return text[pos]; }
    bool nextIs(char c) const { return pos + 1 < text.size() && text[pos + 1] == c; }
};

void skipBlanks(Cursor& cursor) {
    while (!cursor.atEnd() && isBlank(cursor.current())) {
        ++cursor.pos;
    }
}

// The program is a path: quotes only group, and a backslash before a quote stays a
// backslash, so "C:\dir\" keeps its final separator.
std::string readProgram(Cursor& cursor) {
    std::string program;
    bool quoted = false;
    for (; !cursor.atEnd(); ++cursor.pos) {
        const char c = cursor.current();
        if (c == '"') {
            quoted = !quoted;
        } else if (isBlank(c) && !quoted) {
            break;
        } else {
            program += c;
        }
    }
    return program;
}

// Backslashes matter only before a quote: 2n of them give n and leave the quote to act,
// 2n+1 give n and a literal quote.
void readBackslashes(Cursor& cursor, std::string& argument) {
    std::size_t count = 0;
    for (; !cursor.atEnd() && cursor.current() == '\\'; ++cursor.pos) {
        ++count;
    }
    if (cursor.atEnd() || cursor.current() != '"') {
        argument.append(count, '\\');
        return;
    }
    argument.append(count / 2, '\\');
    if (count % 2 == 1) {
        argument += '"';
        ++cursor.pos;
    }
}

// Inside a quoted run a doubled quote stands for one literal quote and the run goes on.
void readQuote(Cursor& cursor, std::string& argument, bool& quoted) {
    if (quoted && cursor.nextIs('"')) {
        argument += '"';
        cursor.pos += 2;
        return;
    }
    quoted = !quoted;
    ++cursor.pos;
}

std::string readArgument(Cursor& cursor) {
    std::string argument;
    bool quoted = false;
    while (!cursor.atEnd()) {
        const char c = cursor.current();
        if (c == '\\') {
            readBackslashes(cursor, argument);
        } else if (c == '"') {
            readQuote(cursor, argument, quoted);
        } else if (isBlank(c) && !quoted) {
            break;
        } else {
            argument += c;
            ++cursor.pos;
        }
    }
    return argument;
}

void readArguments(Cursor& cursor, std::vector<std::string>& arguments) {
    for (skipBlanks(cursor); !cursor.atEnd(); skipBlanks(cursor)) {
        arguments.push_back(readArgument(cursor));
    }
}

// Characters no POSIX shell gives a meaning to anywhere in a word. Bytes above 127 are the
// letters of the 8-bit character set.
bool isShellSafe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || byte > 127 ||
           std::string_view("@%+=:,./-_").find(c) != std::string_view::npos;
}

} // namespace

std::vector<std::string> splitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    Cursor cursor{commandLine};
    skipBlanks(cursor);
    if (cursor.atEnd()) {
        return arguments;
    }
    arguments.push_back(readProgram(cursor));
    readArguments(cursor, arguments);
    return arguments;
}

std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    Cursor cursor{text};
    readArguments(cursor, arguments);
    return arguments;
}

bool needsShellQuotes(std::string_view word) {
    return !std::all_of(word.begin(), word.end(), isShellSafe);
}

std::string quotedForShell(std::string_view word) {
    if (!needsShellQuotes(word)) {
        return std::string(word);
    }
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

} // namespace arv
