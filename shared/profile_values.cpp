// Settings values are plain text; these turn them into numbers and flags and back again.
#include "shared/profile_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace arv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The parts of the leading number; `digits` is false when the text does not start with one.
struct LeadingNumber {
    std::string_view rest; // what follows the number
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool digits = false;
};

std::string_view takeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) {
        ++count;
    }
    const auto digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

LeadingNumber scanLeadingNumber(std::string_view text) {
    LeadingNumber number;
    text = skipLeadingBlanks(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    number.whole = takeDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        number.fraction = takeDigits(text);
    }
    number.digits = !number.whole.empty() || !number.fraction.empty();
    number.rest = text;
    return number;
}

} // namespace

bool isNumber(std::string_view text) {
    const LeadingNumber number = scanLeadingNumber(text);
    return number.digits && number.rest.find_first_not_of(" \t") == std::string_view::npos;
}

double parseNumber(std::string_view text) {
    const LeadingNumber number = scanLeadingNumber(text);
    if (!number.digits) {
        return 0.0;
    }
    // from_chars is locale-independent but takes neither a sign "+" nor an empty whole part.
    std::string digits = number.whole.empty() ? "0" : std::string(number.whole);
    if (!number.fraction.empty()) {
        digits += '.';
        digits += number.fraction;
    }
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        value = std::numeric_limits<double>::infinity();
    }
    return number.negative ? -value : value;
}

long long parseWholeNumber(std::string_view text) {
    return roundHalfToEven(parseNumber(text));
}

bool parseFlag(std::string_view text) {
    return parseNumber(text) != 0.0;
}

bool startsWithNumber(std::string_view text) {
    return scanLeadingNumber(text).digits;
}

std::string formatFlag(bool value) {
    return value ? "-1" : "0";
}

std::string formatNumber(double value) {
    if (value == 0.0) {
        return "0"; // also for -0, which would otherwise print its sign
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

long long roundHalfToEven(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLimit = 9.2e18; // inside the range of long long, with room to round
    if (value >= kLimit) {
        return std::numeric_limits<long long>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<long long>::min();
    }
    const double below = std::floor(value);
    const double distance = value - below;
    double rounded = below + 1.0;
    if (distance < 0.5 || (distance == 0.5 && std::fmod(below, 2.0) == 0.0)) {
        rounded = below;
    }
    return static_cast<long long>(rounded);
}

std::optional<int> checkedInt(double value) {
    // Both bounds are exact doubles; the upper one is the first value a cast cannot take.
    constexpr double kBelowLowest = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
    constexpr double kAboveHighest = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    if (!(value > kBelowLowest && value < kAboveHighest)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int parseIntOrZero(std::string_view text) {
    return checkedInt(parseNumber(text)).value_or(0);
}

} // namespace arv
