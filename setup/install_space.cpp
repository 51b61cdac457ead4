// Whether the file system of the root folder has room for the unpacked archive, checked
// before anything is written so that a full disk never leaves half an install.
#include "setup/install_space.h"

#include <algorithm>
#include <cstdio>

namespace arv::setup {

namespace {

constexpr std::uint64_t kKilobyte = 1024;
constexpr std::uint64_t kMegabyte = kKilobyte * 1024;
constexpr std::uint64_t kGigabyte = kMegabyte * 1024;
constexpr std::uint64_t kLeastSpare = 16 * kMegabyte;

std::string withOneDecimal(std::uint64_t bytes, std::uint64_t unit, const char* name) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s",
                  static_cast<double>(bytes) / static_cast<double>(unit), name);
    return text;
}

} // namespace

std::uint64_t unpackedSize(const std::vector<ArchiveEntry>& entries) {
    std::uint64_t total = 0;
    for (const ArchiveEntry& entry : entries) {
        // A declared size near 2^64 must not wrap round to a small total.
        total = entry.size > UINT64_MAX - total ? UINT64_MAX : total + entry.size;
    }
    return total;
}

std::uint64_t neededSpace(std::uint64_t unpacked) {
    const std::uint64_t spare = std::max(unpacked / 10, kLeastSpare);
    return unpacked > UINT64_MAX - spare ? UINT64_MAX : unpacked + spare;
}

std::optional<std::string> spaceShortage(std::uint64_t unpacked, std::uint64_t freeBytes,
                                         const std::string& rootFolder) {
    const std::uint64_t needed = neededSpace(unpacked);
    if (freeBytes >= needed) {
        return std::nullopt;
    }
    return "There is not enough free space in " + rootFolder + ": Arvello needs " +
           sizeText(needed) + " (" + sizeText(unpacked) + " of files and room to spare), and " +
           sizeText(freeBytes) + " is free. Nothing was installed.";
}

std::string sizeText(std::uint64_t bytes) {
    if (bytes >= kGigabyte) {
        return withOneDecimal(bytes, kGigabyte, "GB");
    }
    if (bytes >= kMegabyte) {
        return withOneDecimal(bytes, kMegabyte, "MB");
    }
    return std::to_string((bytes + kKilobyte - 1) / kKilobyte) + " KB";
}

} // namespace arv::setup
