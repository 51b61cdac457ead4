// The idle countdown `timScr` and `RunScr`, which runs the artwork screensaver and waits.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace arv::frontend {

class MainForm;
class ScreenHandOver;
struct BookKeeping;
struct BrowserHooks;
struct BrowsingState;
struct PreviewHooks;

class ScreensaverStart final {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        BrowsingState& browsing;
        FileSystem& fs;
        MainForm& main;
        PreviewHooks& previewHooks;
        ScreenHandOver& screenHandOver;
    };

    explicit ScreensaverStart(const Collaborators& with);

    // One tick of `timScr`: counts `idleCountdown` down and starts the screensaver at 0.
    // A countdown of -1 never moves.
    void idleTick();
    // Runs AppDir\default.scr /s and waits; afterwards the countdown starts afresh. When the
    // screensaver cannot be started the browser stays blocked until it next gets the focus.
    void RunScr();

private:
    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    BrowsingState& m_browsing;
    FileSystem& m_fs;
    MainForm& m_main;
    PreviewHooks& m_previewHooks;
    ScreenHandOver& m_screenHandOver;
};

} // namespace arv::frontend
