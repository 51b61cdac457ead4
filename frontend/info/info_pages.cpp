// The information panel's texts: the catalogue fields and the dat files' entries.
#include "frontend/info/info_pages.h"

#include "common/paths.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/state/selection.h"

namespace arv::frontend {

namespace {

// Shown after two blank lines when the dat file exists but the index finds no entry for the set.
constexpr const char* kNoEntry = "No entry available :(";

} // namespace

InfoPages::InfoPages(const Collaborators& with)
    : m_appDir(with.appDir), m_catalogue(with.catalogue), m_fs(with.fs),
      m_selection(with.selection) {}

// The selection's directory and row are read on every call. A negative row, or one at or past the
// list's size, gives nullopt, so a list of size 0 never yields a record.
std::optional<GameRecord> InfoPages::highlightedGame() const {
    const int row = m_selection.row();
    const DirectoryList& list = m_catalogue.list(m_selection.directory());
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return std::nullopt;
    }
    return list.record(static_cast<std::size_t>(row));
}

// `played` follows the category with no separator, so any line break before the play history must
// come from that text itself.
std::string InfoPages::catalogueText(const GameRecord& game, const std::string& played) {
    return "\r\n" + game.description + "\r\nMade by:  " + game.manufacturer + " in " + game.year +
           "\r\n\r\nRom Name:  " + game.romName + "\r\nParent Rom Name:  " + game.cloneOf +
           "\r\nEmulated by  " + game.emulator + " since version " + game.verAdded +
           "\r\nGame Style:  " + game.category + played;
}

std::string InfoPages::mameinfoText(const std::string& setName) {
    return datText("mameinfo.dat", "You need to install a mameinfo.dat!", m_mameinfo, setName);
}

std::string InfoPages::historyText(const std::string& setName) {
    return datText("history.dat", "You need to install a history.dat!", m_history, setName);
}

// Each dat file has its own DatIndex member, passed by reference, so whatever it keeps lasts
// between calls. The file's presence under AppDir's mamedats folder is checked again each time.
std::string InfoPages::datText(const char* fileName, const char* missingMessage, DatIndex& index,
                               const std::string& setName) {
    const std::string path = joinPath(joinPath(m_appDir, "mamedats"), std::string_view(fileName));
    // A missing file gives its own install message rather than the no-entry text.
    if (!m_fs.fileExists(path)) {
        return std::string("\r\n\r\n") + missingMessage;
    }
    const auto entry = index.entryText(m_fs, path, setName);
    // An empty optional from the index means the set has no entry.
    return entry ? *entry : std::string("\r\n\r\n") + kNoEntry;
}

} // namespace arv::frontend
