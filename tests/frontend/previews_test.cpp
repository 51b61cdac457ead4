// The video and 3D previews of the browser on the viewers that follow the clock: which files
// they use, the commands and hand-shake with the 3D viewer, and how they stop and pause.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/presentation/artwork.h"
#include "platform/media/clock_cabinet_viewer.h"
#include "platform/ui/keys.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

// Each record gets the same emulator and category, so games differ only by rom and parent name;
// the description is the text the row list shows for it.
GameRecord game(std::string romName, std::string cloneOf) {
    GameRecord record;
    record.description = "Title of " + romName;
    record.romName = std::move(romName);
    record.cloneOf = std::move(cloneOf);
    record.emulator = "MAME";
    record.category = "Maze";
    return record;
}

class PreviewsTest : public test::FrontEndTest {
protected:
    // The browser on `games` with the highlight on the first, both previews on, and nothing
    // shown yet: the highlight has just arrived.
    FrontEndParts& browse(std::initializer_list<GameRecord> games) {
        FrontEndParts& frontEnd = create();
        ui::Control& rows = frontEnd.main.rowList();
        for (const GameRecord& record : games) {
            // Records go into catalogue list 0 and the row list in the same order, so row i of the
            // browser stands for record i; an empty `games` leaves both empty while row 0 is still
            // set below.
            frontEnd.catalogue.listFor(0).append(record);
            rows.addItem(record.description);
        }
        frontEnd.browsing.selection.setRow(0);
        // The artwork folder is under the temporary folder, where the tests write art/vids,
        // art/snap and art/marquees.
        frontEnd.catalogue.primaryArtworkDir = path("art/");
        Settings& settings = frontEnd.settings;
        settings.useRealPreviews = settings.useCabPreviews = true;
        // With this resolution and the x3dcab box below, the last two fields of the show command
        // come out as "512" and "384".
        settings.xres = 1024;
        settings.yres = 768;
        SkinLayout& layout = frontEnd.skinLayout;
        layout.showScreen = layout.showMarquee = layout.show3dCabinet = true;
        MainForm& main = frontEnd.main;
        // Boxes for the screenshot and the 3D cabinet; the video is placed to match the screenshot
        // control's left and width.
        main.control("xscreen").move(0, 0, 3000, 3000);
        main.control("x3dcab").move(3840, 0, 3840, 2880);
        // Shown without its start-up, which would read the settings and skin files.
        main.show();
        // Timer1 is off so its ticks do not run during the waits the tests step through.
        main.Timer1().setEnabled(false);
        return frontEnd;
    }
    // The highlight rests on the current row for `milliseconds`.
    void rest(FrontEndParts& frontEnd, ui::Milliseconds milliseconds) {
        // The wait is counted from this refresh, so a rest of 900 ms means 900 ms after the
        // highlight arrived.
        frontEnd.artwork.cabRefresh();
        stepThrough({waitStep(milliseconds)});
    }
    media::ClockCabinetViewer& cabinet(FrontEndParts& frontEnd) {
        // The fixture's viewer must be the clock-driven one; if it is not, the reference cast
        // throws std::bad_cast.
        return dynamic_cast<media::ClockCabinetViewer&>(*frontEnd.Sw1);
    }
    const std::vector<std::string>& commands(FrontEndParts& frontEnd) {
        return cabinet(frontEnd).commands();
    }
    // The fields of the last "show" command.
    std::vector<std::string> showFields(FrontEndParts& frontEnd) {
        const std::vector<std::string>& sent = commands(frontEnd);
        // The search runs from the newest command back, so a later show command wins over an
        // earlier one.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->starts_with("show|")) {
                std::vector<std::string> fields;
                std::size_t start = 0;
                // Splits on every bar and keeps empty fields: "show|a||b" gives "show", "a", "",
                // "b", and a trailing bar gives an empty last field.
                for (std::size_t bar; (bar = it->find('|', start)) != std::string::npos;
                     start = bar + 1) {
                    fields.push_back(it->substr(start, bar - start));
                }
                fields.push_back(it->substr(start));
                return fields;
            }
        }
        // No show command was sent at all.
        return {};
    }
    std::string models() { return path("dswmedia/models/"); }
};

TEST_F(PreviewsTest, TheVideoOfTheGameOrItsParentPlaysOverTheScreenshotAfterASecond) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::string expectedSource;
    };
    const Case cases[] = {
        {"own RealMedia file", {"art/vids/pacmanf.rm", "art/vids/puckman.rm"}, "pacmanf.rm"},
        {"the parent's", {"art/vids/puckman.rm"}, "puckman.rm"},
        {"RealMedia before other containers",
         {"art/vids/pacmanf.mp4", "art/vids/puckman.rm"},
         "puckman.rm"},
        {"the game's other containers in order",
         {"art/vids/pacmanf.avi", "art/vids/pacmanf.mkv", "art/vids/puckman.mp4"},
         "pacmanf.mkv"},
        {"then the parent's", {"art/vids/puckman.webm"}, "puckman.webm"},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case are removed, so each case sees only its own videos.
        std::filesystem::remove_all(path("art"));
        for (const char* file : c.files) {
            // Each case's files all hold the same 4000 bytes, so the cases differ only in which
            // names exist.
            writeFile(file, std::string(4000, 'v'));
        }
        FrontEndParts& frontEnd = browse({game("pacmanf", "puckman")});
        // The 3D preview is off so that only the video preview acts.
        frontEnd.settings.useCabPreviews = false;
        // Nothing plays 900 ms after arrival, yet it does 1100 ms after it: the video starts in
        // between.
        rest(frontEnd, 900);
        EXPECT_EQ(frontEnd.screenvideo2->source(), "");
        stepThrough({waitStep(200)});
        const std::string expected =
            c.expectedSource.empty() ? "" : path("art/vids/") + c.expectedSource;
        EXPECT_EQ(frontEnd.screenvideo2->source(), expected);
        // The video and the screenshot are shown in turn, never both.
        EXPECT_EQ(frontEnd.screenvideo2->visible(), !expected.empty());
        EXPECT_EQ(frontEnd.main.control("screen").visible(), expected.empty());
        if (!expected.empty()) {
            const ui::Control& screen = frontEnd.main.control("screen");
            EXPECT_EQ(frontEnd.screenvideo2->left(), screen.left());
            EXPECT_EQ(frontEnd.screenvideo2->width(), screen.width());
            EXPECT_EQ(frontEnd.screenvideo2->playState(), media::PlayState::Playing);
        }
    }
}

TEST_F(PreviewsTest, AnEmptyDirectoryStartsNoPreviewAndSendsNoModel) {
    // A model exists, but with no game in the list nothing has a name to match it.
    writeFile("dswmedia/models/pacmanf.w3d", "model");
    FrontEndParts& frontEnd = browse({});
    rest(frontEnd, 1100);
    EXPECT_EQ(frontEnd.screenvideo2->source(), "");
    EXPECT_TRUE(showFields(frontEnd).empty());
}

TEST_F(PreviewsTest, TheCabinetIsShownWithTheFieldsOfTheShowCommandAfterTheHandShake) {
    writeFile("art/snap/pacmanf.png", "png");
    writeFile("art/marquees/pacmanf.png", "png");
    // The game has its own snap and marquee but only its parent's video and model, so the show
    // fields mix both names.
    writeFile("art/vids/puckman.rm", std::string(4000, 'v'));
    writeFile("dswmedia/models/puckman.w3d", "model");
    FrontEndParts& frontEnd = browse({game("pacmanf", "puckman")});
    frontEnd.settings.useCabVideos = true;
    rest(frontEnd, 1300);
    // Fields come in pairs of file and folder after "show": model, marquee, snap, video, then the
    // background in dswmedia, then the two size fields.
    const std::vector<std::string> expected = {"show",
                                               "puckman.w3d",
                                               models(),
                                               "pacmanf.png",
                                               path("art/marquees/"),
                                               "pacmanf.png",
                                               path("art/snap/"),
                                               "puckman.rm",
                                               path("art/vids/"),
                                               "cabbg.bmp",
                                               path("dswmedia/"),
                                               "512",
                                               "384"};
    EXPECT_EQ(showFields(frontEnd), expected);
    EXPECT_TRUE(frontEnd.Sw1->visible());
    EXPECT_TRUE(frontEnd.Sw1->running());
    // The video plays in the screenshot box too, once the model is shown.
    EXPECT_EQ(cabinet(frontEnd).switchValue(), "FALSE");
    EXPECT_EQ(frontEnd.screenvideo2->source(), path("art/vids/puckman.rm"));
    EXPECT_TRUE(frontEnd.screenvideo2->visible());
}

TEST_F(PreviewsTest, WithoutCabinetVideosFieldsEightAndNineStayEmptyAndTheCabinetDoesNotTurn) {
    writeFile("art/vids/pacman.rm", std::string(4000, 'v'));
    writeFile("dswmedia/models/pacman.w3d", "model");
    FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
    frontEnd.settings.useCabVideos = false;
    // 1500 ms is longer than the other tests rest, so any speedrot or skip command would already
    // have been sent.
    rest(frontEnd, 1500);
    const std::vector<std::string> fields = showFields(frontEnd);
    // Thirteen fields still arrive; only the video pair is blank.
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(fields[7], "");
    EXPECT_EQ(fields[8], "");
    for (const std::string& command : commands(frontEnd)) {
        EXPECT_FALSE(command.starts_with("speedrot") || command.starts_with("skip")) << command;
    }
    // The screenshot box plays the video even though the cabinet does not get it.
    EXPECT_EQ(frontEnd.screenvideo2->playState(), media::PlayState::Playing);
}

TEST_F(PreviewsTest, CabinetVideosTurnTheModelAndSkipFramesThreeHundredMillisecondsLater) {
    writeFile("art/vids/pacman.rm", std::string(40000, 'v'));
    writeFile("dswmedia/models/pacman.w3d", "model");
    for (const bool stopRotation : {true, false}) {
        SCOPED_TRACE(stopRotation);
        FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
        frontEnd.settings.useCabVideos = true;
        frontEnd.settings.stopRotation = stopRotation;
        // "ready" 50 ms after the tick, "finished" 100 ms after the show command.
        rest(frontEnd, 1200);
        // stopRotation picks the speed sent: 0 when set, 2 otherwise.
        const std::string rotation = stopRotation ? "speedrot|0" : "speedrot|2";
        EXPECT_EQ(commands(frontEnd).back(), rotation);
        // 240 ms later the rotation is still the last command, 20 ms after that it is "skip|3", so
        // the skip comes between those waits.
        stepThrough({waitStep(240)});
        EXPECT_EQ(commands(frontEnd).back(), rotation);
        stepThrough({waitStep(20)});
        EXPECT_EQ(commands(frontEnd).back(), "skip|3");
        // The frame-skip timer has fired once and is off again.
        EXPECT_FALSE(frontEnd.main.timFrameskip().enabled());
    }
}

TEST_F(PreviewsTest, AnAlternativeCabinetFromThePluginFileAndAMissingMarqueeSentEmpty) {
    // A comment line and CRLF ends are included; missing.w3d is never written, while generic.w3d
    // from the default line is.
    writeFile("3dPlugin.ini", "# cabinets\r\nmissing.w3d:6=maze;5=MAME;0=*pac\r\n"
                              "default=generic.w3d\r\n");
    writeFile("dswmedia/models/generic.w3d", "model");
    FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
    rest(frontEnd, 1300);
    const std::vector<std::string> fields = showFields(frontEnd);
    ASSERT_EQ(fields.size(), 13u);
    EXPECT_EQ(fields[1], "generic.w3d");
    // No marquee file exists, so its name and folder both go empty, and the hand-over keeps no
    // marquee name.
    EXPECT_EQ(fields[3], "");
    EXPECT_EQ(fields[4], "");
    EXPECT_EQ(frontEnd.previewHandOver.marqueeFileName, "");
    EXPECT_EQ(cabinet(frontEnd).switchValue(), "TRUE");
    EXPECT_TRUE(frontEnd.Sw1->visible());
}

TEST_F(PreviewsTest, MovingTheHighlightBeforeTheCabinetIsReadyStopsBothAndReArms) {
    writeFile("dswmedia/models/pacman.w3d", "model");
    writeFile("dswmedia/models/galaga.w3d", "model");
    // Ready comes 500 ms after the tick, so 1200 ms in the start is still waiting when the
    // highlight moves.
    viewers.setCabinetAnswerDelays({.ready = 500, .finished = 100});
    FrontEndParts& frontEnd = browse({game("pacman", "pacman"), game("galaga", "galaga")});
    frontEnd.artwork.cabRefresh();
    // The checks run as steps: the preview start waits for the viewer in a loop of its own.
    stepThrough({waitStep(1200), [&] { EXPECT_TRUE(frontEnd.previews.previewBusy()); },
                 [&] {
                     frontEnd.browsing.selection.setRow(1);
                     frontEnd.artwork.cabRefresh();
                 },
                 waitStep(10),
                 [&] {
                     EXPECT_FALSE(frontEnd.previews.previewBusy());
                     // The show command was never sent, since the viewer had not answered ready.
                     EXPECT_TRUE(commands(frontEnd).empty());
                     EXPECT_FALSE(frontEnd.Sw1->visible());
                     // The video check timer is armed again, and the 1700 ms wait lets the second
                     // game's cabinet come up.
                     EXPECT_TRUE(frontEnd.main.timCheckForVid().enabled());
                 },
                 waitStep(1700)});
    ASSERT_EQ(showFields(frontEnd).size(), 13u);
    EXPECT_EQ(showFields(frontEnd)[1], "galaga.w3d");
    EXPECT_TRUE(frontEnd.Sw1->visible());
}

TEST_F(PreviewsTest, ALaunchPausesTheVideoAndResumesTheSameVideo) {
    writeFile("art/vids/pacman.rm", std::string(40000, 'v'));
    FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
    frontEnd.settings.useCabPreviews = false;
    rest(frontEnd, 1100);
    const std::string source = frontEnd.screenvideo2->source();
    ASSERT_FALSE(source.empty());
    // A launch first switches to the screenshot: the video source is cleared and the focus timer
    // stopped.
    frontEnd.previewHooks.SwitchToSnap();
    EXPECT_EQ(frontEnd.screenvideo2->source(), "");
    EXPECT_FALSE(frontEnd.screenvideo2->visible());
    EXPECT_TRUE(frontEnd.main.control("screen").visible());
    EXPECT_FALSE(frontEnd.main.timkeepfocus().enabled());
    // The source kept from before the pause is given back and played.
    frontEnd.previewHooks.SwitchToVid();
    EXPECT_EQ(frontEnd.screenvideo2->source(), source);
    EXPECT_TRUE(frontEnd.screenvideo2->visible());
    EXPECT_EQ(frontEnd.screenvideo2->playState(), media::PlayState::Playing);
    EXPECT_FALSE(frontEnd.main.control("screen").visible());
    // Resuming twice does nothing more.
    frontEnd.previewHooks.SwitchToVid();
    EXPECT_TRUE(frontEnd.main.timkeepfocus().enabled());
}

TEST_F(PreviewsTest, KillExtrasStopsAndHidesBothViewers) {
    writeFile("art/vids/pacman.rm", std::string(40000, 'v'));
    writeFile("dswmedia/models/pacman.w3d", "model");
    FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
    rest(frontEnd, 1300);
    ASSERT_TRUE(frontEnd.Sw1->visible());
    frontEnd.previewHooks.KillExtras();
    EXPECT_FALSE(frontEnd.Sw1->visible());
    EXPECT_FALSE(frontEnd.Sw1->running());
    EXPECT_FALSE(frontEnd.screenvideo2->visible());
    EXPECT_EQ(frontEnd.screenvideo2->playState(), media::PlayState::Stopped);
    // Stopping leaves the cabinet viewer's call record ending in "30".
    EXPECT_EQ(cabinet(frontEnd).calls().back(), "30");
}

// A press too short to step, or at the end of the list, stops the previews and moves nothing:
// its key-up starts the resting game's previews again.
TEST_F(PreviewsTest, APressThatMovesNothingStartsThePreviewsAgainAtItsKeyUp) {
    writeFile("art/vids/pacman.rm", std::string(40000, 'v'));
    FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
    frontEnd.settings.useCabPreviews = false;
    rest(frontEnd, 1100);
    ASSERT_TRUE(frontEnd.screenvideo2->visible());
    // One game only: Down is at the end of the list, and 50 ms of holding it already hides the
    // video.
    desktop.keyDown(ui::vk::kDown, 0);
    stepThrough({waitStep(50)});
    EXPECT_FALSE(frontEnd.screenvideo2->visible());
    desktop.keyUp(ui::vk::kDown, 0);
    // 1100 ms after key-up is past the 900 to 1100 ms start delay seen above.
    stepThrough({waitStep(1100)});
    EXPECT_TRUE(frontEnd.screenvideo2->visible());
    EXPECT_EQ(frontEnd.screenvideo2->playState(), media::PlayState::Playing);
    EXPECT_FALSE(frontEnd.main.control("screen").visible());
}

TEST_F(PreviewsTest, AnOverlayOpenedBeforeThePreviewStartsKeepsTheKeyboardFocus) {
    writeFile("art/vids/pacman.rm", std::string(40000, 'v'));
    struct Case {
        const char* name;
        std::function<ui::Form&(FrontEndParts&)> open;
    };
    // Each case opens a different overlay and hands back its form, so one loop checks them all.
    const Case cases[] = {
        {"information panel",
         [](FrontEndParts& f) -> ui::Form& {
             f.info.open();
             return f.info;
         }},
        {"settings menu",
         [](FrontEndParts& f) -> ui::Form& {
             f.menu.open();
             return f.menu;
         }},
        {"search",
         [](FrontEndParts& f) -> ui::Form& {
             f.searchForm.open();
             return f.searchForm;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontEndParts& frontEnd = browse({game("pacman", "pacman")});
        frontEnd.settings.useCabPreviews = false;
        frontEnd.settings.pulseHighlight = true;
        // 500 ms is before the video starts at about 1000 ms, so the overlay opens first.
        rest(frontEnd, 500);
        const ui::Form& overlay = c.open(frontEnd);
        ASSERT_TRUE(overlay.active());
        // By now the video has started and the focus timer runs, yet the overlay keeps the focus.
        stepThrough({waitStep(1000)});
        EXPECT_TRUE(frontEnd.main.timkeepfocus().enabled());
        EXPECT_TRUE(overlay.active());
    }
}

} // namespace
} // namespace arv::frontend
