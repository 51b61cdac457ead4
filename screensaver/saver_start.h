// How the screensaver was asked to run: the command line convention of system screensavers,
// and the X screensaver's convention of naming the window to draw in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv::screensaver {

enum class SaverMode {
    // Inside another program's window, ended by a mouse button only.
    Preview,
    // The settings dialog.
    Settings,
    // Nothing to do: the program ends at once.
    Nothing,
    // Full screen, ended by a key or a mouse button.
    FullScreen,
};

struct SaverStart {
    SaverMode mode = SaverMode::FullScreen;
    // The window drawn in: the preview's parent, or the window a screen saver daemon gave.
    std::optional<std::uint64_t> window;
    // Why a preview cannot run (no window number after "/p"); empty otherwise.
    std::string problem;
};

// The arguments joined by blanks, as the whole command line; its first two characters decide,
// case-sensitive. `windowVariable` is the value of XSCREENSAVER_WINDOW, or null: a window
// given there is drawn in with the full-screen rules.
SaverStart saverStartFor(const std::vector<std::string>& arguments, const char* windowVariable);

} // namespace arv::screensaver
