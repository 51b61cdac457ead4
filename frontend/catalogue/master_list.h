// The `MasterList`: every game of masterlist.lst followed by the hand-made ones of custom.lst,
// loaded afresh at each rescan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "shared/game_record.h"

namespace arv::frontend {

inline constexpr const char* kMasterListFileName = "masterlist.lst";
inline constexpr const char* kCustomListFileName = "custom.lst";

// The rows are kept as one text and a table of field ends: every directory of a rescan scans
// them all, and 20000 rows then take a few megabytes instead of 20000 records of 14 strings.
class MasterList final {
public:
    // Empties the table, then takes the lines of both texts in order, leaving out every line
    // whose set name is empty (a blank line too). There is no fixed capacity: a current MAME
    // lists about 40000 machines, and custom.lst comes after them.
    void load(std::string_view masterText, std::string_view customText);

    // Reads AppDir's masterlist.lst and custom.lst, creating an empty custom.lst when there is
    // none. False, with the table unchanged and why in `error`, when masterlist.lst cannot be
    // read.
    bool load(FileSystem& fs, const std::string& appDir, std::string* error = nullptr);

    std::size_t size() const { return m_written.size(); }
    // Field 0..13 of a row, in the order of GameRecord.
    std::string_view field(std::size_t row, std::size_t field) const {
        if (field == kRomPathIndex && !m_written[row].empty()) {
            return m_written[row];
        }
        const std::size_t at = row * kFieldCount + field;
        const std::size_t begin = at == 0 ? 0 : m_ends[at - 1];
        return std::string_view(m_text).substr(begin, m_ends[at] - begin);
    }
    bool isParent(std::size_t row) const { return field(row, kCloneOf) == field(row, kRomName); }
    // Fills field 8 of the row with the index of the ROM folder its file was found in.
    void setRomPathIndex(std::size_t row, std::size_t folder);

    static constexpr std::size_t kFieldCount = GameRecord::kFieldCount;
    static constexpr std::size_t kRomName = 0;
    static constexpr std::size_t kDescription = 1;
    static constexpr std::size_t kCloneOf = 4;
    static constexpr std::size_t kEmulator = 5;
    static constexpr std::size_t kRomPathIndex = 8;

private:
    void addLines(std::string_view text);
    void addLine(std::string_view line);

    // The cleaned fields of every row back to back, and where each ends.
    std::string m_text;
    std::vector<std::uint32_t> m_ends;
    // Field 8 as the builder wrote it, empty where it wrote none.
    std::vector<std::string> m_written;
};

} // namespace arv::frontend
