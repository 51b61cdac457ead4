// The parts the browser's navigation stands on, and nothing above them: the main form with a
// text list of 11 rows, the artwork, the catalogue view on a catalogue filled in memory, the
// sounds on clock players, and hooks that count launches, on the headless desktop and a
// virtual clock.
#pragma once

#include <string>
#include <vector>

#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/navigation.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "platform/media/clock_media_player.h"
#include "tests/frontend/headless_desktop.h"
#include "tests/frontend/presentation_parts.h"
#include "tests/support/counting_media_player.h"
#include "tests/support/temp_folder.h"

namespace arv::test {

class BrowserParts : public TempFolderTest, protected HeadlessDesktop, protected PresentationParts {
protected:
    // Every text line measures 200 twips high, so this list area holds 11 rows.
    static constexpr ui::Twips kListAreaHeight = 11 * 200;

    BrowserParts() : PresentationParts(fs, desktop, loop) {
        browserHooks.runEmu = [this] { ++launches; };
        mpFX.onPlay = [this](const std::string& file) {
            moveSounds += file.ends_with("pop.mp3") ? 1 : 0;
        };
    }

    void SetUp() override {
        TempFolderTest::SetUp();
        appDir = root();
        settings.ThemesDir = root() + "themes";
        // A move sound a millisecond long, so every step's sound can be counted.
        writeFile("themes/Arvello/pop.mp3", "p");
        skinLayout.listStyle = "list";
        skinLayout.listColumns = 1;
        main.Shape1().move(1000, 500, 3000, kListAreaHeight);
        listPage.SetListSize();
    }

    // Puts one directory per entry, named "Directory <d>", in the catalogue with these
    // titles, and shows directory 0 from its first row.
    void showDirectories(const std::vector<std::vector<std::string>>& titles) {
        frontend::clearArrays(catalogue);
        catalogue.directories.clear();
        for (std::size_t d = 0; d < titles.size(); ++d) {
            frontend::VirtualDirectory directory;
            directory.caption = "Directory " + std::to_string(d);
            catalogue.directories.push_back(directory);
            for (const std::string& title : titles[d]) {
                catalogue.listFor(static_cast<int>(d)).append(game(title));
            }
        }
        browsing.lastDirectory = static_cast<int>(titles.size()) - 1;
        browsing.selection.setDirectory(0);
        catalogueView.populateList();
        navigation.letterAnchorRow = 0;
        navigation.redraw();
    }

    // Highlights a row of the shown directory, as a restored position does, and draws it.
    void highlight(int row) {
        navigation.setHighlightedRow(row);
        navigation.redraw();
    }

    std::string appDir;
    media::ClockMediaPlayer mpBg{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer clockFX{loop, probe,
                                    [this](const std::string& p) { return fs.resolve(p); }};
    CountingMediaPlayer mpFX{clockFX};

    frontend::Music music{{.bookKeeping = bookKeeping,
                           .fs = fs,
                           .timplayBg = main.timplayBg(),
                           .mpBg = mpBg,
                           .mpFX = mpFX,
                           .settings = settings}};
    frontend::SoundEffects soundEffects{{.bookKeeping = bookKeeping, .mpFX = mpFX, .music = music}};
    frontend::CatalogueView catalogueView{{.appDir = appDir,
                                           .browserHooks = browserHooks,
                                           .browsing = browsing,
                                           .catalogue = catalogue,
                                           .desktop = desktop,
                                           .fs = fs,
                                           .saveFailures = saveFailures,
                                           .listPage = listPage,
                                           .loop = loop,
                                           .main = main,
                                           .pictureLoader = pictureLoader,
                                           .skinLayout = skinLayout}};
    frontend::Navigation navigation{{.browserHooks = browserHooks,
                                     .browsing = browsing,
                                     .catalogueView = catalogueView,
                                     .listPage = listPage,
                                     .loop = loop,
                                     .main = main,
                                     .music = music,
                                     .soundEffects = soundEffects}};

    int launches = 0;
    int moveSounds = 0;

private:
    static GameRecord game(const std::string& title) {
        GameRecord record;
        record.romName = "rom";
        record.description = title;
        record.cloneOf = "rom";
        record.emulator = "MAME";
        return record;
    }
};

} // namespace arv::test
