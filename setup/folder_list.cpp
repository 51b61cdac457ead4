// What the folder dialog shows: the sub-folders of one folder with one of them selected, moving
// into the selected folder and back out to its parent.
#include "setup/folder_list.h"

#include <algorithm>

#include "common/paths.h"

namespace arv::setup {

namespace {

// Marks the level above the root, whose only entry is the root itself.
const std::string kTop;
const std::string kRoot(1, kHostSeparator);

// Without the separators at the end, except for the root itself.
std::string trimmed(std::string path) {
    // Stops at one character, so the root's own separator is kept.
    while (path.size() > 1 && isPathSeparator(path.back())) {
        path.pop_back();
    }
    return path;
}

std::string parentOf(const std::string& path) {
    const std::string parent = trimmed(parentFolderOf(path));
    // A parent that comes back empty is taken as the root.
    return parent.empty() ? kRoot : parent;
}

} // namespace

void FolderList::openOn(const std::string& path) {
    // An empty path opens on the root.
    std::string folder = m_fs.resolve(path.empty() ? kRoot : path);
    if (!isAbsolutePath(folder)) {
        folder = joinPath(m_fs.currentDirectory(), folder);
    }
    folder = trimmed(m_fs.resolve(folder));
    // Climbs until a folder exists, stopping at the root whether or not it does.
    while (folder != kRoot && !m_fs.directoryExists(folder)) {
        folder = parentOf(folder);
    }
    if (folder == kRoot) {
        list(kTop, kRoot);
        return;
    }
    // Lists the parent folder with this folder's own name selected.
    list(parentOf(folder), fileNameOf(folder));
}

std::string FolderList::selectedPath() const {
    if (m_selected < 0) {
        return m_listed;
    }
    const std::string& name = m_names[static_cast<std::size_t>(m_selected)];
    // At the top the name is the root itself, so it is already the whole path.
    return m_listed.empty() ? name : joinPath(m_listed, name);
}

void FolderList::select(int index) {
    const int count = static_cast<int>(m_names.size());
    // With 5 names, index 7 becomes 4 and -2 becomes 0; an empty list gives -1.
    m_selected = count == 0 ? -1 : std::clamp(index, 0, count - 1);
}

bool FolderList::enterSelected() {
    const std::string folder = selectedPath();
    // An empty folder is never entered, so the list never becomes empty by going down.
    if (m_selected < 0 || m_fs.listDirectories(folder).empty()) {
        return false;
    }
    list(folder, "");
    return true;
}

bool FolderList::leave() {
    if (m_listed.empty()) {
        return false;
    }
    // Going up from the root reaches the top, with the root selected.
    if (m_listed == kRoot) {
        list(kTop, kRoot);
        return true;
    }
    list(parentOf(m_listed), fileNameOf(m_listed));
    return true;
}

void FolderList::list(const std::string& folder, const std::string& selectName) {
    m_listed = folder;
    m_names = folder.empty() ? std::vector<std::string>{kRoot} : m_fs.listDirectories(folder);
    const auto found = std::find(m_names.begin(), m_names.end(), selectName);
    // A name that is not found, such as the empty one from `enterSelected`, selects the first
    // entry; an empty list selects nothing.
    select(found == m_names.end() ? 0 : static_cast<int>(found - m_names.begin()));
}

} // namespace arv::setup
