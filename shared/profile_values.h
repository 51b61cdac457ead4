// How settings values are read from profile-file text: numbers, whole numbers, flags.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arv {

// The longest leading decimal number (sign, digits, one decimal point); 0 when the text does
// not start with one. Leading spaces and tabs are skipped.
double parseNumber(std::string_view text);
// parseNumber rounded to the nearest integer, halves to even.
long long parseWholeNumber(std::string_view text);
// Any number other than 0 is true.
bool parseFlag(std::string_view text);
// True when the text starts with a decimal number.
bool startsWithNumber(std::string_view text);
// True when the whole text, blanks around it aside, is one decimal number.
bool isNumber(std::string_view text);

// "-1" for true, "0" for false.
std::string formatFlag(bool value);
// A number written as a desktop program writes it: no trailing zeros, no exponent for
// ordinary values ("-600", "2.5").
std::string formatNumber(double value);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
long long roundHalfToEven(double value);

// `value` cut toward zero, as a cast cuts it, when the result fits an int; nullopt for a
// value out of that range, infinite or not a number, which must never reach a cast.
std::optional<int> checkedInt(double value);
// parseNumber cut toward zero; a number out of the range of an int gives 0, as text that is
// no number does.
int parseIntOrZero(std::string_view text);

} // namespace arv
