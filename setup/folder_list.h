// What the folder dialog shows: the sub-folders of one folder with one of them selected, moving
// into the selected folder and back out to its parent.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace arv::setup {

class FolderList final {
public:
    explicit FolderList(FileSystem& fs) : m_fs(fs) {}

    // Selects `path` among its parent's sub-folders; a folder that does not exist gives way
    // to its nearest existing parent. Relative paths are taken against the current folder.
    void openOn(const std::string& path);
    // The folder whose sub-folders are listed; empty at the top, where the list holds the
    // file system's root.
    const std::string& listed() const { return m_listed; }
    const std::vector<std::string>& names() const { return m_names; }
    // -1 when the listed folder has no sub-folders.
    int selected() const { return m_selected; }
    // The path of the selected folder; the listed one when nothing is selected.
    std::string selectedPath() const;

    // Clamped to the list.
    void select(int index);
    // Lists the selected folder's sub-folders, the first one selected; false when it has none.
    bool enterSelected();
    // Lists the listed folder's parent with the listed folder selected; false at the top.
    bool leave();

private:
    void list(const std::string& folder, const std::string& selectName);

    FileSystem& m_fs;
    std::string m_listed;
    std::vector<std::string> m_names;
    int m_selected = -1;
};

} // namespace arv::setup
