// The files a user edits by hand, which a reinstall keeps: the release's version of each is
// written beside it as NAME.new instead.
#include "setup/kept_settings.h"

#include <array>

#include "common/paths.h"
#include "common/text_compare.h"
#include "setup/setup_texts.h"

namespace arv::setup {

namespace {

// Settings files at the top of the install folder, matched in any letter case.
constexpr std::array<std::string_view, 4> kTopLevelSettings = {"arvello.ini", "dirs.ini",
                                                               "custom.lst", "arvss.ini"};

} // namespace

bool isUserSettings(std::string_view entryName) {
    // Either separator counts, so entries stored with backslashes are matched too.
    const std::size_t separator = entryName.find_first_of("/\\");
    if (separator == std::string_view::npos) {
        for (const std::string_view name : kTopLevelSettings) {
            if (equalsIgnoreCase(entryName, name)) {
                return true;
            }
        }
        return false;
    }
    const std::string_view folder = entryName.substr(0, separator);
    const std::string_view name = entryName.substr(separator + 1);
    // Only files directly in `cfgs` count: "CFGS/Game.CFG" matches, while "cfgs/sub/a.cfg" and
    // "cfgs/.cfg" do not.
    return equalsIgnoreCase(folder, "cfgs") &&
           name.find_first_of("/\\") == std::string_view::npos && name.size() > 4 &&
           endsWithIgnoreCase(name, ".cfg");
}

SettingsKeeper::SettingsKeeper(FileSystem& fs, std::string installFolder)
    : m_fs(fs), m_installFolder(withTrailingSeparator(installFolder)) {}

std::optional<std::string> SettingsKeeper::redirect(const std::string& entryName) {
    if (!isUserSettings(entryName)) {
        return std::nullopt;
    }
    const std::string userFile = m_fs.resolve(m_installFolder + entryName);
    // The user's file must exist and its resolved path must stay under the install folder.
    // `starts_with` compares letter case exactly.
    if (!m_fs.fileExists(userFile) || !userFile.starts_with(m_installFolder)) {
        return std::nullopt;
    }
    // The name comes from the resolved path, so it is listed in the user's own letter case.
    m_kept.push_back(userFile.substr(m_installFolder.size()));
    // An older NAME.new in another letter case is the one replaced.
    return m_fs.resolve(userFile + kNewVersionSuffix);
}

// With nothing kept it gives an empty text. Otherwise the names are joined by commas with a
// singular or plural ending: {"dirs.ini", "cfgs/a.cfg"} gives `kKeptSettings` + "dirs.ini,
// cfgs/a.cfg" + `kKeptNewVersions`.
std::string keptText(const std::vector<std::string>& kept) {
    if (kept.empty()) {
        return "";
    }
    std::string names;
    for (const std::string& name : kept) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return kKeptSettings + names + (kept.size() == 1 ? kKeptOneNewVersion : kKeptNewVersions);
}

} // namespace arv::setup
