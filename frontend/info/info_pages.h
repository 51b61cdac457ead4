// The texts of the information panel's pages about the highlighted game: its catalogue
// fields and its entries in mameinfo.dat and history.dat.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frontend/info/dat_index.h"
#include "platform/file_system.h"
#include "shared/game_record.h"

namespace arv::frontend {

class Catalogue;
class Selection;

class InfoPages final {
public:
    struct Collaborators {
        const std::string& appDir;
        const Catalogue& catalogue;
        FileSystem& fs;
        const Selection& selection;
    };

    explicit InfoPages(const Collaborators& with);

    // The highlighted game, none on an empty directory's entry.
    std::optional<GameRecord> highlightedGame() const;
    // The catalogue fields of the game, ended by `played`'s lines.
    static std::string catalogueText(const GameRecord& game, const std::string& played);
    // The entry of the set in the dat file of mamedats, or the text that says what is missing.
    std::string mameinfoText(const std::string& setName);
    std::string historyText(const std::string& setName);

private:
    std::string datText(const char* fileName, const char* missingMessage, DatIndex& index,
                        const std::string& setName);

    const std::string& m_appDir;
    const Catalogue& m_catalogue;
    FileSystem& m_fs;
    const Selection& m_selection;
    DatIndex m_mameinfo;
    DatIndex m_history;
};

} // namespace arv::frontend
