// Saves that cannot reach the disk: a full disk, a read-only AppDir, a file where the lists
// folder should be. Each failed save is said, once, and the exit ends with status 1. And a
// rescan on a nearly full disk keeps the old list caches whole rather than a mix of old and new.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include "tests/e2e/program_test.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The AppDir is the folder "app", a small file system of its own when the test may mount one;
// the runner's script and output stay beside it.
class SaveFailureTest : public ProgramTest {
protected:
    void TearDown() override {
        unmount();
        ProgramTest::TearDown();
    }

    bool mountSmallFileSystem() {
        makeFolder("app");
        m_mounted = ::mount("tmpfs", path("app").c_str(), "tmpfs", 0, "size=2m") == 0;
        return m_mounted;
    }

    void unmount() {
        if (m_mounted) {
            ::umount2(path("app").c_str(), MNT_DETACH);
            m_mounted = false;
            std::filesystem::remove_all(path("app"));
        }
    }

    void makeReadOnly() const {
        ASSERT_EQ(::mount("tmpfs", path("app").c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=2m"),
                  0);
    }

    // Fills the file system but for `leave` pages of 4 KiB.
    void fillLeaving(unsigned long leave) const {
        struct statvfs space {};
        ASSERT_EQ(::statvfs(path("app").c_str(), &space), 0);
        const unsigned long pages = space.f_bavail * space.f_frsize / 4096;
        ASSERT_GT(pages, leave);
        std::ofstream(path("app/filler"), std::ios::binary)
            << std::string((pages - leave) * 4096, 'x');
    }

    void writeGames() const {
        const TestAppDir appDir{.settings = "[BookKeeping]\r\nMute=-1\r\n",
                                .mameConfig =
                                    "extension=.zip\r\npath=\r\nexe=" + testChildProgram() +
                                    "\r\nfull=0\r\nkeys=0\r\noptions;;\r\n",
                                .directories = {{.name = "One", .entries = "5=MAME"},
                                                {.name = "Two", .entries = "5=MAME"},
                                                {.name = "Three", .entries = "5=MAME"},
                                                {.name = "Four", .entries = "5=MAME"}}};
        makeFolder("app/themes/Arvello");
        for (const auto& [relative, contents] : appDir.files()) {
            writeFile("app/" + relative, contents);
        }
        writeFile("app/masterlist.lst", kTwoGameMasterList);
        writeFile("app/roms/pacman.zip", "");
        writeFile("app/roms/dkong.zip", "");
    }

    ProgramResult runOnApp(const std::string& script) {
        return runProgram(programPath("Arvello"), script, Backend::Headless,
                          {"--appdir", path("app")});
    }

    std::map<std::string, std::string> listCaches() const {
        std::map<std::string, std::string> caches;
        for (const char* name : {"lists/ 0.lst", "lists/ 1.lst", "lists/ 2.lst", "lists/ 3.lst"}) {
            caches[name] = readFile(std::string("app/") + name);
        }
        return caches;
    }

private:
    bool m_mounted = false;
};

// The first start builds the caches, a game is launched (the launch log), Esc ends the program
// (the settings).
TEST_F(SaveFailureTest, EachFailedSaveIsSaidOnceAndTheExitEndsWithStatusOne) {
    const struct {
        const char* name;
        bool settingsAndLog; // whether those fail too
    } cases[] = {{"a full disk", true}, {"a read-only AppDir", true}, {"lists is a file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (name != "lists is a file" && !mountSmallFileSystem()) {
            std::cout << "skipped " << name << ": cannot mount a small file system here\n";
            continue;
        }
        writeGames();
        if (name == "a full disk") {
            fillLeaving(0);
        } else if (name == "a read-only AppDir") {
            makeReadOnly();
        } else {
            writeFile("app/lists", "a file in the way");
        }
        const ProgramResult result = runOnApp(
            "wait 1000\nkey down 17\nkey up 17\nwait 300\nkey down 27\nkey up 27\nwait 500\n");
        EXPECT_EQ(result.exitStatus, 1) << result.output;
        EXPECT_EQ(occurrences(result.output, "Arvello: Game lists not saved, the old ones stay: "),
                  1U)
            << result.output;
        const std::size_t expected = c.settingsAndLog ? 1 : 0;
        EXPECT_EQ(occurrences(result.output, "Arvello: Settings not saved: "), expected)
            << result.output;
        EXPECT_EQ(occurrences(result.output, "Arvello: Launch log not saved: "), expected)
            << result.output;
        unmount();
    }
}

// One game's ROM is gone and the disk has room for one more list: the rescan shows the new lists
// but keeps all four old caches, and says so.
TEST_F(SaveFailureTest, ARescanOnANearlyFullDiskKeepsEveryOldListCache) {
    if (!mountSmallFileSystem()) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    writeGames();
    ProgramResult result = runOnApp("wait 1000\n");
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const std::map<std::string, std::string> before = listCaches();
    ASSERT_NE(before.at("lists/ 3.lst").find("dkong"), std::string::npos);

    std::filesystem::remove(path("app/roms/dkong.zip"));
    fillLeaving(1);
    result = runOnApp(std::string("wait 1000\n") + kRescanKeys + "dump " + path("rescanned.json") +
                      "\nwait 4100\ndump " + path("later.json") + "\n");
    EXPECT_EQ(listCaches(), before);
    EXPECT_EQ(occurrences(result.output, "Arvello: Game lists not saved, the old ones stay: "), 1U)
        << result.output;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("app/lists")),
                            std::filesystem::directory_iterator()),
              4)
        << "no temporary file is left";
    const Json dump = readDump("rescanned.json");
    const Json& status = control(form(dump, "Main"), "lblStatus");
    EXPECT_EQ(status["text"].text.rfind("Game lists not saved, the old ones stay: ", 0), 0U)
        << status["text"].text;
    EXPECT_TRUE(status["visible"].flag);
    const Json later = readDump("later.json");
    EXPECT_FALSE(control(form(later, "Main"), "lblStatus")["visible"].flag)
        << "the list shows again once the failure was read";
}

} // namespace
} // namespace arv::test
