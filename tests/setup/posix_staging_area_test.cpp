// The staging folder on the real file system: the old tree hard-linked beside the install
// folder, swapped in at once, removed whole when it is not, and the root's checks.
#include "setup/posix/posix_staging_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace arv::setup {
namespace {

namespace fs = std::filesystem;

class PosixStagingAreaTest : public test::TempFolderTest {
protected:
    // The names in the root folder, the install folder and its staging folders among them.
    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path("games"))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    PosixStagingArea staging;
};

TEST_F(PosixStagingAreaTest, StagesTheOldTreeBesideItAndSwapsTheNewOneIn) {
    writeFile("games/Arvello/Arvello", "old program");
    writeFile("games/Arvello/lists/ 0.lst", "list");
    writeFile("games/Arvello/masterlist.lst", "games");
    fs::create_symlink("/nowhere", path("games/Arvello/roms"));
    std::string error;
    const std::optional<std::string> staged = staging.stage(path("games/Arvello"), {}, &error);
    ASSERT_TRUE(staged) << error;
    EXPECT_EQ(fs::path(*staged).parent_path(), fs::path(path("games")));
    EXPECT_TRUE(fs::equivalent(*staged + "/lists/ 0.lst", path("games/Arvello/lists/ 0.lst")))
        << "hard-linked, not copied";
    EXPECT_EQ(fs::read_symlink(*staged + "/roms"), "/nowhere");

    // What the extractor does: a new file where the old one was linked.
    fs::remove(*staged + "/Arvello");
    std::ofstream(*staged + "/Arvello") << "new program";
    EXPECT_EQ(readFile("games/Arvello/Arvello"), "old program") << "untouched before the swap";

    ASSERT_TRUE(staging.commit(*staged, path("games/Arvello"), &error)) << error;
    EXPECT_EQ(readFile("games/Arvello/Arvello"), "new program");
    EXPECT_EQ(readFile("games/Arvello/masterlist.lst"), "games");
    EXPECT_EQ(readFile("games/Arvello/lists/ 0.lst"), "list");
    EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"}) << "the old tree is gone";
}

TEST_F(PosixStagingAreaTest, AFreshInstallIsMovedInAndADiscardedOneLeavesNothing) {
    makeFolder("games");
    std::string error;
    std::optional<std::string> staged = staging.stage(path("games/Arvello"), {}, &error);
    ASSERT_TRUE(staged) << error;
    EXPECT_TRUE(fs::is_empty(*staged));
    EXPECT_EQ(fs::status(*staged).permissions() & fs::perms::others_read, fs::perms::others_read);
    staging.discard(*staged);
    EXPECT_TRUE(rootNames().empty());

    staged = staging.stage(path("games/Arvello"), {}, &error);
    ASSERT_TRUE(staged) << error;
    std::ofstream(*staged + "/Arvello") << "program";
    ASSERT_TRUE(staging.commit(*staged, path("games/Arvello"), &error)) << error;
    EXPECT_EQ(readFile("games/Arvello/Arvello"), "program");
    EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"});
}

TEST_F(PosixStagingAreaTest, AStopWhileStagingLeavesNoFolderAndLeftoversAreRemoved) {
    for (int file = 0; file < 5; ++file) {
        writeFile("games/Arvello/f" + std::to_string(file), "old");
    }
    int asked = 0;
    std::string error;
    EXPECT_FALSE(staging.stage(
        path("games/Arvello"), [&asked] { return ++asked == 3; }, &error));
    EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"});

    // What a killed run leaves: its staging folder, beside a folder of the user's.
    ASSERT_TRUE(staging.stage(path("games/Arvello"), {}, &error)) << error;
    makeFolder("games/.Arvello.mine");
    staging.removeLeftovers(path("games/Arvello"));
    EXPECT_EQ(rootNames(), (std::vector<std::string>{".Arvello.mine", "Arvello"}));
    EXPECT_EQ(readFile("games/Arvello/f4"), "old");
}

// Where the file system cannot exchange two folders, the old tree is renamed aside first; a
// kill before the new one follows leaves it there, and it is the install again.
TEST_F(PosixStagingAreaTest, AnOldTreeLeftAsideByAKillIsPutBack) {
    writeFile("games/.Arvello.setup-Ab12Cd.old/dirs.ini", "mine");
    writeFile("games/.Arvello.setup-Ab12Cd/Arvello", "new program");
    staging.removeLeftovers(path("games/Arvello"));
    EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"});
    EXPECT_EQ(readFile("games/Arvello/dirs.ini"), "mine");
}

TEST_F(PosixStagingAreaTest, ARootThatCannotBeWrittenIsNamed) {
    writeFile("file", "");
    struct Case {
        const char* name;
        std::string root;
        std::string said; // "" when the root can be written
    };
    std::vector<Case> cases = {
        {"missing, so made", path("new/top/"), ""},
        {"below a file", path("file/top/"),
         "Cannot create the root folder " + path("file/top/") + ": Not a directory."},
    };
    // Permissions do not hold the superuser back.
    if (::geteuid() != 0) {
        makeFolder("locked");
        fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back(
            {"read-only", path("locked/"),
             "Cannot write to the root folder " + path("locked/") + ": Permission denied."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(staging.checkWritable(c.root, &error), c.said.empty());
        EXPECT_EQ(error, c.said);
    }
    EXPECT_TRUE(fs::is_empty(path("new/top"))) << "the probe is gone";
    EXPECT_TRUE(staging.freeBytes(path("new")).value_or(0) > 0);
}

} // namespace
} // namespace arv::setup
