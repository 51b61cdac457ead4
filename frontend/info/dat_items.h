// The item reader of the game information files (mameinfo.dat, history.dat): items end at a
// comma or a line end, leading blanks are skipped, and a quoted item runs to its closing
// quote. Entries are found by the name after the six-character marker of their first line.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace arv::frontend {

// The length of the marker that starts an entry line ("$info=").
inline constexpr std::size_t kEntryMarkerLength = 6;

struct DatItem {
    std::string text;
    // Where reading goes on after the item: past its comma, or past its line end.
    std::size_t next = 0;
};

class DatItemScanner final {
public:
    explicit DatItemScanner(std::string_view text) : m_text(text) {}
    std::optional<DatItem> next();

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// The name an item stands for in the search: the item without its first six characters,
// blanks trimmed.
std::string_view entryNameOf(std::string_view item);

// Searches the way the reader always has: comment items ("#...") at the start are passed
// over, then items are read until one stands for `setName` (exact case). Returns where the
// entry's text begins: the rest of the line after the matching item.
std::optional<std::size_t> findEntry(std::string_view text, std::string_view setName);

// The page text of an entry, read from where its text begins: each line trimmed, "#" and
// "$" lines left out, up to a line starting with "$end" or the end of the file; every line
// is preceded by CR LF.
std::string entryTextFrom(std::istream& in);

} // namespace arv::frontend
