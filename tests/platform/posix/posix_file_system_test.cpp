// The POSIX file-system seam on a real folder holding mixed-case names.
#include "platform/posix/posix_file_system.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_status_scope.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

namespace stdfs = std::filesystem;
using Names = std::vector<std::string>;

// The fixture builds a real folder with mixed-case names. Dup holds two files whose names differ
// only in case, which a case-ignoring lookup must still tell apart.
class PosixFileSystemTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // "[skin]\r\n" is 8 bytes, the size a later stamp check expects.
        writeFile("AppDir/themes/Arvello/skin.ini", "[skin]\r\n");
        makeFolder("AppDir/lists");
        writeFile("Dup/README.txt", "upper");
        writeFile("Dup/readme.TXT", "lower");
    }

    // Every path under the root, to show that a step left nothing behind. A link is listed as
    // itself, not as the file it leads to.
    std::set<std::string> allEntries() const {
        // The recursive iterator does not enter linked folders, and it lists links as themselves.
        // Relative paths make the sets from before and after a step comparable.
        std::set<std::string> entries;
        for (const auto& entry : stdfs::recursive_directory_iterator(root())) {
            entries.insert(entry.path().lexically_relative(root()).string());
        }
        return entries;
    }

    static stdfs::perms permissionsOf(const std::string& path) {
        // Masking keeps only the permission bits, so comparisons against values such as 0750
        // ignore file-type bits.
        return stdfs::status(path).permissions() & stdfs::perms::mask;
    }

    // One seam serves a whole test, so the listings it caches carry from step to step. Some tests
    // call invalidateCache for that reason.
    PosixFileSystem m_files;
};

// Backslashes become slashes and doubled separators collapse, but a trailing separator is kept.
// Existing components take their case on disk. From a missing component (NewSkin, Missing) on, the
// rest stays as given, even THEMES after "..". A "." or ".." between existing components is kept
// as written, while the names after it are still matched, so "../Lists" becomes "../lists". In
// Dup, an exact-case match wins over the other spelling.
TEST_F(PosixFileSystemTest, ResolveMatchesExistingComponentsWithoutCase) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"APPDIR\\Themes\\arvello\\skin.INI", "AppDir/themes/Arvello/skin.ini"},
        {"appdir//themes\\\\ARVELLO/", "AppDir/themes/Arvello/"},
        {"APPDIR/Themes/NewSkin/Sub/FILE.ini", "AppDir/themes/NewSkin/Sub/FILE.ini"},
        {"appdir/Missing/../THEMES", "AppDir/Missing/../THEMES"},
        {"appdir/./THEMES/../Lists", "AppDir/./themes/../lists"},
        {"dup/readme.txt", "Dup/README.txt"},
        {"DUP/readme.TXT", "Dup/readme.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(m_files.resolve(root() + c.given), root() + c.expected);
    }

    std::string backslashed = root() + "appdir\\LISTS\\";
    // Even the root's own separators are turned into backslashes, and the whole path still
    // resolves.
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(m_files.resolve(backslashed), root() + "AppDir/lists/");
    // An extra leading slash in front of the root collapses like any doubled separator.
    EXPECT_EQ(m_files.resolve("/" + root() + "APPDIR"), root() + "AppDir");
}

TEST_F(PosixFileSystemTest, WritesThroughTheSeamAreSeenByLaterLookups) {
    // Both lookups read AppDir's listing before anything is written into it.
    EXPECT_EQ(m_files.resolve(root() + "appdir/NEW.txt"), root() + "AppDir/NEW.txt");
    EXPECT_EQ(m_files.listFiles(root() + "appdir"), Names{});

    ASSERT_TRUE(m_files.writeFileAtomic(root() + "AppDir/new.TXT", "x"));
    // NEW.txt now resolves to new.TXT, the spelling the write used.
    EXPECT_EQ(m_files.resolve(root() + "appdir/NEW.txt"), root() + "AppDir/new.TXT");
    ASSERT_TRUE(m_files.copyFile(root() + "appdir/new.txt", root() + "APPDIR/Copy.txt"));
    // Listings are sorted without regard to case, so Copy.txt comes before new.TXT.
    EXPECT_EQ(m_files.listFiles(root() + "appdir"), (Names{"Copy.txt", "new.TXT"}));
    ASSERT_TRUE(m_files.removeFile(root() + "appdir/NEW.TXT"));
    EXPECT_EQ(m_files.listFiles(root() + "appdir"), Names{"Copy.txt"});
    ASSERT_TRUE(m_files.createDirectory(root() + "appdir/Cache"));
    EXPECT_EQ(m_files.listDirectories(root() + "APPDIR"), (Names{"Cache", "lists", "themes"}));
}

TEST_F(PosixFileSystemTest, InvalidateCacheShowsFilesWrittenByOthers) {
    // This first lookup caches AppDir without Outside.txt. The file is then written outside the
    // seam, and invalidateCache is what makes the next lookup see it.
    EXPECT_EQ(m_files.resolve(root() + "appdir/outside.TXT"), root() + "AppDir/outside.TXT");
    writeFile("AppDir/Outside.txt", "x");
    m_files.invalidateCache();
    EXPECT_EQ(m_files.resolve(root() + "appdir/outside.TXT"), root() + "AppDir/Outside.txt");
    EXPECT_EQ(m_files.listFiles(root() + "AppDir"), Names{"Outside.txt"});
}

TEST_F(PosixFileSystemTest, AtomicWriteReplacesTheFileKeepingItsNameAndPermissions) {
    // The length 7 is given explicitly so the embedded NUL does not end the string. The bytes also
    // include 0xFF and CRLF.
    const std::string bytes("new\0\xFF\r\n", 7);
    stdfs::permissions(path("AppDir/themes/Arvello/skin.ini"), static_cast<stdfs::perms>(0750));

    std::string error;
    // Writing through an all-capitals spelling replaces the existing mixed-case file rather than
    // adding a new name, and the 0750 permissions set above survive the replacement.
    ASSERT_TRUE(m_files.writeFileAtomic(root() + "APPDIR/THEMES/ARVELLO/SKIN.INI", bytes, &error))
        << error;
    EXPECT_EQ(readFile("AppDir/themes/Arvello/skin.ini"), bytes);
    EXPECT_EQ(m_files.readFile(root() + "appdir/themes/arvello/skin.ini"), bytes);
    EXPECT_EQ(permissionsOf(path("AppDir/themes/Arvello/skin.ini")),
              static_cast<stdfs::perms>(0750));
    // Only the target is left in its folder: no temporary file, no second spelling.
    EXPECT_EQ(std::distance(stdfs::directory_iterator(path("AppDir/themes/Arvello")),
                            stdfs::directory_iterator()),
              1);
}

// The entry sets from before and after must be equal. This shows that neither the temporary file
// nor a created folder remains after the failure.
TEST_F(PosixFileSystemTest, FailedWriteReportsWhyAndLeavesNothingBehind) {
    // A missing folder fails on the temporary file; a folder as target fails on the rename.
    const char* targets[] = {"Missing/file.txt", "AppDir/themes"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        const auto before = allEntries();
        std::string error;
        EXPECT_FALSE(m_files.writeFileAtomic(root() + target, "x", &error));
        // A failed write must fill in the error string.
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(allEntries(), before);
    }
}

// A settings file kept as a link to a shared or backed-up copy: the copy takes the new
// contents, in its own folder, and the link stays as it was.
TEST_F(PosixFileSystemTest, AWriteThroughALinkReplacesTheFileAtTheEndOfItsChain) {
    // Each case builds links with the given text, written as each link's path relative to its own
    // folder. The test then writes through "appdir/ARVELLO.INI", so the link's own name is also
    // matched without case.
    struct Case {
        const char* name;
        // Each link as its path and the text it holds; the first is written to.
        std::vector<std::pair<std::string, std::string>> links;
        const char* target;
        bool targetMade = true;
    };
    const Case cases[] = {
        {"a link beside its target", {{"AppDir/arvello.ini", "Shared.ini"}}, "AppDir/Shared.ini"},
        {"a link to another folder",
         {{"AppDir/arvello.ini", root() + "Backup/arvello.ini"}},
         "Backup/arvello.ini"},
        {"a chain of relative links across folders",
         {{"AppDir/arvello.ini", "../Links/hop.ini"}, {"Links/hop.ini", "../Backup/kept.ini"}},
         "Backup/kept.ini"},
        {"a link to a file not made yet",
         {{"AppDir/arvello.ini", "../Backup/new.ini"}},
         "Backup/new.ini",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Backup and Links are rebuilt for each case so a target from an earlier case cannot
        // satisfy a later one.
        stdfs::remove_all(path("Backup"));
        stdfs::remove_all(path("Links"));
        makeFolder("Backup");
        makeFolder("Links");
        for (const auto& [link, text] : c.links) {
            // The previous case's link is removed first, because create_symlink fails when the
            // path exists.
            stdfs::remove(path(link));
            stdfs::create_symlink(text, path(link));
        }
        if (c.targetMade) {
            writeFile(c.target, "old");
            stdfs::permissions(path(c.target), static_cast<stdfs::perms>(0640));
        }
        // The expected set is taken after setup. Inserting a target that already exists changes
        // nothing, so only a newly made target adds an entry.
        auto expected = allEntries();
        expected.insert(c.target);
        // fileExists follows the chain, so a link to a file not yet made reports false until the
        // write creates it.
        EXPECT_EQ(m_files.fileExists(root() + "appdir/ARVELLO.INI"), c.targetMade);

        std::string error;
        ASSERT_TRUE(m_files.writeFileAtomic(root() + "appdir/ARVELLO.INI", "new", &error)) << error;
        for (const auto& [link, text] : c.links) {
            ASSERT_TRUE(stdfs::is_symlink(path(link))) << link;
            // After the write, each link is still a link with its original text, not a plain file
            // put in its place.
            EXPECT_EQ(stdfs::read_symlink(path(link)).string(), text) << link;
        }
        EXPECT_EQ(readFile(c.target), "new");
        EXPECT_TRUE(m_files.fileExists(root() + "appdir/ARVELLO.INI"));
        EXPECT_EQ(m_files.readFile(root() + "appdir/ARVELLO.INI"), "new");
        EXPECT_EQ(allEntries(), expected) << "nothing is left beside the link or the target";
        if (c.targetMade) {
            // A target that existed keeps its 0640 permissions.
            EXPECT_EQ(permissionsOf(path(c.target)), static_cast<stdfs::perms>(0640));
        }
    }
}

// A loop of links and a link into a missing folder both fail. The error names arvello.ini, AppDir
// gains or loses nothing, the link stays a link, and no Missing folder is created.
TEST_F(PosixFileSystemTest, AWriteThroughLinksThatLeadNowhereFailsAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
    };
    const Case cases[] = {
        {"a loop", {{"arvello.ini", "second.ini"}, {"second.ini", "arvello.ini"}}},
        {"a link into a missing folder", {{"arvello.ini", "../Missing/arvello.ini"}}},
    };
    // Listed without following the links, which may never end.
    const auto appDirEntries = [&] {
        std::set<std::string> names;
        // directory_iterator lists names without following the links, so the loop cannot trap this
        // listing.
        for (const auto& entry : stdfs::directory_iterator(path("AppDir"))) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, text] : c.links) {
            // The removal also clears links left by the previous case, such as arvello.ini
            // pointing to second.ini.
            stdfs::remove(path("AppDir/" + link));
            stdfs::create_symlink(text, path("AppDir/" + link));
        }
        const auto before = appDirEntries();
        std::string error;
        EXPECT_FALSE(m_files.writeFileAtomic(root() + "AppDir/arvello.ini", "new", &error));
        EXPECT_NE(error.find("arvello.ini"), std::string::npos) << error;
        EXPECT_EQ(appDirEntries(), before);
        EXPECT_TRUE(stdfs::is_symlink(path("AppDir/arvello.ini")));
        EXPECT_FALSE(exists("Missing"));
    }
}

TEST_F(PosixFileSystemTest, BatchReplacesItsFilesOnlyWhenCommitted) {
    // The names begin with a space, and the old file has 0640 permissions that a commit must keep.
    writeFile("AppDir/lists/ 0.lst", "old 0");
    stdfs::permissions(path("AppDir/lists/ 0.lst"), static_cast<stdfs::perms>(0640));
    const auto before = allEntries();
    {
        // This batch goes out of scope without commit. The checks below show that releasing it
        // removes its written contents and replaces nothing.
        const auto dropped = m_files.beginBatch();
        ASSERT_TRUE(dropped->add(root() + "AppDir/lists/ 0.lst", "dropped"));
    }
    EXPECT_EQ(allEntries(), before) << "an uncommitted batch leaves no file behind";
    EXPECT_EQ(readFile("AppDir/lists/ 0.lst"), "old 0");

    const auto batch = m_files.beginBatch();
    // Two spellings of the same folder land on the same existing file.
    ASSERT_TRUE(batch->add(root() + "APPDIR/LISTS/ 0.lst", "new 0"));
    ASSERT_TRUE(batch->add(root() + "AppDir/lists/ 1.lst", "new 1"));
    EXPECT_EQ(readFile("AppDir/lists/ 0.lst"), "old 0") << "nothing replaced before the commit";
    // A file that is new to the batch stays invisible through the seam until the commit.
    EXPECT_FALSE(m_files.fileExists(root() + "AppDir/lists/ 1.lst"));
    std::string error;
    ASSERT_TRUE(batch->commit(&error)) << error;
    EXPECT_EQ(readFile("AppDir/lists/ 0.lst"), "new 0");
    EXPECT_EQ(m_files.readFile(root() + "AppDir/lists/ 1.lst"), "new 1");
    EXPECT_EQ(permissionsOf(path("AppDir/lists/ 0.lst")), static_cast<stdfs::perms>(0640));
    // Exactly two entries remain in lists, so no temporary file is left after the commit.
    EXPECT_EQ(
        std::distance(stdfs::directory_iterator(path("AppDir/lists")), stdfs::directory_iterator()),
        2);
}

TEST_F(PosixFileSystemTest, BatchLeavesAFileThatAlreadyHoldsItsContents) {
    // The three files are equal to the new text, longer with the same start, and the same length
    // with a different byte.
    writeFile("AppDir/lists/ 0.lst", "same");
    writeFile("AppDir/lists/ 1.lst", "same but longer");
    writeFile("AppDir/lists/ 2.lst", "sane");
    const auto inodeOf = [&](const char* name) {
        struct stat info {};
        // A failed stat gives inode 0. The setup made all three files, so that case does not arise
        // here.
        return ::stat(path(name).c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    const auto before = std::vector{inodeOf("AppDir/lists/ 0.lst"), inodeOf("AppDir/lists/ 1.lst"),
                                    inodeOf("AppDir/lists/ 2.lst")};
    const auto batch = m_files.beginBatch();
    for (const char* name : {" 0.lst", " 1.lst", " 2.lst"}) {
        ASSERT_TRUE(batch->add(root() + "AppDir/lists/" + name, "same"));
    }
    ASSERT_TRUE(batch->commit());
    // An unchanged inode shows the file that already held the contents was left in place. The
    // other two were replaced, which shows the comparison checks length and every byte, not a
    // prefix.
    EXPECT_EQ(inodeOf("AppDir/lists/ 0.lst"), before[0]) << "left as it was";
    EXPECT_NE(inodeOf("AppDir/lists/ 1.lst"), before[1]) << "a longer file is replaced";
    EXPECT_NE(inodeOf("AppDir/lists/ 2.lst"), before[2]) << "a file that differs is replaced";
    for (const char* name : {"AppDir/lists/ 0.lst", "AppDir/lists/ 1.lst", "AppDir/lists/ 2.lst"}) {
        EXPECT_EQ(readFile(name), "same");
    }
}

// A writer killed between making its temporary file and renaming it leaves the file behind;
// the next write into that folder removes such files of ended writers, and no others.
TEST_F(PosixFileSystemTest, WriteRemovesTemporaryFilesThatEndedWritersLeft) {
    // The child exits at once and is reaped, giving the number of an ended process for the stale
    // temporary name.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child);
    // This name has a leading dot, the target's name, a dot, the ended writer's number, "-7" and
    // ".tmp". Each name in kept breaks exactly one of those parts, or names a running writer: the
    // parent and this process are both alive.
    const std::string stale = ".masterlist.lst." + ended + "-7.tmp";
    const Names kept = {
        ".masterlist.lst." + std::to_string(::getppid()) + "-7.tmp", // still writing
        ".masterlist.lst." + std::to_string(::getpid()) + "-7.tmp",  // our own
        "masterlist.lst." + ended + "-7.tmp",
        "." + ended + "-7.tmp",
        ".masterlist.lst." + ended + ".tmp",
        ".masterlist.lst.x" + ended + "-7.tmp",
        ".notes.tmp",
    };
    struct Write {
        const char* name;
        std::function<bool()> write;
    };
    // The four writes cover an atomic write, a batch, a batch whose file is left as it is, and a
    // copy. Each must remove the stale file from the folder it writes into.
    const Write writes[] = {
        {"atomic write",
         [&] { return m_files.writeFileAtomic(root() + "AppDir/lists/ 0.lst", "new"); }},
        {"batch",
         [&] {
             const auto batch = m_files.beginBatch();
             return batch->add(root() + "AppDir/lists/ 1.lst", "new") && batch->commit();
         }},
        {"batch of a file that already holds its contents",
         [&] {
             const auto batch = m_files.beginBatch();
             return batch->add(root() + "AppDir/lists/ 2.lst", "same") && batch->commit();
         }},
        {"copy",
         [&] {
             return m_files.copyFile(root() + "AppDir/themes/Arvello/skin.ini",
                                     root() + "AppDir/lists/skin.ini");
         }},
    };
    // 2.lst already holds "same", so the third write replaces nothing but must still remove the
    // stale file.
    writeFile("AppDir/lists/ 2.lst", "same");
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        // The stale file is made again on each pass, because the previous pass removed it.
        writeFile("AppDir/lists/" + stale, "half");
        writeFile("AppDir/themes/" + stale, "another folder");
        for (const std::string& name : kept) {
            writeFile("AppDir/lists/" + name, "kept");
        }
        // Invalidating the cache lets the seam's listing include the files just made outside it.
        // The last check then shows the removal also updates that listing.
        m_files.invalidateCache();
        ASSERT_TRUE(write.write());
        EXPECT_FALSE(exists("AppDir/lists/" + stale));
        EXPECT_TRUE(exists("AppDir/themes/" + stale)) << "nothing was written there";
        for (const std::string& name : kept) {
            EXPECT_TRUE(exists("AppDir/lists/" + name)) << name;
        }
        EXPECT_FALSE(m_files.fileExists(root() + "AppDir/lists/" + stale))
            << "the cached listing forgets it";
    }
}

// Files of one batch belong together: one that cannot be written keeps them all old. One that
// cannot be put in place is named, and the others still are.
TEST_F(PosixFileSystemTest, BatchTellsWhatItCouldNotWriteOrReplace) {
    // In the first batch, the add into a missing folder fails at once. The commit then fails too,
    // names that path, leaves 1.lst old, and leaves only 1.lst in lists.
    writeFile("AppDir/lists/ 1.lst", "old 1");
    const auto countLists = [&] {
        return std::distance(stdfs::directory_iterator(path("AppDir/lists")),
                             stdfs::directory_iterator());
    };
    {
        const auto batch = m_files.beginBatch();
        std::string error;
        ASSERT_TRUE(batch->add(root() + "AppDir/lists/ 1.lst", "new 1"));
        EXPECT_FALSE(batch->add(root() + "Missing/ 0.lst", "x", &error));
        EXPECT_FALSE(error.empty());
        error.clear();
        EXPECT_FALSE(batch->commit(&error));
        EXPECT_NE(error.find("Missing/ 0.lst"), std::string::npos) << error;
        EXPECT_EQ(readFile("AppDir/lists/ 1.lst"), "old 1") << "nothing of the set is replaced";
        EXPECT_EQ(countLists(), 1) << "no temporary file is left";
    }
    const auto batch = m_files.beginBatch();
    // A folder as target can be added, but its replacement fails at commit. The error names it,
    // yet 1.lst is still replaced, and only one entry remains in lists.
    ASSERT_TRUE(batch->add(root() + "AppDir/themes", "a folder in the way"));
    ASSERT_TRUE(batch->add(root() + "AppDir/lists/ 1.lst", "new 1"));
    std::string error;
    EXPECT_FALSE(batch->commit(&error));
    EXPECT_NE(error.find("AppDir/themes"), std::string::npos) << error;
    EXPECT_EQ(readFile("AppDir/lists/ 1.lst"), "new 1") << "the other files are still replaced";
    EXPECT_EQ(countLists(), 1);
}

TEST_F(PosixFileSystemTest, ListFilesMatchesPatternsAndSortsWithoutCase) {
    // These names differ only in case or in extension, so they test both the pattern match and the
    // sort order.
    for (const char* name : {"b.PNG", "B.png", "a.png", "A.jpg", "c.gif", "C.Jpg"}) {
        writeFile(std::string("Pics/") + name, "");
    }
    // A folder whose name matches a pattern must not be listed as a file.
    makeFolder("Pics/d.png");
    // A link to a file is listed as a file.
    stdfs::create_symlink("a.png", path("Pics/e.png"));

    // The patterns are split on ';' and matched without case, so b.PNG matches *.png. The sort
    // ignores case, and here B.png comes before b.PNG.
    EXPECT_EQ(m_files.listFiles(root() + "PICS", "*.png;*.jpg"),
              (Names{"A.jpg", "a.png", "B.png", "b.PNG", "C.Jpg", "e.png"}));
    EXPECT_EQ(m_files.listFiles(root() + "pics"),
              (Names{"A.jpg", "a.png", "B.png", "b.PNG", "c.gif", "C.Jpg", "e.png"}));
    EXPECT_EQ(m_files.listDirectories(root() + "pics\\"), Names{"d.png"});
    // A missing folder gives an empty list rather than a failure.
    EXPECT_EQ(m_files.listFiles(root() + "NoSuchFolder"), Names{});
    EXPECT_EQ(m_files.listDirectories(root() + "NoSuchFolder"), Names{});
}

TEST_F(PosixFileSystemTest, CopyFileCopiesBytesAndOverwrites) {
    // The bytes include NUL and 0xFF, with the length given explicitly.
    const std::string bytes("a\0b\r\n\xFF", 6);
    writeFile("AppDir/lists/source.BIN", bytes);
    writeFile("AppDir/Target.bin", "older and longer contents");

    std::string error;
    // The target is longer than the source, so an exact result shows it was truncated. The copy
    // lands on the existing spelling Target.bin and creates no target.BIN.
    ASSERT_TRUE(
        m_files.copyFile(root() + "appdir/LISTS/Source.bin", root() + "APPDIR/target.BIN", &error))
        << error;
    EXPECT_EQ(readFile("AppDir/Target.bin"), bytes);
    EXPECT_FALSE(exists("AppDir/target.BIN"));

    // Copying a file onto itself leaves it whole.
    ASSERT_TRUE(m_files.copyFile(root() + "AppDir/Target.bin", root() + "appdir/TARGET.bin"));
    EXPECT_EQ(readFile("AppDir/Target.bin"), bytes);

    // A missing source fails with an error and creates no destination.
    EXPECT_FALSE(m_files.copyFile(root() + "AppDir/none.bin", root() + "AppDir/copy.bin", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(exists("AppDir/copy.bin"));
}

TEST_F(PosixFileSystemTest, CreateDirectoryReusesExistingCase) {
    // This call caches the listing of lists before anything is created in it. The later listing
    // shows the new folder without any invalidateCache.
    EXPECT_EQ(m_files.listDirectories(root() + "appdir/lists"), Names{});
    // Existing levels keep their case on disk (APPDIR becomes AppDir, Lists becomes lists), and
    // the new levels Cache and Deep are created as given.
    ASSERT_TRUE(m_files.createDirectory(root() + "APPDIR\\Lists\\Cache\\Deep"));

    EXPECT_TRUE(stdfs::is_directory(path("AppDir/lists/Cache/Deep")));
    EXPECT_EQ(m_files.listDirectories(root()), (Names{"AppDir", "Dup"}));
    EXPECT_EQ(m_files.listDirectories(root() + "appdir/LISTS"), Names{"Cache"});
    // Creating a folder that already exists succeeds. A path that runs through a file fails.
    EXPECT_TRUE(m_files.createDirectory(root() + "appdir/lists"));
    EXPECT_FALSE(m_files.createDirectory(root() + "AppDir/themes/Arvello/skin.ini/x"));
}

TEST_F(PosixFileSystemTest, QueriesFollowResolvedNames) {
    // Run.sh is given 0755, so only it counts as executable. The themes folder is not executable
    // even as a folder.
    writeFile("AppDir/Run.sh", "#!/bin/sh\n");
    stdfs::permissions(path("AppDir/Run.sh"), static_cast<stdfs::perms>(0755));

    const struct {
        const char* path;
        bool file;
        bool folder;
        bool executable;
    } cases[] = {
        {"appdir/THEMES/arvello/SKIN.INI", true, false, false},
        {"APPDIR/themes", false, true, false},
        {"appdir/run.SH", true, false, true},
        {"appdir/missing.ini", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(m_files.fileExists(root() + c.path), c.file);
        EXPECT_EQ(m_files.directoryExists(root() + c.path), c.folder);
        EXPECT_EQ(m_files.isExecutable(root() + c.path), c.executable);
    }

    const auto before = m_files.stamp(root() + "appdir/themes/arvello/skin.ini");
    ASSERT_TRUE(before.has_value());
    // The stamp size is 8, the length of "[skin]\r\n" written in SetUp.
    EXPECT_EQ(before->size, 8U);
    ASSERT_TRUE(m_files.writeFileAtomic(root() + "AppDir/themes/Arvello/skin.ini", "longer text"));
    // The 11-byte rewrite changes the stamp. A missing file has no stamp and no contents. Reading
    // a folder also gives no contents.
    EXPECT_NE(m_files.stamp(root() + "APPDIR/themes/Arvello/skin.ini"), before);
    EXPECT_EQ(m_files.stamp(root() + "appdir/missing.ini"), std::nullopt);
    EXPECT_EQ(m_files.readFile(root() + "appdir/missing.ini"), std::nullopt);
    EXPECT_EQ(m_files.readFile(root() + "appdir/themes"), std::nullopt);
}

TEST_F(PosixFileSystemTest, RelativePathsFollowTheCurrentFolder) {
    writeFile("One/Item.txt", "1");
    writeFile("Two/ITEM.TXT", "2");

    ASSERT_TRUE(m_files.setCurrentDirectory(root() + "APPDIR\\THEMES"));
    // currentDirectory() returns the canonical spelling on disk, not the one given.
    EXPECT_EQ(m_files.currentDirectory(), stdfs::canonical(path("AppDir/themes")).string());
    // Relative names resolve to relative results in their case on disk, and ".." is kept as
    // written.
    EXPECT_EQ(m_files.resolve("ARVELLO\\Skin.ini"), "Arvello/skin.ini");
    EXPECT_EQ(m_files.resolve("..\\LISTS\\"), "../lists/");
    EXPECT_TRUE(m_files.fileExists("arvello/SKIN.ini"));

    // The same relative name in another folder is matched against that folder's listing.
    ASSERT_TRUE(m_files.setCurrentDirectory(root() + "one"));
    // The same relative name is resolved against each current folder's own listing: Item.txt in
    // One, ITEM.TXT in Two.
    EXPECT_EQ(m_files.resolve("item.txt"), "Item.txt");
    ASSERT_TRUE(m_files.setCurrentDirectory(root() + "TWO"));
    EXPECT_EQ(m_files.resolve("item.txt"), "ITEM.TXT");
    EXPECT_EQ(m_files.readFile("Item.Txt"), "2");
    // Changing to a missing folder fails.
    EXPECT_FALSE(m_files.setCurrentDirectory(root() + "Nowhere"));
}

TEST_F(PosixFileSystemTest, AStatusScopeRemembersAnswersUntilItClosesOrTheSeamWrites) {
    const std::string skin = root() + "appdir/THEMES/arvello/skin.ini";
    const std::string skinOnDisk = path("AppDir/themes/Arvello/skin.ini");
    writeFile("One/Item.txt", "1");
    writeFile("Two/ITEM.TXT", "2");
    {
        // While a scope is open, answers about a file are remembered, even after it is deleted
        // outside the seam.
        const FileStatusScope redraw(m_files);
        const auto before = m_files.stamp(skin);
        ASSERT_TRUE(m_files.fileExists(skin));
        {
            const FileStatusScope nested(m_files);
            // The nested scope closes after the deletion, but the outer scope keeps its remembered
            // answers.
            stdfs::remove(skinOnDisk);
        }
        EXPECT_TRUE(m_files.fileExists(skin)) << "the outer scope is still open";
        EXPECT_EQ(m_files.stamp(skin), before);

        // A write through the seam drops every remembered answer, so the deletion now shows, and
        // the new file is seen.
        ASSERT_TRUE(m_files.writeFileAtomic(root() + "AppDir/other.txt", "x"));
        EXPECT_FALSE(m_files.fileExists(skin)) << "a write forgets what was remembered";
        EXPECT_TRUE(m_files.fileExists(root() + "APPDIR/OTHER.TXT"));
        // The file is made again outside the seam. The scope's end must then let it be seen.
        writeFile("AppDir/themes/Arvello/skin.ini", "back");
    }
    EXPECT_TRUE(m_files.fileExists(skin)) << "a closed scope remembers nothing";

    // Under an open scope, changing the current folder still resolves a relative name against the
    // new folder's listing.
    const FileStatusScope redraw(m_files);
    ASSERT_TRUE(m_files.setCurrentDirectory(root() + "one"));
    EXPECT_EQ(m_files.resolve("item.txt"), "Item.txt");
    ASSERT_TRUE(m_files.setCurrentDirectory(root() + "two"));
    EXPECT_EQ(m_files.resolve("item.txt"), "ITEM.TXT");
}

} // namespace
} // namespace arv
