// `runEmu` against a real child program: the command line it runs and logs, the working
// folder, the launch sound awaited first, the browser afterwards and the music restart.
#include <gtest/gtest.h>

#include "frontend/launcher/launcher.h"
#include "frontend/media/music.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/fake_power.h"

namespace arv::test {
namespace {

class RecordingLauncher final : public ProcessLauncher {
public:
    LaunchResult runAndWait(const LaunchRequest& request) override {
        requests.push_back(request);
        return {true, 0, ""};
    }
    std::vector<LaunchRequest> requests;
};

class RunEmuTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        makeFolder("emu");
    }

    // The child records its folder and arguments in child.txt.
    void writeConfig(const std::string& emulator, const std::string& flags = "full=0\r\nkeys=1") {
        writeFile("cfgs/" + emulator + ".cfg",
                  "extension=.zip\r\npath=" + path("emu") + "\r\nexe=" + ARV_TEST_CHILD + "\r\n" +
                      flags + "\r\noptions;--write " + path("child.txt") + ";\r\n");
    }

    frontend::FrontEnd& withGame(frontend::FrontEnd& frontEnd, const std::string& romName,
                                 const std::string& emulator) {
        GameRecord record;
        record.romName = romName;
        record.description = romName;
        record.emulator = emulator;
        record.year = "1981";
        record.romPathIndex = "0";
        frontEnd.catalogue.listFor(0).append(record);
        frontEnd.catalogue.romPaths = {path("roms")};
        ui::Control& rows = frontEnd.main.rowList();
        rows.addItem(romName);
        rows.setListIndex(0);
        return frontEnd;
    }
};

TEST_F(RunEmuTest, ShellCharactersReachTheEmulatorAsPlainWords) {
    writeConfig("MAME");
    frontend::FrontEnd& frontEnd = withGame(create(), "x;touch pwned&&echo>out|$(id)", "MAME");
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.launcher.runEmu();

    const std::string commandLine = std::string(ARV_TEST_CHILD) +
                                    " x;touch pwned&&echo>out|$(id) --write " + path("child.txt") +
                                    " -keyx 27";
    EXPECT_EQ(readFile("arv_log.txt"), commandLine + "\r\n");
    EXPECT_EQ(readFile("child.txt"), path("emu") + "\nx;touch\npwned&&echo>out|$(id)\n--write\n" +
                                         path("child.txt") + "\n-keyx\n27\n");
    for (const char* stray : {"emu/pwned", "emu/out", "pwned", "out"}) {
        EXPECT_FALSE(exists(stray)) << stray;
    }
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
    EXPECT_FALSE(frontEnd.main.statusLabel().visible());
    EXPECT_TRUE(frontEnd.main.timScr().enabled());
    EXPECT_FALSE(frontEnd.main.timhigh2().enabled());
    EXPECT_FALSE(frontEnd.main.timplayBg().enabled()) << "no music while muted";
    EXPECT_EQ(display.calls(), (std::vector<std::string>{"yieldScreen", "reclaimScreen"}));
}

TEST_F(RunEmuTest, FullRomPathAndExitButton) {
    writeConfig("Snes", "full=1\r\nkeys=1");
    frontend::FrontEnd& frontEnd = withGame(create(), "game1", "Snes");
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.keys.joystickActions[2] = "Exit";
    frontEnd.launcher.runEmu();
    EXPECT_EQ(readFile("arv_log.txt"), std::string(ARV_TEST_CHILD) + " " + path("roms") +
                                           "/game1.zip --write " + path("child.txt") +
                                           " -keyx 27 -butx 4\r\n");
    EXPECT_EQ(frontEnd.catalogue.currentExtension, ".zip");
}

TEST_F(RunEmuTest, MissingConfigStillLogsTheLine) {
    frontend::FrontEnd& frontEnd = withGame(create(), "pacman", "Nowhere");
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.launcher.runEmu();
    EXPECT_EQ(readFile("arv_log.txt"), " pacman\r\n");
    EXPECT_FALSE(exists("child.txt"));
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
}

TEST_F(RunEmuTest, LaunchSoundEndsBeforeTheGameAndMusicRestartsAfter) {
    writeConfig("MAME");
    writeFile("themes/Arvello/com.mp3", std::string(250, 'c'));
    writeFile("themes/Arvello/background.mp3", std::string(5000, 'b'));
    frontend::FrontEnd& frontEnd = withGame(create(), "pacman", "MAME");
    // The music start timer runs once the browser is loaded; the start-up driver is not wanted.
    frontEnd.main.load();
    frontEnd.main.Timer1().setEnabled(false);
    mpBg.setFileName(root() + "themes/Arvello/background.mp3");
    mpBg.play();
    bool ranDuringSound = true;
    std::string statusDuringSound;
    runSteps({[&] { frontEnd.launcher.runEmu(); },
              [&] {
                  ranDuringSound = exists("child.txt");
                  statusDuringSound = frontEnd.main.statusLabel().text();
                  EXPECT_TRUE(frontEnd.browsing.launchBusy);
                  EXPECT_EQ(mpBg.fileName(), "") << "the music stops first";
                  loop.waitUntil(clock.now() + 1000);
              }});
    EXPECT_FALSE(ranDuringSound);
    EXPECT_EQ(statusDuringSound.find("Loading") != std::string::npos, true) << statusDuringSound;
    EXPECT_TRUE(exists("child.txt"));
    EXPECT_EQ(mpBg.fileName(), root() + "themes\\Arvello\\background.mp3")
        << "the music start timer ran after the game";
}

TEST_F(RunEmuTest, LaunchStyleGivesTheChildWindowStyle) {
    writeConfig("MAME");
    const struct {
        long long launchStyle;
        WindowStyle style;
    } cases[] = {
        {4, WindowStyle::NormalFocused}, {9, WindowStyle::NormalFocused}, {0, WindowStyle::Hidden}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launchStyle);
        RecordingLauncher recorder;
        ProcessRunner runner(fs, recorder, "");
        const frontend::FrontEndServices recorded{fs,   runner, desktop, loop,  screen,   joystick,
                                                  mpBg, mpFX,   mpIntro, power, keyChords};
        frontend::FrontEnd frontEnd(recorded, root());
        frontEnd.settings.ThemesDir = root() + "themes";
        frontEnd.settings.launchStyle = c.launchStyle;
        frontEnd.bookKeeping.soundMuted = true;
        withGame(frontEnd, "pacman", "MAME");
        frontEnd.launcher.runEmu();
        ASSERT_EQ(recorder.requests.size(), 1u);
        EXPECT_EQ(recorder.requests[0].style, c.style);
        EXPECT_EQ(recorder.requests[0].arguments[1], "pacman");
    }
}

TEST_F(RunEmuTest, SelectBoundToFiveNeverLaunches) {
    writeConfig("MAME");
    const struct {
        int selectKey;
        bool launches;
    } cases[] = {{53, false}, {13, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selectKey);
        frontend::FrontEnd& frontEnd = withGame(create(), "pacman", "MAME");
        frontEnd.bookKeeping.soundMuted = true;
        frontEnd.keys.selectKey = c.selectKey;
        frontEnd.main.onKeyDown(c.selectKey, 0);
        EXPECT_EQ(exists("arv_log.txt"), c.launches);
    }
}

} // namespace
} // namespace arv::test
