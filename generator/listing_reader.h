// Line-by-line reading of a listing file as a stream, with how far into the file it is.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace arv::generator {

class ListingReader final {
public:
    // Opens `path` through the file-system seam; check isOpen().
    ListingReader(FileSystem& fs, std::string_view path);
    // Reads from a stream the caller owns (tests); `size` is its length for the progress.
    ListingReader(std::istream& in, std::uint64_t size);

    bool isOpen() const { return m_in->good(); }
    // The file's name without its folder; empty for a stream.
    const std::string& name() const { return m_name; }
    // The next line without its line end; false when the file has no lines left.
    bool next(std::string& line);
    bool atEnd();
    // The share of the file read so far, 0 to 1.
    double progress() const;

private:
    std::ifstream m_file;
    std::istream* m_in;
    std::string m_name;
    std::uint64_t m_size = 0;
    std::uint64_t m_consumed = 0;
};

} // namespace arv::generator
