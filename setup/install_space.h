// Whether the file system of the root folder has room for the unpacked archive, checked
// before anything is written so that a full disk never leaves half an install.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "setup/archive_safety.h"

namespace arv::setup {

// The bytes the entries unpack to, as the archive declares them.
std::uint64_t unpackedSize(const std::vector<ArchiveEntry>& entries);

// The unpacked size with room to spare: a tenth more, and at least 16 MiB more.
std::uint64_t neededSpace(std::uint64_t unpacked);

// The message that stops the install when `freeBytes` is less than the space needed for
// `unpacked` bytes in `rootFolder`; nullopt when it fits.
std::optional<std::string> spaceShortage(std::uint64_t unpacked, std::uint64_t freeBytes,
                                         const std::string& rootFolder);

// "512 KB", "3.4 MB", "2.0 GB".
std::string sizeText(std::uint64_t bytes);

} // namespace arv::setup
