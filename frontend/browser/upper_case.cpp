// Upper case of 8-bit text, as the desktop's upper-case function gives it for Latin-1.
#include "frontend/browser/upper_case.h"

namespace arv::frontend {

namespace {

constexpr unsigned char kCaseOffset = 0x20;
constexpr unsigned char kLatin1SmallFirst = 0xE0;
constexpr unsigned char kLatin1SmallLast = 0xFE;
constexpr unsigned char kDivisionSign = 0xF7;

char upperChar(char c) {
    const auto code = static_cast<unsigned char>(c);
    const bool ascii = code >= 'a' && code <= 'z';
    const bool latin1 =
        code >= kLatin1SmallFirst && code <= kLatin1SmallLast && code != kDivisionSign;
    return ascii || latin1 ? static_cast<char>(code - kCaseOffset) : c;
}

} // namespace

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = upperChar(c);
    }
    return upper;
}

} // namespace arv::frontend
