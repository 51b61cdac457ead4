// The game the previews are for and its files.
#include "frontend/previews/preview_subject.h"

#include <optional>

#include "common/paths.h"
#include "frontend/catalogue/artwork_name.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/outside_names.h"
#include "frontend/previews/cabinet_rules.h"
#include "frontend/previews/preview_files.h"
#include "frontend/state/selection.h"

namespace arv::frontend {

namespace {

constexpr const char* kPluginFile = "3dPlugin.ini";

} // namespace

// Only references are kept, so every collaborator must outlive this object.
PreviewSubject::PreviewSubject(const Collaborators& with)
    : m_appDir(with.appDir), m_catalogue(with.catalogue), m_fs(with.fs),
      m_outsideNames(with.outsideNames), m_previewHandOver(with.previewHandOver),
      m_selection(with.selection) {}

PreviewRow PreviewSubject::highlighted() const {
    return {.directory = m_selection.directory(), .index = m_selection.row()};
}

bool PreviewSubject::rowHighlighted() const {
    const PreviewRow row = highlighted();
    // The default index -1, or any index past the end of the directory's list, means no game is
    // highlighted.
    return row.index >= 0 &&
           static_cast<std::size_t>(row.index) < m_catalogue.list(row.directory).size();
}

bool PreviewSubject::filesOfRowWanted(const PreviewRow& row) const {
    // The range check is made on the current highlight while the fields are read at `row`, so
    // callers pass the highlighted row.
    if (!rowHighlighted()) {
        return false;
    }
    const DirectoryList& list = m_catalogue.list(row.directory);
    const auto index = static_cast<std::size_t>(row.index);
    // Fields 5, 0 and 4 are the same emulator, set name and parent set name that videoOf passes to
    // artworkNameOf.
    return m_outsideNames.admitsGame(list.field(index, 5), list.field(index, 0),
                                     list.field(index, 4));
}

std::string PreviewSubject::videoOf(const PreviewRow& row) const {
    const DirectoryList& list = m_catalogue.list(row.directory);
    const auto index = static_cast<std::size_t>(row.index);
    const std::string_view emulator = list.field(index, 5);
    const std::string folder = m_previewHandOver.snapArtRoot + withTrailingSeparator("vids");
    // Both names go through artworkNameOf with the emulator before the search, the game's name
    // first.
    return findPreviewVideo(m_fs, folder, artworkNameOf(emulator, list.field(index, 0)),
                            artworkNameOf(emulator, list.field(index, 4)));
}

std::string PreviewSubject::modelOf(const PreviewRow& row) const {
    const GameRecord game =
        m_catalogue.list(row.directory).record(static_cast<std::size_t>(row.index));
    const std::string folder = modelFolder();
    std::string model = findOwnCabinet(m_fs, folder, artworkNameOf(game.emulator, game.romName),
                                       artworkNameOf(game.emulator, game.cloneOf));
    // The plug-in file is read only when the game has no model of its own.
    if (!model.empty()) {
        return model;
    }
    const std::optional<std::string> plugin = m_fs.readFile(joinPath(m_appDir, kPluginFile));
    // A missing or unreadable 3dPlugin.ini gives no model rather than an error.
    if (!plugin) {
        return {};
    }
    // Names from the plug-in file are appended to the models folder, which ends in a separator.
    // The lambda captures by reference and is used only inside the FindAltCabs call.
    const ModelExists exists = [&](std::string_view name) {
        return m_fs.fileExists(folder + std::string(name));
    };
    return FindAltCabs(*plugin, game, exists).value_or(std::string());
}

std::string PreviewSubject::mediaFolder() const {
    // The folder is returned with a trailing separator, so file names are appended to it directly.
    return withTrailingSeparator(joinPath(m_appDir, "dswmedia"));
}

std::string PreviewSubject::modelFolder() const {
    return withTrailingSeparator(joinPath(mediaFolder(), "models"));
}

} // namespace arv::frontend
