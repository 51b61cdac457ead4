// Reading items and entries of the game information files.
#include "frontend/info/dat_items.h"

#include "common/text_compare.h"

namespace arv::frontend {

namespace {

bool isBlank(char c) {
    // Only spaces and tabs; line ends are not blanks here.
    return c == ' ' || c == '\t';
}

// Blanks around, and the CR of a CR LF line end.
std::string_view trimLine(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return trimBlanks(text);
}

// Past the comma or the line end that closes an item at `at`.
std::size_t pastTerminator(std::string_view text, std::size_t at) {
    // Without a comma or line end the item runs to the end of the text.
    const auto end = text.find_first_of(",\n", at);
    return end == std::string_view::npos ? text.size() : end + 1;
}

} // namespace

std::optional<DatItem> DatItemScanner::next() {
    // Line ends are not skipped, so an empty line gives an empty item.
    while (m_at < m_text.size() && isBlank(m_text[m_at])) {
        ++m_at;
    }
    if (m_at >= m_text.size()) {
        return std::nullopt;
    }
    DatItem item;
    // A quoted item keeps its text untrimmed; without a closing quote it runs to the end, and
    // anything between the closing quote and the next comma or line end is passed over.
    if (m_text[m_at] == '"') {
        const auto closing = m_text.find('"', m_at + 1);
        const auto end = closing == std::string_view::npos ? m_text.size() : closing;
        item.text = m_text.substr(m_at + 1, end - m_at - 1);
        m_at = pastTerminator(m_text, std::min(end + 1, m_text.size()));
    } else {
        const auto end = m_text.find_first_of(",\n", m_at);
        const auto stop = end == std::string_view::npos ? m_text.size() : end;
        // An unquoted item is trimmed, its CR included.
        item.text = trimLine(m_text.substr(m_at, stop - m_at));
        m_at = stop == m_text.size() ? stop : stop + 1;
    }
    item.next = m_at;
    return item;
}

std::string_view entryNameOf(std::string_view item) {
    // Any six characters count as the marker: "$info=pacman" stands for "pacman"; items of six
    // characters or fewer stand for no name.
    return item.size() <= kEntryMarkerLength ? std::string_view()
                                             : trimLine(item.substr(kEntryMarkerLength));
}

std::optional<std::size_t> findEntry(std::string_view text, std::string_view setName) {
    DatItemScanner scanner(text);
    auto item = scanner.next();
    while (item && !item->text.empty() && item->text.front() == '#') {
        item = scanner.next();
    }
    for (; item; item = scanner.next()) {
        if (entryNameOf(item->text) == setName) {
            // The entry's text begins right after the matching item, on the same line when the
            // item ended at a comma.
            return item->next;
        }
    }
    return std::nullopt;
}

std::string entryTextFrom(std::istream& in) {
    std::string page;
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string_view line = trimLine(raw);
        // Any line starting with "$end" stops the page, "$endx" included.
        if (line.substr(0, 4) == "$end") {
            break;
        }
        if (!line.empty() && (line.front() == '#' || line.front() == '$')) {
            continue;
        }
        // CR LF precedes each line, so a page starts with CR LF; empty lines are kept.
        page += "\r\n";
        page += line;
    }
    return page;
}

} // namespace arv::frontend
