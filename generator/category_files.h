// The category files of one run: catver.ini for MAME, <emulator>catver.ini for the others.
// Each is parsed once, takes its placeholder entries in memory and is saved once.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shared/profile_file.h"

namespace arv::generator {

// One listing's view of its category file: `existed` tells whether the file was there when
// the listing's parse began, which decides between reading entries and writing placeholders.
struct CategoryFile {
    ProfileFile* profile = nullptr;
    bool existed = false;
};

class CategoryFiles final {
public:
    CategoryFiles(FileSystem& fs, std::string catversFolder);

    // The category file for `emulator`. A missing one counts as existing for any later
    // listing of the same emulator in this run, which then reads the placeholders.
    CategoryFile open(std::string_view emulator);
    // Saves every file that took placeholder entries and creates every missing one, each with
    // its whole contents at once, so that a run cut short leaves no empty file to be taken
    // for a complete one; false with `error` for the first that could not be written.
    bool saveAll(std::string* error = nullptr);

private:
    struct Entry {
        std::string path;
        ProfileFile profile;
        bool created = false;
    };

    FileSystem& m_fs;
    std::string m_folder;
    // By host path in lower case, so two spellings of one file share one profile.
    std::map<std::string, Entry> m_files;
};

} // namespace arv::generator
