// The `MasterList`: every game of masterlist.lst followed by the hand-made ones of custom.lst,
// loaded afresh at each rescan.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "shared/game_record.h"

namespace arv::frontend {

inline constexpr const char* kMasterListFileName = "masterlist.lst";
inline constexpr const char* kCustomListFileName = "custom.lst";

class MasterList final {
public:
    // Empties the table, then takes the lines of both texts in order, leaving out every line
    // whose set name is empty (a blank line too). There is no fixed capacity: a current MAME
    // lists about 40000 machines, and custom.lst comes after them.
    void load(std::string_view masterText, std::string_view customText);

    // Reads AppDir's masterlist.lst and custom.lst, creating an empty custom.lst when there is
    // none. False, with the table unchanged, when masterlist.lst cannot be read.
    bool load(FileSystem& fs, const std::string& appDir);

    std::size_t size() const { return m_rows.size(); }
    GameRecord& row(std::size_t index) { return m_rows[index]; }
    const GameRecord& row(std::size_t index) const { return m_rows[index]; }

private:
    void addLines(std::string_view text);

    std::vector<GameRecord> m_rows;
};

} // namespace arv::frontend
