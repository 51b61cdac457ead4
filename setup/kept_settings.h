// The files a user edits by hand, which a reinstall keeps: the release's version of each is
// written beside it as NAME.new instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace arv::setup {

inline constexpr const char* kNewVersionSuffix = ".new";

// True for an archive entry the user edits: arvello.ini, dirs.ini, custom.lst and arvss.ini at
// the top of the install folder and cfgs/*.cfg, names matched without regard to case.
bool isUserSettings(std::string_view entryName);

// Decides, entry by entry while the archive is written, which of the user's files stay.
class SettingsKeeper final {
public:
    // `installFolder` is the absolute host path the archive is written into.
    SettingsKeeper(FileSystem& fs, std::string installFolder);

    // Where the release's version of a user's file already in the install folder goes: the
    // NAME.new beside it, replacing an older one. nullopt for every other entry, which is
    // written as the archive has it.
    std::optional<std::string> redirect(const std::string& entryName);
    // The files kept, relative to the install folder as the user spells them, in archive order.
    const std::vector<std::string>& kept() const { return m_kept; }

private:
    FileSystem& m_fs;
    std::string m_installFolder;
    std::vector<std::string> m_kept;
};

// What page 2 adds about the kept files; empty when none was kept.
std::string keptText(const std::vector<std::string>& kept);

} // namespace arv::setup
