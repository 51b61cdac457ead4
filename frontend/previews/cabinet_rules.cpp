/*
 * Chooses an alternative cabinet model for a game from the text of a plug-in file, reading its
 * lines from the top. A line beginning "default" ends the search with the model after its "=".
 * Blank lines and lines beginning "#" are skipped. Every other line is a rule: its model, the text
 * before ":", is first checked through the ModelExists callback, and then its first three
 * ";"-separated conditions are each tested by FindCab. FindCab splits a condition at its first
 * "=", reads a field number of the game and matches the lower-cased field against the lower-cased
 * pattern.
 */
#include "frontend/previews/cabinet_rules.h"

#include <charconv>
#include <vector>

#include "common/text_compare.h"
#include "platform/ui/text_layout.h"

namespace arv::frontend {
namespace {

// Text after a fourth ";" is ignored: "a;b;c;d" is read as a, b and c.
constexpr std::size_t kConditionCount = 3;
// Matched with a case-sensitive starts_with before the skip test, so a line with leading spaces is
// no default line, while "defaults=x" is one.
constexpr std::string_view kDefaultLine = "default";

bool skipped(std::string_view line) {
    // "#" marks a comment only as the very first character.
    return trimSpaces(line).empty() || line.front() == '#';
}

std::optional<std::size_t> fieldNumber(std::string_view text) {
    std::size_t number = 0;
    // The whole text must be decimal digits. A sign, a blank or a trailing character makes the
    // condition unreadable, and so does a number at or above kFieldCount.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() ||
        number >= GameRecord::kFieldCount) {
        return std::nullopt;
    }
    return number;
}

bool patternMatches(const std::string& value, const std::string& pattern) {
    // The first and last characters are dropped whatever the first one is, so "*pac*" tests for
    // "pac" and "ab*" for "b". A lone "*" leaves an empty text, which every value contains.
    if (!pattern.empty() && pattern.back() == '*') {
        const std::string inner =
            pattern.size() < 2 ? std::string() : pattern.substr(1, pattern.size() - 2);
        return value.find(inner) != std::string::npos;
    }
    if (!pattern.empty() && pattern.front() == '*') {
        // The text after the star must start the value: "*ms" matches "mspacman".
        return std::string_view(value).starts_with(std::string_view(pattern).substr(1));
    }
    return value == pattern;
}

// Whether the first three conditions all hold; nullopt when there are fewer or one cannot be
// read. All three are read before the answer, so a broken third condition ends the search
// even after a miss.
std::optional<bool> conditionsHold(std::string_view conditions, const GameRecord& game) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; parts.size() < kConditionCount;) {
        const std::size_t end = conditions.find(';', start);
        parts.push_back(conditions.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (parts.size() < kConditionCount) {
        return std::nullopt;
    }
    bool all = true;
    // There is no early exit on a miss, so a later unreadable condition still makes the whole
    // result nullopt.
    for (std::string_view part : parts) {
        const std::optional<bool> holds = FindCab(part, game);
        if (!holds) {
            return std::nullopt;
        }
        all = all && *holds;
    }
    return all;
}

// With ends false the search goes on with the next line. With ends true it stops: with a model,
// that model is the answer; without one, there is none.
struct RuleOutcome {
    bool ends = false;
    std::optional<std::string> model;
};

RuleOutcome tryRule(std::string_view line, const GameRecord& game, const ModelExists& exists) {
    const std::size_t colon = line.find(':');
    // Without ":" the whole line is the model name; if that model exists, the rule has no
    // conditions to read and ends the search.
    const std::string_view model = line.substr(0, colon);
    // A rule whose model is missing is passed over, even when its conditions could not be read.
    if (!exists(model)) {
        return {};
    }
    const std::optional<bool> holds = colon == std::string_view::npos
                                          ? std::nullopt
                                          : conditionsHold(line.substr(colon + 1), game);
    if (!holds) {
        return {.ends = true, .model = std::nullopt};
    }
    if (*holds) {
        return {.ends = true, .model = std::string(model)};
    }
    return {};
}

std::optional<std::string> defaultModel(std::string_view line, const ModelExists& exists) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    // The model is the text between the first and second "=", not trimmed: "default=cab=x" gives
    // "cab".
    std::string_view model = line.substr(equals + 1);
    model = model.substr(0, model.find('='));
    if (!exists(model)) {
        return std::nullopt;
    }
    return std::string(model);
}

} // namespace

std::optional<bool> FindCab(std::string_view condition, const GameRecord& game) {
    const std::size_t equals = condition.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::size_t> field = fieldNumber(condition.substr(0, equals));
    if (!field) {
        return std::nullopt;
    }
    // Only the first "=" splits, so the pattern may itself contain "=".
    return patternMatches(toLowerAscii(game.field(*field)),
                          toLowerAscii(condition.substr(equals + 1)));
}

std::optional<std::string> FindAltCabs(std::string_view pluginText, const GameRecord& game,
                                       const ModelExists& modelExists) {
    for (std::string_view line : ui::splitLines(pluginText)) {
        // The default line ends the search even when it comes before some rules.
        if (line.starts_with(kDefaultLine)) {
            return defaultModel(line, modelExists);
        }
        if (skipped(line)) {
            continue;
        }
        RuleOutcome outcome = tryRule(line, game, modelExists);
        if (outcome.ends) {
            return std::move(outcome.model);
        }
    }
    return std::nullopt;
}

} // namespace arv::frontend
