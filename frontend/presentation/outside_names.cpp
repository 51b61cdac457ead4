// Refusing outside names that would leave their folder, each told to the player once.
#include "frontend/presentation/outside_names.h"

#include "common/paths.h"
#include "frontend/catalogue/artwork_name.h"

namespace arv::frontend {

namespace {

// The name given to each supported unnamed value is "Custom", compared exactly with the emulator
// field of a game row.
constexpr std::string_view kCustomEmulator = "Custom";

// Gives the word used for each kind in the refusal message; a value outside the three cases falls
// back to "name".
std::string_view called(OutsideName what) {
    switch (what) {
    case OutsideName::SetName:
        return "set name";
    case OutsideName::EmulatorName:
        return "emulator name";
    case OutsideName::SkinName:
        return "skin name";
    }
    return "name";
}

} // namespace

OutsideNames::OutsideNames(const Collaborators& with) : m_desktop(with.desktop) {}

bool OutsideNames::admits(OutsideName what, std::string_view name) {
    if (staysInFolder(name)) {
        return true;
    }
    const std::string message = "Refused " + std::string(called(what)) + " \"" + std::string(name) +
                                "\": it leads out of its folder";
    // The set holds whole messages, so a name refused again as the same kind shows nothing, while
    // the same name refused as another kind is told once more.
    if (m_refused.insert(message).second) {
        m_desktop.messageBox(message);
    }
    return false;
}

bool OutsideNames::admitsGame(std::string_view emulator, std::string_view romName,
                              std::string_view cloneOf) {
    // A "Custom" row checks the artwork names built from the program and each set name, without a
    // message; the && stops at the first that leaves its folder.
    if (emulator == kCustomEmulator) {
        return staysInFolder(artworkNameOf(emulator, romName)) &&
               staysInFolder(artworkNameOf(emulator, cloneOf));
    }
    // The own set is checked into a variable first so the parent's check still runs, and tells its
    // own refusal, even when the own set was refused.
    const bool ownAdmitted = admits(OutsideName::SetName, romName);
    return admits(OutsideName::SetName, cloneOf) && ownAdmitted;
}

} // namespace arv::frontend
