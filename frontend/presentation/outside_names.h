// Set, emulator and skin names come from list files and settings that anyone may hand the
// cabinet; one that would lead a file name out of its folder is refused, and said so once.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/ui/desktop.h"

namespace arv::frontend {

// What an outside name names, as the refusal message calls it.
enum class OutsideName { SetName, EmulatorName, SkinName };

class OutsideNames final {
public:
    struct Collaborators {
        ui::Desktop& desktop;
    };

    explicit OutsideNames(const Collaborators& with);

    // True when `name` stays in its folder. Otherwise false; the first refusal of each name
    // shows a message box, which also goes to standard error, so a refresh every scroll step
    // does not repeat it.
    bool admits(OutsideName what, std::string_view name);
    // Both names of a game (its own set and its parent), each told once when refused. A
    // "Custom" row names its program by path, as it should: its artwork goes by the program's
    // file name, and one that would still leave the folder is passed over without a message.
    bool admitsGame(std::string_view emulator, std::string_view romName, std::string_view cloneOf);

private:
    ui::Desktop& m_desktop;
    std::set<std::string> m_refused;
};

} // namespace arv::frontend
