// Listings reach hundreds of megabytes, so they are read a line at a time, never whole.
#include "generator/listing_reader.h"

#include <algorithm>

#include "common/paths.h"
#include "shared/text_lines.h"

namespace arv::generator {

ListingReader::ListingReader(FileSystem& fs, std::string_view path)
    : m_file(fs.resolve(path), std::ios::binary), m_in(&m_file), m_name(fileNameOf(path)) {
    if (const auto stamp = fs.stamp(path)) {
        m_size = stamp->size;
    }
}

ListingReader::ListingReader(std::istream& in, std::uint64_t size) : m_in(&in), m_size(size) {}

bool ListingReader::next(std::string& line) {
    if (!readTextLine(*m_in, line)) {
        return false;
    }
    // The line end is one or two bytes; one is close enough for a progress display.
    m_consumed += line.size() + 1;
    return true;
}

bool ListingReader::atEnd() {
    return m_in->peek() == std::istream::traits_type::eof();
}

double ListingReader::progress() const {
    if (m_size == 0) {
        return 1.0;
    }
    return std::min(1.0, static_cast<double>(m_consumed) / static_cast<double>(m_size));
}

} // namespace arv::generator
