// The start-up's restore: the settings, the [BookKeeping], the cached lists, the keys and the
// last position, as the AppDir keeps them.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

class CatalogueView;
class MainForm;
struct BookKeeping;
struct KeyBindings;
struct Settings;

class StartupRestore final {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        CatalogueView& catalogueView;
        FileSystem& fs;
        KeyBindings& keys;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Settings& settings;
    };

    explicit StartupRestore(const Collaborators& with);

    void readSettings();
    // The lists, the keys and the last position; false when the lists could not be loaded
    // and the start-up goes no further.
    bool restoreLists();

private:
    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    CatalogueView& m_catalogueView;
    FileSystem& m_fs;
    KeyBindings& m_keys;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Settings& m_settings;
};

} // namespace arv::frontend
