// A release folder made up for a test of Setup: an arvello.zip written with libzip from given
// entries (any mode, and names no zip program would store), a runme.sh, and the script that
// takes the wizard through its pages into a root.
#include "tests/e2e/setup_release.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zip.h>

namespace arv::test {

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates, so the file holds exactly `bytes` afterwards.
void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

void writeRelease(const std::string& release, const std::vector<ReleaseFile>& files,
                  const std::string& runmeBody) {
    // Making dlls also makes `release` itself, so the archive below has a folder to go in.
    std::filesystem::create_directories(release + "/dlls");
    const std::string runme = release + "/dlls/runme.sh";
    writeBytes(runme, "#!/bin/sh\n" + runmeBody);
    // The mode is set to owner read, write and run only, so Setup can run the script.
    std::filesystem::permissions(runme, std::filesystem::perms::owner_all);
    const std::string archivePath = release + "/arvello.zip";
    int error = 0;
    // ZIP_TRUNCATE replaces an archive left by an earlier case, so each call starts from no
    // entries.
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot write " + archivePath);
    }
    for (const ReleaseFile& file : files) {
        zip_source_t* source =
            zip_source_buffer(archive, file.contents.data(), file.contents.size(), 0);
        const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, 0);
        if (index < 0) {
            throw std::runtime_error("cannot add " + file.name);
        }
        // A Unix zip program keeps an entry's mode in the upper 16 bits of its external
        // attributes, hence the shift. The file-type bits, such as 0100000 for a regular file, go
        // with it.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(file.mode) << 16);
    }
    if (zip_close(archive) != 0) {
        throw std::runtime_error("cannot write " + archivePath);
    }
}

// The replacement must be as long as `from`, or every offset inside the archive would shift. The
// search resumes after each replacement, so no byte is replaced twice.
void renameInArchive(const std::string& archive, const std::string& from, const std::string& to) {
    std::string bytes = readBytes(archive);
    for (std::size_t at = bytes.find(from); at != std::string::npos;
         at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    writeBytes(archive, bytes);
}

// The size is written little-endian, low byte first, into every header whose name field starts
// with `entry`. Only the declared size changes; the stored data stays as it was.
void declareSizeInArchive(const std::string& archive, const std::string& entry,
                          std::uint32_t size) {
    std::string bytes = readBytes(archive);
    const auto patch = [&](const std::string& signature, std::size_t nameAt, std::size_t sizeAt) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos;
             at = bytes.find(signature, at + 1)) {
            if (bytes.compare(at + nameAt, entry.size(), entry) == 0) {
                for (std::size_t i = 0; i < 4; ++i) {
                    bytes[at + sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xff);
                }
            }
        }
    };
    // A local file header has its name at offset 30 and its uncompressed size at offset 22.
    patch(std::string("PK\x03\x04", 4), 30, 22);
    // A central directory header has its name at offset 46 and its uncompressed size at offset 24.
    patch(std::string("PK\x01\x02", 4), 46, 24);
    writeBytes(archive, bytes);
}

// The root text box starts with HOME plus a trailing slash, or "/" when HOME is unset or empty.
// One key 8 per character clears it: HOME=/home/u gives "/home/u/", eight presses.
std::string installScript(const std::string& root) {
    const char* home = std::getenv("HOME");
    std::string start = home != nullptr && *home != '\0' ? home : "/";
    if (start.back() != '/') {
        start += '/';
    }
    // The first key 13 leaves the welcome page for the page with the root text box.
    std::string script = "key down 13\n";
    for (std::size_t i = 0; i < start.size(); ++i) {
        script += "key down 8\n";
    }
    return script + "type " + root + "\nkey down 13\nkey down 13\n";
}

} // namespace arv::test
