// `runEmu` against a real child program: the command line it runs and logs, the working
// folder, the launch sound awaited first, the browser afterwards and the music restart.
#include <filesystem>

#include <gtest/gtest.h>

#include "frontend/launcher/launcher.h"
#include "frontend/media/music.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/build_paths.h"
#include "tests/support/fake_power.h"

namespace arv::test {
namespace {

// Tests Launcher::runEmu from start to end. The RunEmuTest fixture writes an emulator cfg under
// cfgs and puts one selected game row into the catalogue and the row list, and runEmu builds a
// command line, logs it to arv_log.txt and starts the program. Most tests start the real test
// child, whose --write option records its working folder and then each argument on its own line in
// child.txt, so the quoting can be checked both in the log and in what the child got. Other tests
// swap in RecordingLauncher, which keeps each LaunchRequest and the current folder at that moment
// and reports success without starting anything. The status label, the launch-error timer,
// launchBusy and the browser timers show the state runEmu leaves behind.
class RecordingLauncher final : public ProcessLauncher {
public:
    LaunchResult runAndWait(const LaunchRequest& request) override {
        requests.push_back(request);
        // The current folder is read at the moment of the call, so it shows where runEmu moved the
        // working folder before starting the program.
        folders.push_back(std::filesystem::current_path().string());
        return {true, 0, ""};
    }
    std::vector<LaunchRequest> requests;
    std::vector<std::string> folders; // the current folder at each start
};

class RunEmuTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // Every cfg written below points its path entry at this folder, so the child's first line
        // in child.txt is expected to be this folder.
        makeFolder("emu");
    }

    // The child records its folder and arguments in child.txt.
    void writeConfig(const std::string& emulator, const std::string& flags = "full=0\r\nkeys=1") {
        // The cfg lines are joined with CRLF, and the options line makes the child write to
        // child.txt. The default flags give a bare set name (full=0) with key arguments appended
        // (keys=1).
        writeFile("cfgs/" + emulator + ".cfg",
                  "extension=.zip\r\npath=" + path("emu") + "\r\nexe=" + testChildProgram() +
                      "\r\n" + flags + "\r\noptions;--write " + path("child.txt") + ";\r\n");
    }

    void writeConfig(const std::string& emulator, const std::string& exe,
                     const std::string& options) {
        // This overload fixes full=0 and keys=0, so the command line is just the exe, the set name
        // and the given options.
        writeFile("cfgs/" + emulator + ".cfg", "extension=.zip\r\npath=" + path("emu") +
                                                   "\r\nexe=" + exe + "\r\nfull=0\r\nkeys=0\r\n" +
                                                   "options;" + options + ";\r\n");
    }

    // The browser loaded, so its timers run, without the start-up driver.
    frontend::FrontEndParts& loaded(frontend::FrontEndParts& frontEnd) {
        frontEnd.main.load();
        // Timer1 is switched off so that the start-up driver does not run while the tests move the
        // clock.
        frontEnd.main.Timer1().setEnabled(false);
        return frontEnd;
    }

    frontend::FrontEndParts& withGame(frontend::FrontEndParts& frontEnd, const std::string& romName,
                                      const std::string& emulator) {
        GameRecord record;
        record.romName = romName;
        record.description = romName;
        record.emulator = emulator;
        record.year = "1981";
        // romPathIndex "0" selects the first entry of romPaths, which the next lines set to the
        // roms folder.
        record.romPathIndex = "0";
        frontEnd.catalogue.listFor(0).append(record);
        frontEnd.catalogue.romPaths = {path("roms")};
        ui::Control& rows = frontEnd.main.rowList();
        rows.addItem(romName);
        // The one row is selected, and that selected row is what runEmu launches.
        frontEnd.browsing.selection.setRow(0);
        return frontEnd;
    }
};

TEST_F(RunEmuTest, ShellCharactersReachTheEmulatorAsOneWord) {
    writeConfig("MAME");
    // The set name holds shell separators, redirections and a command substitution.
    frontend::FrontEndParts& frontEnd = withGame(create(), "x;touch pwned&&echo>out|$(id)", "MAME");
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.launcher.runEmu();

    // In the log the set name is single-quoted as one word, and keys=1 appends the -keyx pair.
    const std::string commandLine = testChildProgram() +
                                    " 'x;touch pwned&&echo>out|$(id)' --write " +
                                    path("child.txt") + " -keyx 27";
    EXPECT_EQ(readFile("arv_log.txt"), commandLine + "\r\n");
    // The child got the set name back unchanged as a single argument, after its working folder.
    EXPECT_EQ(readFile("child.txt"), path("emu") + "\nx;touch pwned&&echo>out|$(id)\n--write\n" +
                                         path("child.txt") + "\n-keyx\n27\n");
    // No file named by the set name exists in the emulator folder or the app folder, so no shell
    // acted on the text.
    for (const char* stray : {"emu/pwned", "emu/out", "pwned", "out"}) {
        EXPECT_FALSE(exists(stray)) << stray;
    }
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
    EXPECT_FALSE(frontEnd.main.statusLabel().visible());
    EXPECT_FALSE(frontEnd.main.timLaunchError().enabled()) << "the launch went well";
    EXPECT_TRUE(frontEnd.main.timScr().enabled());
    EXPECT_FALSE(frontEnd.main.timhigh2().enabled());
    // With sound muted, the music timer stays off after the launch.
    EXPECT_FALSE(frontEnd.main.timplayBg().enabled()) << "no music while muted";
    // The screen is given up for the child and taken back after it ends, and nothing else is asked
    // of the display.
    EXPECT_EQ(display.calls(), (std::vector<std::string>{"yieldScreen", "reclaimScreen"}));
}

// The catalogue holds ROM folders as dirs.ini's reading made them: absolute.
TEST_F(RunEmuTest, RomFolderWithABlankIsOneArgument) {
    // Here full=1 makes the game argument the full ROM path, and keys=0 leaves out the key
    // arguments.
    writeConfig("Snes", "full=1\r\nkeys=0");
    frontend::FrontEndParts& frontEnd = withGame(create(), "zelda3", "Snes");
    frontEnd.catalogue.romPaths = {path("SNES Roms")};
    frontEnd.bookKeeping.soundMuted = true;
    makeFolder("elsewhere");
    // The current folder is moved elsewhere to show that the absolute ROM folder does not depend
    // on it.
    ASSERT_TRUE(fs.setCurrentDirectory(path("elsewhere")));
    frontEnd.launcher.runEmu();

    const std::string game = path("SNES Roms/zelda3.zip");
    EXPECT_EQ(readFile("arv_log.txt"),
              testChildProgram() + " '" + game + "' --write " + path("child.txt") + "\r\n");
    EXPECT_EQ(readFile("child.txt"),
              path("emu") + "\n" + game + "\n--write\n" + path("child.txt") + "\n");
}

TEST_F(RunEmuTest, RelativeFoldersAreTakenFromTheAppDirWhateverTheCurrentFolder) {
    // Each program file is made executable, since the lookup only accepts programs it can run.
    for (const char* program : {"emu/Runner", "emu/bin/runner", "games/pin/runner", "bin/onpath"}) {
        writeFile(program, "");
        std::filesystem::permissions(path(program), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    // This folder has the same relative name as the emulator folder but sits under the current
    // folder, so resolving against the current folder instead of the app folder would fail the
    // equivalence check.
    makeFolder("elsewhere/emu");
    // custom.lst lists the custom program with backslash separators, the way the row's set name
    // carries it.
    writeFile("custom.lst", "games\\pin\\runner|Pin||||Custom\r\n");
    struct Case {
        const char* name;
        const char* emulator;
        std::string romName;
        std::string config;
        const char* program;
        std::string folder;
    };
    const auto cfg = [](const std::string& folder, const std::string& exe) {
        return "extension=.zip\r\npath=" + folder + "\r\nexe=" + exe +
               "\r\nfull=0\r\nkeys=0\r\noptions;;\r\n";
    };
    // The first case's exe is runner while the file is emu/Runner, so a match is expected despite
    // the letter case. A bare name not in the folder is taken from the search path given to
    // ProcessRunner, an empty folder runs in the app folder, and a custom program runs in its own
    // folder.
    const Case cases[] = {
        {"bare exe in the relative folder", "Emu", "pacman", cfg("emu", "runner"), "emu/Runner",
         "emu"},
        {"relative exe under the folder", "Emu", "pacman", cfg("emu/", "bin/runner"),
         "emu/bin/runner", "emu"},
        {"bare exe along the search path", "Emu", "pacman", cfg("emu", "onpath"), "bin/onpath",
         "emu"},
        {"no folder runs in the AppDir", "Emu", "pacman", cfg("", "bin/onpath"), "bin/onpath", ""},
        {"custom program", "Custom", "games\\pin\\runner", "", "games/pin/runner", "games/pin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("cfgs/Emu.cfg", c.config);
        RecordingLauncher recorder;
        // The bin folder is passed as the search path for bare program names.
        ProcessRunner runner(fs, recorder, path("bin"));
        const frontend::FrontEndServices recorded = servicesWith(runner);
        frontend::FrontEnd program(recorded, root());
        frontend::FrontEndParts& frontEnd = partsOf(program);
        frontEnd.settings.ThemesDir = root() + "themes";
        frontEnd.bookKeeping.soundMuted = true;
        withGame(frontEnd, c.romName, c.emulator);
        ASSERT_TRUE(fs.setCurrentDirectory(path("elsewhere")));
        frontEnd.launcher.runEmu();
        ASSERT_EQ(recorder.requests.size(), 1u);
        // Comparing with equivalent looks at the file reached, so separators, a trailing slash or
        // letter case in the request do not matter.
        EXPECT_TRUE(std::filesystem::equivalent(recorder.requests[0].program, path(c.program)))
            << recorder.requests[0].program;
        EXPECT_TRUE(std::filesystem::equivalent(recorder.folders[0], path(c.folder)))
            << recorder.folders[0];
    }
}

// A list file or cache may carry any row; these are not started, and the status text says why.
TEST_F(RunEmuTest, RowsThatMustNotStartAreRefusedWithTheReason) {
    writeConfig("MAME");
    writeFile("games/pin/runner", "");
    std::filesystem::permissions(path("games/pin/runner"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // The listed program is quoted in custom.lst and followed by a blank line and another row, so
    // the matching has to cope with quotes and empty lines.
    writeFile("custom.lst", "\"games\\pin\\runner\"|Pin||||Custom\r\n\r\nother|Other||||Custom");
    struct Case {
        const char* name;
        const char* romName;
        const char* emulator;
        std::string status; // "" for a launch
    };
    // A custom row is allowed only when custom.lst lists it. A set name beginning with "-" is
    // refused because the program would read it as an option, and an emulator name with a parent
    // step is refused because it leaves cfgs.
    const Case cases[] = {
        {"custom row from custom.lst", "games\\pin\\runner", "Custom", ""},
        {"custom row from elsewhere", "/bin/sh", "Custom", "Not started: not listed in custom.lst"},
        {"set name read as an option", "-autoboot_script", "MAME",
         "Not started: set name begins with \"-\""},
        {"emulator outside cfgs", "pacman", "../cfgs/MAME",
         "Not started: emulator name leads out of cfgs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is removed before each case, so its existence afterwards shows whether this case
        // got as far as the launch.
        std::filesystem::remove(path("arv_log.txt"));
        RecordingLauncher recorder;
        ProcessRunner runner(fs, recorder, "");
        const frontend::FrontEndServices recorded = servicesWith(runner);
        frontend::FrontEnd program(recorded, root());
        frontend::FrontEndParts& frontEnd = partsOf(program);
        frontEnd.settings.ThemesDir = root() + "themes";
        frontEnd.bookKeeping.soundMuted = true;
        // The browser is loaded here so that the launch-error timer can run.
        withGame(loaded(frontEnd), c.romName, c.emulator);
        frontEnd.launcher.runEmu();

        // A refused row makes no request and writes no log; its reason goes to the status label,
        // and the error timer is started to clear it.
        EXPECT_EQ(recorder.requests.size(), c.status.empty() ? 1u : 0u);
        EXPECT_EQ(exists("arv_log.txt"), c.status.empty());
        const ui::Control& status = frontEnd.main.statusLabel();
        EXPECT_EQ(status.text(), c.status);
        EXPECT_EQ(status.visible(), !c.status.empty());
        EXPECT_EQ(frontEnd.main.timLaunchError().enabled(), !c.status.empty());
        EXPECT_FALSE(frontEnd.browsing.launchBusy);
        EXPECT_TRUE(frontEnd.main.timScr().enabled());
    }
}

TEST_F(RunEmuTest, EmulatorNameOutsideCfgsIsToldOnce) {
    // The emulator name uses backslash parent steps, and the session has no cfg for it.
    frontend::FrontEndParts& frontEnd = withGame(loaded(create()), "pacman", "..\\..\\evil");
    frontEnd.bookKeeping.soundMuted = true;
    testing::internal::CaptureStderr();
    frontEnd.launcher.runEmu();
    // runEmu is called twice, and the refusal is still expected only once among the desktop
    // messages, while the same text is written to the error output.
    frontEnd.launcher.runEmu();
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string message =
        "Refused emulator name \"..\\..\\evil\": it leads out of its folder";
    EXPECT_EQ(desktop.messages(), std::vector<std::string>{message});
    EXPECT_NE(errors.find(message), std::string::npos) << errors;
}

TEST_F(RunEmuTest, FailedLaunchIsShownForFourSecondsAndLogged) {
    // emu/data is a plain file without execute permission.
    writeFile("emu/data", "plain data\n");
    struct Case {
        const char* name;
        std::string exe;
        std::string options;
        std::string failure;
    };
    const std::string child = testChildProgram();
    // The three failures are a program that cannot be found, a file that cannot be run, and a
    // child that starts but ends at once with status 3.
    const Case cases[] = {
        {"not installed", "nosuchemu", "-x", "Could not start nosuchemu: not found"},
        {"not executable", "data", "-x", "Could not start data: not executable"},
        {"error at once", child, "--exit 3", child + " ended with an error (status 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig("Emu", c.exe, c.options);
        frontend::FrontEndParts& frontEnd = withGame(loaded(create()), "pacman", "Emu");
        frontEnd.bookKeeping.soundMuted = true;
        frontEnd.launcher.runEmu();

        EXPECT_EQ(readFile("arv_log.txt"),
                  c.exe + " pacman " + c.options + "\r\n" + c.failure + "\r\n");
        const ui::Control& status = frontEnd.main.statusLabel();
        EXPECT_EQ(status.text(), c.failure);
        EXPECT_TRUE(status.visible());
        EXPECT_FALSE(frontEnd.browsing.launchBusy);
        // After 3990 ms the failure still shows, and 20 ms later, past the four seconds, the label
        // is empty and hidden and the timer is off.
        runFor(3990);
        EXPECT_EQ(status.text(), c.failure);
        EXPECT_TRUE(status.visible());
        runFor(20);
        EXPECT_EQ(status.text(), "") << "the label shows what it showed before";
        EXPECT_FALSE(status.visible());
        EXPECT_FALSE(frontEnd.main.timLaunchError().enabled());
    }
}

// The failure shows at 0 ms, the label is changed at 1000 ms, and the check at 4100 ms lies past
// the four-second mark.
TEST_F(RunEmuTest, LaterStatusTextOutlivesTheLaunchFailure) {
    writeConfig("Emu", "nosuchemu", "");
    frontend::FrontEndParts& frontEnd = withGame(loaded(create()), "pacman", "Emu");
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.launcher.runEmu();
    ui::Control& status = frontEnd.main.statusLabel();
    runFor(1000);
    status.setText("Sound ON");
    runFor(3100);
    // When the timer runs out, the label keeps the later text instead of being cleared.
    EXPECT_EQ(status.text(), "Sound ON");
    EXPECT_TRUE(status.visible());
}

TEST_F(RunEmuTest, FullRomPathAndExitButton) {
    writeConfig("Snes", "full=1\r\nkeys=1");
    frontend::FrontEndParts& frontEnd = withGame(create(), "game1", "Snes");
    frontEnd.bookKeeping.soundMuted = true;
    // Binding Exit to joystick action slot 2 is expected to append a -butx argument after the
    // -keyx pair.
    frontEnd.keys.joystickActions[2] = "Exit";
    frontEnd.launcher.runEmu();
    EXPECT_EQ(readFile("arv_log.txt"), testChildProgram() + " " + path("roms") +
                                           "/game1.zip --write " + path("child.txt") +
                                           " -keyx 27 -butx 4\r\n");
    // The extension read from the cfg is kept as the catalogue's current extension.
    EXPECT_EQ(frontEnd.catalogue.currentExtension, ".zip");
}

TEST_F(RunEmuTest, MissingConfigStillLogsTheLine) {
    frontend::FrontEndParts& frontEnd = withGame(create(), "pacman", "Nowhere");
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.launcher.runEmu();
    // Without a cfg the exe is empty, so the log line begins with a blank before the set name and
    // the failure names an empty program; the line is still logged.
    EXPECT_EQ(readFile("arv_log.txt"), " pacman\r\nCould not start : not found\r\n");
    EXPECT_FALSE(exists("child.txt"));
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
}

TEST_F(RunEmuTest, LaunchSoundEndsBeforeTheGameAndMusicRestartsAfter) {
    writeConfig("MAME");
    // The launch sound is 250 bytes and has to finish before the child is started.
    writeFile("themes/Arvello/com.mp3", std::string(250, 'c'));
    writeFile("themes/Arvello/background.mp3", std::string(5000, 'b'));
    frontend::FrontEndParts& frontEnd = withGame(create(), "pacman", "MAME");
    // The music start timer runs once the browser is loaded; the start-up driver is not wanted.
    frontEnd.main.load();
    frontEnd.main.Timer1().setEnabled(false);
    mpBg.setFileName(root() + "themes/Arvello/background.mp3");
    mpBg.play();
    // It starts as true, so if the second step never ran, the check after runSteps fails.
    bool ranDuringSound = true;
    std::string statusDuringSound;
    runSteps({[&] { frontEnd.launcher.runEmu(); },
              [&] {
                  ranDuringSound = exists("child.txt");
                  statusDuringSound = frontEnd.main.statusLabel().text();
                  EXPECT_TRUE(frontEnd.browsing.launchBusy);
                  // The background music is stopped as soon as the launch starts, before the
                  // launch sound.
                  EXPECT_EQ(mpBg.fileName(), "") << "the music stops first";
                  loop.waitUntil(clock.now() + 1000);
              }});
    EXPECT_FALSE(ranDuringSound);
    EXPECT_EQ(statusDuringSound.find("Loading") != std::string::npos, true) << statusDuringSound;
    EXPECT_TRUE(exists("child.txt"));
    // The music comes back through the music start timer once the child has ended, with a
    // backslash path.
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
        const frontend::FrontEndServices recorded = servicesWith(runner);
        frontend::FrontEnd program(recorded, root());
        frontend::FrontEndParts& frontEnd = partsOf(program);
        frontEnd.settings.ThemesDir = root() + "themes";
        frontEnd.settings.launchStyle = c.launchStyle;
        frontEnd.bookKeeping.soundMuted = true;
        withGame(frontEnd, "pacman", "MAME");
        frontEnd.launcher.runEmu();
        ASSERT_EQ(recorder.requests.size(), 1u);
        EXPECT_EQ(recorder.requests[0].style, c.style);
        // The set name is the second argument in the request.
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
        frontend::FrontEndParts& frontEnd = withGame(create(), "pacman", "MAME");
        frontEnd.bookKeeping.soundMuted = true;
        frontEnd.keys.selectKey = c.selectKey;
        frontEnd.main.onKeyDown(c.selectKey, 0);
        // The log exists only when runEmu reached the launch, so it shows whether the key press
        // launched.
        EXPECT_EQ(exists("arv_log.txt"), c.launches);
    }
}

} // namespace
} // namespace arv::test
