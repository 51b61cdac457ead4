// The game catalogue the front end keeps for the whole run: the master list, the virtual
// directories with their game lists, and the ROM and artwork folders of dirs.ini.
#include "frontend/catalogue/catalogue.h"

#include <cstddef>
#include <utility>

#include "frontend/catalogue/dirs_file.h"

namespace arv::frontend {

namespace {

bool inRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

} // namespace

const DirectoryList& Catalogue::list(int directory) const {
    return inRange(directory, lists.size()) ? lists[static_cast<std::size_t>(directory)] : m_noList;
}

DirectoryList& Catalogue::listFor(int directory) {
    const auto index = static_cast<std::size_t>(directory);
    if (lists.size() <= index) {
        lists.resize(index + 1);
    }
    return lists[index];
}

const VirtualDirectory& Catalogue::directory(int directory) const {
    return inRange(directory, directories.size()) ? directories[static_cast<std::size_t>(directory)]
                                                  : m_noDirectory;
}

void clearArrays(Catalogue& catalogue) {
    for (DirectoryList& list : catalogue.lists) {
        list.clear();
    }
    catalogue.rows = std::make_shared<RowStore>();
}

void takeFolders(Catalogue& catalogue, DirsFile& file) {
    catalogue.romPaths = std::move(file.romPaths);
    catalogue.primaryArtworkDir = std::move(file.primaryArtworkDir);
    catalogue.artworkDirs = std::move(file.artworkDirs);
    catalogue.directories.clear();
}

} // namespace arv::frontend
