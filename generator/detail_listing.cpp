// The detail listing pads its columns with runs of blanks, so a split at single blanks gives
// empty pieces between the set name and the driver.
#include "generator/detail_listing.h"

#include <array>

#include "common/text_compare.h"

namespace arv::generator {

namespace {

constexpr int kHeaderLines = 2;

} // namespace

bool hasNoDetailLine(std::string_view romName) {
    constexpr std::array<std::string_view, 7> kSystemSets = {
        "stvbios", "skns", "pgm", "playch10", "decocass", "neogeo", "cvs"};
    for (const std::string_view name : kSystemSets) {
        if (romName == name) {
            return true;
        }
    }
    return false;
}

DetailListing::DetailListing(ListingReader& reader) : m_reader(reader) {
    std::string ignored;
    for (int line = 0; line < kHeaderLines && m_reader.next(ignored); ++line) {
    }
}

std::string DetailListing::nextDriverSource() {
    std::string line;
    if (!m_reader.next(line)) {
        return {};
    }
    std::string_view rest = line;
    const auto first = rest.find(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    rest.remove_prefix(first + 1);
    // More than two pieces means a second blank somewhere after the set name.
    if (rest.find(' ') == std::string_view::npos) {
        return {};
    }
    while (!rest.empty()) {
        const auto end = rest.find(' ');
        const std::string_view piece = rest.substr(0, end);
        if (!piece.empty()) {
            return std::string(trimSpaces(piece));
        }
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return {};
}

} // namespace arv::generator
