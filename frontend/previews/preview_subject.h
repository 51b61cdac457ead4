// The game the previews are for: the highlighted row, whether its set names may be looked up,
// and its video and 3D model files.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace arv::frontend {

class Catalogue;
class OutsideNames;
class Selection;
struct PreviewHandOver;

// The highlighted row: the directory shown and the row's place in it.
struct PreviewRow {
    int directory = 0;
    int index = -1;
    friend bool operator==(const PreviewRow&, const PreviewRow&) = default;
};

class PreviewSubject final {
public:
    struct Collaborators {
        const std::string& appDir;
        const Catalogue& catalogue;
        FileSystem& fs;
        OutsideNames& outsideNames;
        const PreviewHandOver& previewHandOver;
        const Selection& selection;
    };

    explicit PreviewSubject(const Collaborators& with);

    PreviewRow highlighted() const;
    // Whether the highlight is on a game of the directory, not on an empty directory's entry.
    bool rowHighlighted() const;
    // Whether the highlighted row's files may be looked for: a game whose set names stay in
    // their folders.
    bool filesOfRowWanted(const PreviewRow& row) const;
    // The row's video in the screenshot folder's "vids", "" for none.
    std::string videoOf(const PreviewRow& row) const;
    // The row's own cabinet model, or the one the plug-in file's rules give; "" for none.
    std::string modelOf(const PreviewRow& row) const;
    std::string modelFolder() const;
    // The folder of the viewer's movie and backdrop.
    std::string mediaFolder() const;

private:
    const std::string& m_appDir;
    const Catalogue& m_catalogue;
    FileSystem& m_fs;
    OutsideNames& m_outsideNames;
    const PreviewHandOver& m_previewHandOver;
    const Selection& m_selection;
};

} // namespace arv::frontend
