// The game catalogue the front end keeps for the whole run: the master list, the virtual
// directories with their game lists, and the ROM and artwork folders of dirs.ini.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/catalogue/directory_list.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/catalogue/virtual_directory.h"

namespace arv::frontend {

struct DirsFile;

class Catalogue final {
public:
    // The list of a directory; an index without one gives an empty list.
    const DirectoryList& list(int directory) const;
    // The list of a directory 0..kMaxDirectories-1, made when missing.
    DirectoryList& listFor(int directory);
    // The directory's logo, caption and clone rule; an empty one when dirs.ini has no such
    // directory.
    const VirtualDirectory& directory(int directory) const;

    MasterList masterList;
    std::vector<VirtualDirectory> directories;
    std::vector<DirectoryList> lists;
    // The rows of every list read or built since the last clearArrays.
    std::shared_ptr<RowStore> rows = std::make_shared<RowStore>();
    std::vector<std::string> romPaths;
    std::string primaryArtworkDir;
    std::vector<std::string> artworkDirs;
    // The ROM extension set last, for readers that share it with the catalogue.
    std::string currentExtension;

private:
    const VirtualDirectory m_noDirectory;
    const DirectoryList m_noList;
};

// Empties every directory's list and starts a new store for their rows; the cache files stay
// on disk.
void clearArrays(Catalogue& catalogue);
// Takes the ROM and artwork folders of dirs.ini and forgets the directories, which the caller
// adds again from the file.
void takeFolders(Catalogue& catalogue, DirsFile& file);

} // namespace arv::frontend
