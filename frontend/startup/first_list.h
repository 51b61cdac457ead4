// The start-up's first-list step: a catalogue never built here, or no game list at all, is
// made for the player, in view, before the keys are theirs.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace arv::frontend {

class CatalogueView;
struct BrowserHooks;

class FirstList final {
public:
    struct Collaborators {
        const std::string& appDir;
        BrowserHooks& browserHooks;
        CatalogueView& catalogueView;
        FileSystem& fs;
    };

    // What the AppDir lacks; read before the cached lists are loaded, which may write them.
    enum class Need { Nothing, Catalogue, GameList };

    explicit FirstList(const Collaborators& with);

    Need need();
    void make(Need need);

private:
    // A master list but no cached list yet: the catalogue has never been built here.
    bool isFirstStart();
    // Neither a cached list nor a master list: no game list was ever made here.
    bool hasNoGameListYet();

    const std::string& m_appDir;
    BrowserHooks& m_browserHooks;
    CatalogueView& m_catalogueView;
    FileSystem& m_fs;
};

} // namespace arv::frontend
