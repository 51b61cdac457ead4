// The start-up driver: the browser's one-shot timer that reads the settings, lays out the
// screen, loads the lists, restores the last position and hands the screen to the player.
#pragma once

#include "platform/ui/event_loop.h"

namespace arv::frontend {

class FirstList;
class Holidays;
class MainForm;
class StartupCover;
class StartupLayout;
class StartupNotices;
class StartupRestore;
struct BrowsingState;

class StartupDriver final {
public:
    struct Collaborators {
        BrowsingState& browsing;
        FirstList& firstList;
        Holidays& holidays;
        ui::EventLoop& loop;
        MainForm& main;
        StartupCover& cover;
        StartupLayout& layout;
        StartupNotices& notices;
        StartupRestore& restore;
    };

    explicit StartupDriver(const Collaborators& with);

    void runStartupDriver();

private:
    void handOverToPlayer();

    BrowsingState& m_browsing;
    FirstList& m_firstList;
    Holidays& m_holidays;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    StartupCover& m_cover;
    StartupLayout& m_layout;
    StartupNotices& m_notices;
    StartupRestore& m_restore;
};

} // namespace arv::frontend
