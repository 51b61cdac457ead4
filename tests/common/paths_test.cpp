// Joining folders and names with either separator; the added separator is the host's ("/").
#include "common/paths.h"

#include <string>

#include <gtest/gtest.h>

namespace arv {
namespace {

// A folder ending in either separator keeps it ("AppDir\\" + "x" gives "AppDir\\x"). A name
// starting with one needs none added ("a" + "\\Arvello\\"). A doubled pair collapses ("a/" + "/b"
// gives "a/b"). "/" is added only when neither side has one. An empty folder returns the name
// unchanged.
TEST(PathsTest, JoinPathPutsExactlyOneSeparatorBetween) {
    const struct {
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {"AppDir", "x", "AppDir/x"},
        {"AppDir\\", "x", "AppDir\\x"},
        {"AppDir/", "x", "AppDir/x"},
        {"a/", "/b", "a/b"},
        {"a\\", "\\b", "a\\b"},
        {"a", "\\Arvello\\", "a\\Arvello\\"},
        {"", "x", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(joinPath(c.folder, c.name), c.expected);
    }
}

// An empty path stays empty rather than becoming "/", which would name the root.
TEST(PathsTest, WithTrailingSeparatorAddsOneOnlyWhenMissing) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"AppDir", "AppDir/"},
        {"AppDir\\", "AppDir\\"},
        {"AppDir/", "AppDir/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(withTrailingSeparator(c.path), c.expected);
    }
}

// The folder part keeps its trailing separator, so folder plus name rebuild the path. Without a
// separator the folder is empty, and a path ending in one has an empty name.
TEST(PathsTest, SplitsAtTheLastSeparatorOfEitherKind) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"a\\b/c.ini", "a\\b/", "c.ini"},
        {"a/b\\c.ini", "a/b\\", "c.ini"},
        {"c.ini", "", "c.ini"},
        {"dir/", "dir/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(parentFolderOf(c.path), c.folder);
        EXPECT_EQ(fileNameOf(c.path), c.name);
    }
}

// Paths starting with either separator or a drive letter and colon come back unchanged. Anything
// else is appended to the base as it stands, without folding "..", so "../shared/roms" keeps its
// dots.
TEST(PathsTest, RelativePathsResolveAgainstTheBaseAndAbsoluteOnesStay) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"roms", "/cab/app/roms"},
        {"art/", "/cab/app/art/"},
        {"../shared/roms", "/cab/app/../shared/roms"},
        {"/srv/roms", "/srv/roms"},
        {"\\roms", "\\roms"},
        {"C:\\mame\\roms", "C:\\mame\\roms"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(resolvedAgainst("/cab/app/", c.path), c.expected);
    }
}

// Only bare names pass. "..pacman" passes because the dots begin a longer name, and an empty name
// passes too. "..", any "/" or "\\", and a drive prefix such as "C:" all fail.
TEST(PathsTest, OnlyNamesWithoutSeparatorDriveOrParentStayInTheirFolder) {
    const struct {
        const char* name;
        bool stays;
    } cases[] = {
        {"pacman", true},
        {"Super Mario World (USA)", true},
        {"..pacman", true},
        {"", true},
        {"..", false},
        {"../../outside", false},
        {"..\\..\\evilskin", false},
        {"a/b", false},
        {"\\Arvello\\", false},
        {"C:evil", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(staysInFolder(c.name), c.stays);
    }
}

} // namespace
} // namespace arv
