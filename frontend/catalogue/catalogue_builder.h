// Builds one directory's game list from the master list: the records its entry rules select
// whose ROM file is present, less those its filters drop, sorted by title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/catalogue/directory_list.h"
#include "frontend/catalogue/row_store.h"
#include "frontend/catalogue/rule_matches.h"
#include "frontend/catalogue/selection_rule.h"

namespace arv::frontend {

class MasterList;
class RomLocator;

// One rescan's builder: made after the master list is loaded, which must then keep its rows
// (only the builder writes their `romPathIndex`) while the builder lives.
class CatalogueBuilder final {
public:
    // The lists built keep their rows in `rows`.
    CatalogueBuilder(MasterList& masterList, RomLocator& roms,
                     std::shared_ptr<RowStore> rows = std::make_shared<RowStore>());

    // The list of a directory; `romPathIndex` is written into the master list rows found.
    DirectoryList SetupLists(std::string_view entries, long long useClones,
                             std::string_view filters);

private:
    enum class Clones { Included, Excluded };
    // A directory's filters: what they drop, worked out once, and those on the ROM folder
    // field, which the rescan writes as it goes and so are tested row by row.
    struct Filters {
        const std::vector<std::uint8_t>& dropped;
        std::vector<FieldPattern> onRomFolder;
    };

    void searchForEntries(std::string_view rule, const Filters& filters);
    void searchForEntriesNoClones(std::string_view rule, const Filters& filters);
    void search(std::string_view rule, const Filters& filters, Clones clones);
    bool romPresent(std::size_t index, std::optional<std::size_t>& folder);
    void sortByTitle();
    RowStore::Id storedRow(std::size_t index);

    MasterList& m_masterList;
    RomLocator& m_roms;
    std::shared_ptr<RowStore> m_rows;
    RuleMatches m_matches;
    // Each master list row's place among the titles compared without regard to case; equal
    // titles share one.
    std::vector<std::uint32_t> m_titleRanks;
    std::size_t m_rankCount = 0;
    // Each master list row's row in the store, once a list holds it.
    std::vector<RowStore::Id> m_stored;
    // Master list rows in the order they were selected; a row selected twice appears twice.
    std::vector<std::size_t> m_selected;
    std::vector<std::size_t> m_rankStarts;
    std::vector<std::size_t> m_sorted;
};

} // namespace arv::frontend
