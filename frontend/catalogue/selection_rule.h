// The "field=pattern" rules of a directory: entry rules select records, filters drop them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv::frontend {

class MasterList;

struct FieldPattern {
    std::size_t field = 0;
    std::string pattern;
};

// The rules of an entries or filters text: its pieces between ";" (empty pieces left out).
std::vector<std::string_view> splitRules(std::string_view rules);

// An entry rule with field number and pattern trimmed; nullopt for a rule without "=" or
// without a field number 0..13.
std::optional<FieldPattern> parseEntryRule(std::string_view rule);
// Equal ignoring case; "text*" begins with text ignoring case; "*text*" contains text with
// exactly that case (a lone "*" matches anything).
bool entryMatches(std::string_view value, std::string_view pattern);

// A filter rule: only the rule as a whole is trimmed, so blanks around "=" stay in the
// pattern. Nullopt for a rule without "=" or without a field number 0..12.
std::optional<FieldPattern> parseFilterRule(std::string_view rule);
// The filters of a directory, ready to test many records.
std::vector<FieldPattern> parseFilters(std::string_view filters);
// "text" equal, "*text*" contains, "*text" begins with; all ignoring case.
bool filterExcludes(std::string_view value, std::string_view pattern);
// True while no filter rule matches the master list row, that is while it stays selected.
bool FilterEntry(const MasterList& masterList, std::size_t row,
                 const std::vector<FieldPattern>& filters);

} // namespace arv::frontend
