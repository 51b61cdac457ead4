// A release folder made up for a test of Setup: an arvello.zip written with libzip from given
// entries (any mode, and names no zip program would store), a runme.sh, and the script that
// takes the wizard through its pages into a root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

namespace arv::test {

struct ReleaseFile {
    std::string name;
    std::string contents;
    mode_t mode = 0100644; // type and permissions, as a Unix zip program stores them
};

// Writes `release`/arvello.zip holding `files` and `release`/dlls/runme.sh running
// `runmeBody`.
void writeRelease(const std::string& release, const std::vector<ReleaseFile>& files,
                  const std::string& runmeBody = "exit 0\n");

// Replaces every `from` in the archive's bytes with `to`, of the same length: how an archive
// with two entries of one name is made, which libzip itself will not write.
void renameInArchive(const std::string& archive, const std::string& from, const std::string& to);

// Makes the entry declare `size` unpacked bytes, in its local header and central directory.
void declareSizeInArchive(const std::string& archive, const std::string& entry, std::uint32_t size);

// The script through the wizard: Next, the root typed over the text box's start, Next (the
// install), then Finish.
std::string installScript(const std::string& root);

} // namespace arv::test
