// MAME's detail listing, read one line per game block in step with the main listing.
#pragma once

#include <string>
#include <string_view>

#include "generator/listing_reader.h"

namespace arv::generator {

// Sets that have no line of their own in the detail listing.
bool hasNoDetailLine(std::string_view romName);

class DetailListing final {
public:
    // Takes over a reader and drops the two column-header lines.
    explicit DetailListing(ListingReader& reader);

    // The driver column of the next line: the first non-empty piece after the set name when
    // the line, split at single blanks, has more than two pieces; "" otherwise and once the
    // listing has run out of lines.
    std::string nextDriverSource();

private:
    ListingReader& m_reader;
};

} // namespace arv::generator
