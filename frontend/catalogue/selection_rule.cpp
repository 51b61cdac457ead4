// The "field=pattern" rules of a directory: entry rules select records, filters drop them.
#include "frontend/catalogue/selection_rule.h"

#include <algorithm>

#include "common/text_compare.h"
#include "frontend/catalogue/master_list.h"
#include "shared/game_record.h"

namespace arv::frontend {

namespace {

// Entry rules may name any field below GameRecord::kFieldCount. Filters may name one field fewer.
constexpr std::size_t kEntryFieldLimit = GameRecord::kFieldCount;
// Filters see the record as fields 0 to 12 joined by "|".
constexpr std::size_t kFilterFieldLimit = GameRecord::kFieldCount - 1;

// Accepts one to three ASCII digits after trimming, so the loop below cannot overflow. The value
// must then be below the limit: "13" is accepted for entries (limit 14) but refused for filters
// (limit 13), and "+5" or "1000" are refused.
std::optional<std::size_t> fieldNumber(std::string_view text, std::size_t limit) {
    text = trimSpaces(text);
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::size_t number = 0;
    for (const char digit : text) {
        number = number * 10 + static_cast<std::size_t>(digit - '0');
    }
    return number < limit ? std::optional(number) : std::nullopt;
}

// Field text and pattern text: the pieces before and after the first "=", the pattern cut at
// any second "=".
std::optional<std::pair<std::string_view, std::string_view>> splitRule(std::string_view rule) {
    // A rule without "=" gives nullopt. For example, "5=MAME=x" splits into "5" and "MAME".
    const auto equals = rule.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = rule.substr(equals + 1);
    return std::pair(rule.substr(0, equals), rest.substr(0, rest.find('=')));
}

// The match uses std::search with an ASCII-lowercasing compare. An empty text matches at
// value.begin(), which equals end() only when value is empty, so "" is found in every non-empty
// value.
bool containsIgnoreCase(std::string_view value, std::string_view text) {
    return std::search(value.begin(), value.end(), text.begin(), text.end(), [](char a, char b) {
               return asciiLower(a) == asciiLower(b);
           }) != value.end();
}

} // namespace

std::vector<std::string_view> splitRules(std::string_view rules) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The test uses <=, so a piece ending at the last character is still taken. For example,
    // "a;;b;" gives "a" and "b", and an empty text gives no pieces.
    while (start <= rules.size()) {
        const auto end = std::min(rules.find(';', start), rules.size());
        if (end > start) {
            pieces.push_back(rules.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::optional<FieldPattern> parseEntryRule(std::string_view rule) {
    const auto pieces = splitRule(rule);
    if (!pieces) {
        return std::nullopt;
    }
    // fieldNumber trims the field text itself, and only the pattern is trimmed below. So " 5 =
    // MAME " gives field 5 and "MAME".
    const auto field = fieldNumber(pieces->first, kEntryFieldLimit);
    if (!field) {
        return std::nullopt;
    }
    return FieldPattern{*field, std::string(trimSpaces(pieces->second))};
}

bool entryMatches(std::string_view value, std::string_view pattern) {
    // "*text*" must be tested before "text*" because it also ends with '*'. Its contains test
    // keeps case, while the other two forms ignore it. "*abc" has no trailing star, so it falls
    // through to the whole-value compare with the star included.
    if (pattern.starts_with('*') && pattern.ends_with('*')) {
        if (pattern.size() == 1) {
            return true;
        }
        return value.find(pattern.substr(1, pattern.size() - 2)) != std::string_view::npos;
    }
    if (pattern.ends_with('*')) {
        return startsWithIgnoreCase(value, pattern.substr(0, pattern.size() - 1));
    }
    return equalsIgnoreCase(value, pattern);
}

std::optional<FieldPattern> parseFilterRule(std::string_view rule) {
    // The whole rule is trimmed before splitting, but the pieces are not. So "5= MAME" keeps "
    // MAME" as its pattern, while fieldNumber still trims the " 5" side.
    const auto pieces = splitRule(trimSpaces(rule));
    if (!pieces) {
        return std::nullopt;
    }
    const auto field = fieldNumber(pieces->first, kFilterFieldLimit);
    if (!field) {
        return std::nullopt;
    }
    return FieldPattern{*field, std::string(pieces->second)};
}

std::vector<FieldPattern> parseFilters(std::string_view filters) {
    std::vector<FieldPattern> rules;
    for (const std::string_view rule : splitRules(filters)) {
        // Rules that fail to parse are dropped without notice. The rest keep their written order.
        if (auto parsed = parseFilterRule(rule)) {
            rules.push_back(std::move(*parsed));
        }
    }
    return rules;
}

bool filterExcludes(std::string_view value, std::string_view pattern) {
    // Without a leading star the pattern is compared whole. So "text*" here only matches a value
    // spelled with that literal star.
    if (!pattern.starts_with('*')) {
        return equalsIgnoreCase(value, pattern);
    }
    // The size check sends a lone "*" past the contains case. "**" still comes here and contains
    // "", excluding every non-empty value.
    if (pattern.size() > 1 && pattern.ends_with('*')) {
        return containsIgnoreCase(value, pattern.substr(1, pattern.size() - 2));
    }
    // A lone "*" is "*" + "" and so excludes everything, as an empty contains test would.
    return startsWithIgnoreCase(value, pattern.substr(1));
}

bool FilterEntry(const MasterList& masterList, std::size_t row,
                 const std::vector<FieldPattern>& filters) {
    // A row stays while no rule excludes it, and an empty filter list keeps every row. This
    // version tests field 8 rules too, unlike RuleMatches::dropped.
    return std::none_of(filters.begin(), filters.end(), [&](const FieldPattern& rule) {
        return filterExcludes(masterList.field(row, rule.field), rule.pattern);
    });
}

} // namespace arv::frontend
