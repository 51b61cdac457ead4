// What is wrong at start-up, said where the player looks: a skin that could not be read in
// full, a browser without a single game or an AppDir that keeps nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/control.h"

namespace arv::frontend {

class CatalogueView;
class Skin;

class StartupNotices final {
public:
    struct Collaborators {
        const std::string& appDir;
        CatalogueView& catalogueView;
        FileSystem& fs;
        ui::Control& statusLabel;
        Skin& skin;
    };

    explicit StartupNotices(const Collaborators& with);

    void tellWhatIsWrong();

private:
    std::optional<std::string> appDirKeepsNothing();

    const std::string& m_appDir;
    CatalogueView& m_catalogueView;
    FileSystem& m_fs;
    ui::Control& m_statusLabel;
    Skin& m_skin;
};

} // namespace arv::frontend
