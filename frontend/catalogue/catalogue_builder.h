// Builds one directory's game list from the master list: the records its entry rules select
// whose ROM file is present, less those its filters drop, sorted by title.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/catalogue/directory_list.h"
#include "frontend/catalogue/selection_rule.h"

namespace arv::frontend {

class MasterList;
class RomLocator;

class CatalogueBuilder final {
public:
    CatalogueBuilder(MasterList& masterList, RomLocator& roms)
        : m_masterList(masterList), m_roms(roms) {}

    // The list of a directory; `romPathIndex` is written into the master list rows found.
    DirectoryList SetupLists(std::string_view entries, long long useClones,
                             std::string_view filters);

private:
    enum class Clones { Included, Excluded };

    void searchForEntries(std::string_view rule, const std::vector<FieldPattern>& filters);
    void searchForEntriesNoClones(std::string_view rule, const std::vector<FieldPattern>& filters);
    void search(std::string_view rule, const std::vector<FieldPattern>& filters, Clones clones);
    bool romPresent(const GameRecord& row, std::optional<std::size_t>& folder);
    void sortByTitle();

    MasterList& m_masterList;
    RomLocator& m_roms;
    // Master list rows in the order they were selected; a row selected twice appears twice.
    std::vector<std::size_t> m_selected;
};

} // namespace arv::frontend
