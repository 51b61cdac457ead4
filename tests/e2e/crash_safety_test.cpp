// The front end and the list generator killed at random moments while they write: every file
// either program writes is afterwards its old or its new file, whole, and the temporary files
// the kills leave are gone once a run completes. Setup killed during a reinstall leaves the
// old install or the new one, whole. ARV_CRASH_KILLS sets the kills per program.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/e2e/setup_release.h"

// The spawned children get the test's own environment, so a variable the test unsets or sets
// reaches them as well.
extern char** environ;

namespace arv::test {
namespace {

namespace stdfs = std::filesystem;

// Starts the program `arguments` names first, its output dropped; its process id, or -1.
pid_t startQuietly(std::vector<std::string> arguments) {
    // The pointers point into the by-value copy of the arguments, which lives until posix_spawn
    // has returned.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output is opened on /dev/null first, then standard error is duplicated onto it. In
    // the other order, error output would stay on the test's terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    // argv[0] is used as a path, with no PATH search. On a spawn failure, child keeps -1.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}
using Clock = std::chrono::steady_clock;
// Contents by path relative to the AppDir.
using Snapshot = std::map<std::string, std::string>;

// This count is used when ARV_CRASH_KILLS is unset, zero, negative or not a number, since atoi
// gives 0 for text it cannot read.
constexpr int kDefaultKills = 20;
// The front end's master list holds this many games. The list generator gets five times as many,
// split across two dat files.
constexpr int kGames = 3000;
// Game n falls in category "Kind" followed by n % 8. Together with All Games this makes nine
// directories, numbered 0 to 8, so "lists/ 8.lst" is the list of Kind7.
constexpr int kCategories = 8;
// Tab opens the menu, two Downs reach "Rescan For Roms", Ctrl chooses it; Esc then ends the
// front end, which saves its settings.
constexpr const char* kRescanAndExit = "wait 1000\nkey down 9\nkey up 9\nwait 100\n"
                                       "key down 40\nkey up 40\nkey down 40\nkey up 40\n"
                                       "key down 17\nkey up 17\nwait 500\n"
                                       "key down 40\nkey up 40\nwait 100\n"
                                       "key down 27\nkey up 27\nwait 100\n";

// For example, ARV_CRASH_KILLS=5 gives 5 kills for each program, and ARV_CRASH_KILLS=abc gives the
// default of 20.
int killsPerProgram() {
    const char* text = std::getenv("ARV_CRASH_KILLS");
    const int kills = text != nullptr ? std::atoi(text) : 0;
    return kills > 0 ? kills : kDefaultKills;
}

// The names the atomic writes give their temporary files.
bool isTemporary(const std::string& relative) {
    // regex_match must match the whole file name: a leading dot, a name, a dot, two digit runs
    // joined by a hyphen, then .tmp. For example, ".arvello.ini.12-3.tmp" matches and
    // "arvello.ini" does not.
    static const std::regex pattern(R"(\..+\.[0-9]+-[0-9]+\.tmp)");
    return std::regex_match(stdfs::path(relative).filename().string(), pattern);
}

// For example, game 13 gives Kind5.
std::string category(int index) {
    return "Kind" + std::to_string(index % kCategories);
}

// These counters are reported once all kills are done. temporariesLeft is summed over checks, so a
// temporary file that survives several kills is counted once per kill.
struct Figures {
    int kills = 0;
    int filesChecked = 0;
    int killsAfterAWrite = 0; // kills that found at least one file already new
    int temporariesLeft = 0;
};

class CrashSafetyTest : public ProgramTest {
protected:
    // Every file below the AppDir except those whose paths begin with one of `inputs`.
    Snapshot snapshot() const {
        Snapshot files;
        for (const auto& entry : stdfs::recursive_directory_iterator(root())) {
            const std::string relative = stdfs::relative(entry.path(), root()).generic_string();
            // Folders are skipped, and so are the inputs, which no program writes. readFile takes
            // the path relative to the AppDir.
            if (!entry.is_regular_file() || isInput(relative)) {
                continue;
            }
            files[relative] = readFile(relative);
        }
        return files;
    }

    // Puts the files of `old` back and removes the others, leaving the temporary files for
    // the next run to clear.
    void restore(const Snapshot& old) const {
        // Files the old state lacks are deleted, except temporary files. Those stay so that the
        // next run has to clear them, which the final run of killAtRandom then checks.
        for (const auto& [relative, contents] : snapshot()) {
            if (!old.contains(relative) && !isTemporary(relative)) {
                stdfs::remove(path(relative));
            }
        }
        for (const auto& [relative, contents] : old) {
            // Every old file is written back, even an unchanged one, so a half-written file from
            // the last kill cannot survive.
            writeFile(relative, contents);
        }
    }

    pid_t start() const {
        std::vector<std::string> arguments = {m_program,  "--appdir",         root(),
                                              "--script", path("script.txt"), "--headless"};
        // The shared options come first and the program's own arguments after them.
        arguments.insert(arguments.end(), m_arguments.begin(), m_arguments.end());
        return startQuietly(std::move(arguments));
    }

    // waitpid is retried while a signal interrupts it. The result is the exit code, or -1 when the
    // child ended on a signal, as a SIGKILLed one does.
    static int waitFor(pid_t child) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the program to its end once from the old files for the new ones, then kills it at
    // random moments of a run as long, each time from the old files, and checks every file.
    void killAtRandom(const char* name, int status, const std::vector<std::string>& written) {
        writeFile("script.txt", m_script);
        const Snapshot old = snapshot();
        const auto started = Clock::now();
        const pid_t reference = start();
        ASSERT_GT(reference, 0);
        // The reference run must end with the expected status. Its length is the base for every
        // kill moment drawn below.
        ASSERT_EQ(waitFor(reference), status);
        const auto runTime = Clock::now() - started;
        const Snapshot fresh = snapshot();
        // Each named file must exist after the reference run and differ from its old contents,
        // with a missing old file counted as empty. A file that does not change could never show a
        // half-written state.
        for (const std::string& relative : written) {
            ASSERT_TRUE(fresh.contains(relative)) << relative;
            ASSERT_NE(old.contains(relative) ? old.at(relative) : "", fresh.at(relative))
                << relative << " must change for the kills to show anything";
        }

        const unsigned seed = std::random_device{}();
        // A failure names the seed that drew its kill moments.
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Half the kills fall anywhere in the run, half in its last quarter, where the writes are.
        const long long whole =
            std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
        std::uniform_int_distribution<long long> anywhere(0, whole);
        // The late range runs from three quarters to eleven tenths of the reference run. For a run
        // of 2,000,000 µs that is 1,500,000 to 2,200,000 µs. Moments past the end may hit a child
        // that has already finished, which must still leave whole files.
        std::uniform_int_distribution<long long> late(whole * 3 / 4, whole * 11 / 10);
        Figures figures;
        for (int kill = 0; kill < killsPerProgram(); ++kill) {
            restore(old);
            const pid_t child = start();
            ASSERT_GT(child, 0);
            // Even-numbered kills draw from the whole run, odd-numbered ones from the late range.
            const long long moment = kill % 2 == 0 ? anywhere(random) : late(random);
            std::this_thread::sleep_for(std::chrono::microseconds(moment));
            ::kill(child, SIGKILL);
            waitFor(child);
            ++figures.kills;
            checkOldOrNew(old, fresh, figures);
            // The loop stops at the first failing kill, so one fault does not repeat through every
            // kill that follows.
            if (HasFailure()) {
                return;
            }
        }

        restore(old);
        // The final run starts from the old files plus whatever temporaries the kills left. It
        // must end with exactly the reference run's files, so every temporary file has to be gone.
        ASSERT_EQ(waitFor(start()), status);
        std::vector<std::string> leftOver;
        for (const auto& [relative, contents] : snapshot()) {
            if (!fresh.contains(relative) || fresh.at(relative) != contents) {
                leftOver.push_back(relative);
            }
        }
        EXPECT_EQ(leftOver, std::vector<std::string>{})
            << "a run after the kills leaves the new files and no temporary file";
        std::cout << "[ crash    ] " << name << ": " << figures.kills << " kills, "
                  << figures.filesChecked << " files checked, " << figures.killsAfterAWrite
                  << " kills after a file was replaced, " << figures.temporariesLeft
                  << " temporary files left by kills\n";
    }

    // The paths compared are the union of old, fresh and now. Temporary files are counted but not
    // compared. A missing file is allowed only if old or fresh lacked it. A present file must
    // equal one of the two versions byte for byte. A kill counts as after a write when any file
    // matches the new version and not the old one.
    void checkOldOrNew(const Snapshot& old, const Snapshot& fresh, Figures& figures) const {
        const Snapshot now = snapshot();
        std::map<std::string, int> paths;
        for (const Snapshot* files : {&old, &fresh, &now}) {
            for (const auto& [relative, contents] : *files) {
                ++paths[relative];
            }
        }
        bool anyNew = false;
        for (const auto& [relative, count] : paths) {
            if (isTemporary(relative)) {
                ++figures.temporariesLeft;
                continue;
            }
            ++figures.filesChecked;
            const auto found = now.find(relative);
            if (found == now.end()) {
                EXPECT_TRUE(!old.contains(relative) || !fresh.contains(relative))
                    << relative << " is gone";
                continue;
            }
            const bool isOld = old.contains(relative) && old.at(relative) == found->second;
            const bool isNew = fresh.contains(relative) && fresh.at(relative) == found->second;
            EXPECT_TRUE(isOld || isNew)
                << relative << " is neither the old nor the new file, after kill " << figures.kills
                << ": " << found->second.size() << " bytes";
            anyNew = anyNew || (isNew && !isOld);
        }
        figures.killsAfterAWrite += anyNew ? 1 : 0;
    }

    bool isInput(const std::string& relative) const {
        for (const std::string& input : m_inputs) {
            // Matching is by prefix, so "roms/" leaves out everything below roms and "script.txt"
            // leaves out that one file.
            if (relative.starts_with(input)) {
                return true;
            }
        }
        return false;
    }

    // Each test sets these four fields before calling killAtRandom.
    std::string m_program;
    std::vector<std::string> m_arguments;
    std::string m_script;
    std::vector<std::string> m_inputs;
};

TEST_F(CrashSafetyTest, FrontEndKilledWhileSavingSettingsAndCachesLeavesWholeFiles) {
    // The saved position is directory 0, row 0. All Games selects by the "5=MAME" entry, and each
    // category directory by "6=" followed by its category.
    TestAppDir appDir{.settings = "[Arvello]\r\nxres=1024\r\nyres=768\r\n"
                                  "[BookKeeping]\r\ntempLi=0\r\ntempdr=0\r\n",
                      .roms = path("roms"),
                      .directories = {{.name = "All Games", .entries = "5=MAME"}}};
    // Each master-list row is pipe-separated and ends in CRLF. Every game also gets an empty zip
    // under roms, so the rescan finds all 3000 of them.
    std::string masterList;
    for (int game = 0; game < kGames; ++game) {
        const std::string name = "g" + std::to_string(game);
        masterList += name + "|Game " + std::to_string(game) + "|1981|Maker|" + name + "|MAME|" +
                      category(game) + "|0.30||good|raster|joy4way||\r\n";
        writeFile("roms/" + name + ".zip", "");
    }
    for (int kind = 0; kind < kCategories; ++kind) {
        appDir.directories.push_back({.name = category(kind), .entries = "6=" + category(kind)});
    }
    // Each of the nine directories gets a cached one-row list named Old, so the rescan changes
    // every list it writes.
    for (std::size_t index = 0; index < appDir.directories.size(); ++index) {
        appDir.lists.push_back(listRow("old", "Old"));
    }
    writeAppDir(appDir);
    writeFile("masterlist.lst", masterList);
    writeFile("custom.lst", "");
    m_program = programPath("Arvello");
    m_script = kRescanAndExit;
    // The roms, the themes and the script are inputs and are left out of every snapshot.
    m_inputs = {"roms/", "themes/", "script.txt"};
    // The files that must change are the settings, All Games (list 0) and the last category (list
    // 8).
    killAtRandom("Arvello", 0, {"arvello.ini", "lists/ 0.lst", "lists/ 8.lst"});
}

TEST_F(CrashSafetyTest, ListGeneratorKilledWhileWritingItsListsLeavesWholeFiles) {
    m_program = installTabulon();
    std::string first = "clrmamepro (\r\n\tname First\r\n)\r\n\r\n";
    std::string second = "clrmamepro (\r\n\tname Second\r\n)\r\n\r\n";
    // Even-numbered games go to the first dat and odd-numbered ones to the second, 7,500 each.
    for (int game = 0; game < kGames * 5; ++game) {
        std::string& list = game % 2 == 0 ? first : second;
        list += "game (\r\n\tname g" + std::to_string(game) + "\r\n\tdescription Game " +
                std::to_string(game) + "\r\n\tyear 1981\r\n\tmanufacturer Maker\r\n)\r\n\r\n";
    }
    writeFile("list generator/dats/first.dat", first);
    writeFile("list generator/dats/second.dat", second);
    // Only the second dat has a category file. Firstcatver.ini does not exist yet, and the run is
    // expected to write it.
    writeFile("list generator/catvers/Secondcatver.ini", "[Category]\r\ng1=Maze\r\n");
    writeFile("masterlist.lst", listRow("old", "Old"));
    m_arguments = {"-s"};
    m_script = "wait 100\n";
    // The prefix "list generator/Tabulon" leaves out the installed program, so only the files it
    // writes are compared.
    m_inputs = {"list generator/Tabulon", "list generator/dats/", "script.txt"};
    // Without a MAME configured the list is made from the list files alone (status 3).
    killAtRandom("Tabulon", 3, {"masterlist.lst", "list generator/catvers/Firstcatver.ini"});
}

// Setup reinstalling over an install the user has used, killed with SIGKILL and with SIGTERM
// at increasing delays over a whole run: after each kill the install folder is the old one or
// the new one, file for file, and after SIGTERM no staging folder is left beside it.
class SetupCrashTest : public ProgramTest {
protected:
    // Every file below the install folder, with its permissions and contents.
    Snapshot installed() const {
        // Each entry is recorded as its permission bits, a colon, then its contents, or "folder".
        // A change of mode, of contents or of tree shape therefore makes the snapshots differ.
        Snapshot files;
        for (const auto& entry : stdfs::recursive_directory_iterator(path("games/Arvello"))) {
            const std::string relative =
                stdfs::relative(entry.path(), path("games/Arvello")).generic_string();
            // symlink_status reads a link's own mode rather than that of its target.
            const auto mode = static_cast<unsigned>(entry.symlink_status().permissions());
            files[relative] =
                std::to_string(mode) + ":" +
                (entry.is_regular_file() ? readFile("games/Arvello/" + relative) : "folder");
        }
        return files;
    }

    // The staging folders in the root.
    int stagingFolders() const {
        int found = 0;
        for (const auto& entry : stdfs::directory_iterator(path("games"))) {
            found += entry.path().filename().string().starts_with(".Arvello.setup-") ? 1 : 0;
        }
        return found;
    }

    void removeStagingFolders() const {
        for (const auto& entry : stdfs::directory_iterator(path("games"))) {
            if (entry.path().filename().string().starts_with(".Arvello.setup-")) {
                stdfs::remove_all(entry.path());
            }
        }
    }

    // Puts the old install back from its copy.
    void restoreOld() const {
        stdfs::remove_all(path("games/Arvello"));
        // copy_symlinks copies links as links, so the restored tree matches the old snapshot.
        stdfs::copy(path("old-install"), path("games/Arvello"),
                    stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks);
    }

    pid_t startSetup() const {
        // Setup takes the release folder as its AppDir. The script names where to install.
        std::vector<std::string> arguments = {programPath("Setup"), "--appdir",
                                              path("release"),      "--script",
                                              path("script.txt"),   "--headless"};
        return startQuietly(std::move(arguments));
    }

    static int waitForSetup(pid_t child) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

std::vector<ReleaseFile> releaseFiles(const std::string& version, int files) {
    std::vector<ReleaseFile> release = {
        {"Arvello", version + std::string(1024 * 1024, 'p'), 0100755},
        {"dirs.ini", version + " dirs"},
        {"arvello.ini", version + " settings"},
        {"cfgs/MAME.cfg", version + " mame"},
    };
    for (int file = 0; file < files; ++file) {
        std::string contents = version;
        for (int line = 0; line < 400; ++line) {
            contents += " line " + std::to_string(line * 7919 + file) + "\n";
        }
        release.push_back({"themes/Arvello/f" + std::to_string(file) + ".txt", contents});
    }
    return release;
}

TEST_F(SetupCrashTest, SetupKilledDuringAReinstallLeavesTheOldInstallOrTheNewOneWhole) {
    setTimeLimit(std::chrono::minutes(5));
    // The first, uninterrupted install lays down the old release and must succeed.
    writeRelease(path("release"), releaseFiles("old", 200));
    writeFile("script.txt", installScript(path("games")));
    ASSERT_EQ(waitForSetup(startSetup()), 0);
    // The user's own files: an edited setting, made lists, a rom.
    writeFile("games/Arvello/dirs.ini", "my dirs");
    writeFile("games/Arvello/masterlist.lst", "my games");
    writeFile("games/Arvello/lists/ 0.lst", "my list");
    writeFile("games/Arvello/roms/pong.zip", "my rom");
    stdfs::copy(path("games/Arvello"), path("old-install"), stdfs::copy_options::recursive);
    const Snapshot old = installed();

    writeRelease(path("release"), releaseFiles("new", 200));
    const auto started = Clock::now();
    ASSERT_EQ(waitForSetup(startSetup()), 0);
    const auto runTime = Clock::now() - started;
    const Snapshot fresh = installed();
    ASSERT_EQ(stagingFolders(), 0);
    ASSERT_NE(old, fresh);
    // The user's edited dirs.ini survives the reinstall, and the new release's copy goes beside it
    // as dirs.ini.new.
    ASSERT_EQ(fresh.at("dirs.ini"), old.at("dirs.ini")) << "the user's setting is kept";
    ASSERT_TRUE(fresh.contains("dirs.ini.new"));
    ASSERT_EQ(fresh.at("roms/pong.zip"), old.at("roms/pong.zip"));

    Figures figures;
    int oldAfterKill = 0;
    int newAfterKill = 0;
    const long long whole = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    const int steps = killsPerProgram();
    // Each step kills once with SIGKILL and once with SIGTERM at the same delay.
    for (int step = 0; step < steps; ++step) {
        for (const int signal : {SIGKILL, SIGTERM}) {
            SCOPED_TRACE(std::string(signal == SIGKILL ? "SIGKILL" : "SIGTERM") + " at step " +
                         std::to_string(step));
            restoreOld();
            // Staging folders are cleared only before a SIGTERM run. Those present then were left
            // by the preceding SIGKILL, so they are counted first.
            if (signal == SIGTERM) {
                // Left by an earlier SIGKILL, which the next run clears.
                figures.temporariesLeft += stagingFolders();
                removeStagingFolders();
            }
            const pid_t child = startSetup();
            ASSERT_GT(child, 0);
            // The delay grows linearly with the step: whole*11/10*step/steps µs. With 20 steps and
            // a 1,000,000 µs run, step 10 waits 550,000 µs, and step 0 kills at once.
            std::this_thread::sleep_for(std::chrono::microseconds(whole * 11 / 10 * step / steps));
            ::kill(child, signal);
            waitForSetup(child);
            ++figures.kills;
            const Snapshot now = installed();
            figures.filesChecked += static_cast<int>(now.size());
            // Both comparisons take the whole tree, permissions included.
            const bool isOld = now == old;
            const bool isNew = now == fresh;
            EXPECT_TRUE(isOld || isNew) << "the install folder is neither the old nor the new one";
            oldAfterKill += isOld ? 1 : 0;
            newAfterKill += isNew && !isOld ? 1 : 0;
            if (signal == SIGTERM) {
                EXPECT_EQ(stagingFolders(), 0) << "a staging folder is left after SIGTERM";
            }
            if (HasFailure()) {
                return;
            }
        }
    }
    restoreOld();
    ASSERT_EQ(waitForSetup(startSetup()), 0);
    EXPECT_EQ(installed(), fresh);
    EXPECT_EQ(stagingFolders(), 0) << "a complete run removes what killed runs left";
    // Both outcomes must appear at least once, which shows the kills fell on both sides of the
    // moment the old install is replaced.
    EXPECT_GT(oldAfterKill, 0);
    EXPECT_GT(newAfterKill, 0);
    std::cout << "[ crash    ] Setup: " << figures.kills << " kills (half SIGKILL, half SIGTERM), "
              << figures.filesChecked << " files checked, " << oldAfterKill
              << " found the old install, " << newAfterKill << " the new one, "
              << figures.temporariesLeft << " staging folders left by SIGKILL; a whole run takes "
              << whole / 1000 << " ms\n";
}

} // namespace
} // namespace arv::test
