// dirs.ini: folder lines, markers, five-line blocks, cut values and incomplete files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "frontend/catalogue/dirs_file.h"

namespace arv::frontend {
namespace {

// The host separator as a one-character string: the parser appends it to any folder value that
// does not already end in '/' or '\', so "C:\mame\roms" becomes "C:\mame\roms" plus this, while
// "D:\more roms\" is kept as written.
const std::string kSep(1, kHostSeparator);
// Relative folder values are prefixed with this AppDir, so "roms" becomes "/arcade/roms" plus a
// separator; it ends in '/' so no separator has to be added between the two.
const std::string kAppDir = "/arcade/";

// The lines read before the block marker. The error cases below show that the roms line must come
// first, that the artwork lines must follow it in this order, and that the key "roms" is matched
// in its exact case. The "[Dirs]" line is not needed (emptyExtra has none).
constexpr std::string_view kHeader = "[Dirs]\r\n"
                                     "roms=C:\\mame\\roms;D:\\more roms\\\r\n"
                                     "Primary Artwork Dir=C:\\art\r\n"
                                     "Additional AW Dirs=D:\\art1;E:\\art2\r\n";

// One directory block: a marker line, then five lines (logo, name, clones, entries, filters). The
// "Odd" case below shows that these lines are taken by position, not by key. Values follow the
// first '=' on the first three lines and the first ':' on the last two.
std::string block(const std::string& caption, const std::string& entries = "5=MAME",
                  const std::string& filtersLine = "filters:") {
    return "[PATH]\r\nlogo=" + caption + ".png\r\nname=" + caption + "\r\nclones=1\r\n" +
           "entries:" + entries + "\r\n" + filtersLine + "\r\n";
}

// Captions in the order the blocks were read, for comparing a whole parse in one expectation.
std::vector<std::string> captions(const DirsFile& file) {
    std::vector<std::string> result;
    for (const DirectoryDefinition& definition : file.directories) {
        result.push_back(definition.directory.caption);
    }
    return result;
}

// The additional artwork folders come first in artworkDirs and the primary folder is appended
// last.
TEST(DirsFileTest, FoldersGetASeparatorAndArtworkEndsWithThePrimaryFolder) {
    const auto file = parseDirsFile(std::string(kHeader) + "[STARTVD]\r\n", kAppDir);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->romPaths,
              (std::vector<std::string>{"C:\\mame\\roms" + kSep, "D:\\more roms\\"}));
    EXPECT_EQ(file->primaryArtworkDir, "C:\\art" + kSep);
    EXPECT_EQ(file->artworkDirs,
              (std::vector<std::string>{"D:\\art1" + kSep, "E:\\art2" + kSep, "C:\\art" + kSep}));

    // Lines ending in a bare LF are accepted too. An empty additional-folders value still yields
    // one entry, the bare separator, because the empty value is given a separator and not the
    // AppDir.
    const auto emptyExtra = parseDirsFile("roms=/r\nPrimary Artwork Dir=/p\nAdditional AW Dirs=\n"
                                          "[STARTVD]\n",
                                          kAppDir);
    ASSERT_TRUE(emptyExtra);
    EXPECT_EQ(emptyExtra->artworkDirs, (std::vector<std::string>{kSep, "/p" + kSep}));
}

// The current folder changes with every launch, so a relative folder means one in the AppDir.
TEST(DirsFileTest, RelativeFoldersAreTakenInTheAppDir) {
    // Only values that are neither rooted ("/mnt/roms3") nor drive-lettered ("D:\art2") get the
    // AppDir prefix; "art/" already ends in a separator, so it only gains the prefix.
    const auto file = parseDirsFile("roms=roms;roms2;/mnt/roms3\r\nPrimary Artwork Dir=art/\r\n"
                                    "Additional AW Dirs=more art;D:\\art2\r\n[STARTVD]\r\n",
                                    kAppDir);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->romPaths,
              (std::vector<std::string>{"/arcade/roms" + kSep, "/arcade/roms2" + kSep,
                                        "/mnt/roms3" + kSep}));
    EXPECT_EQ(file->primaryArtworkDir, "/arcade/art/");
    EXPECT_EQ(file->artworkDirs, (std::vector<std::string>{"/arcade/more art" + kSep,
                                                           "D:\\art2" + kSep, "/arcade/art/"}));
}

TEST(DirsFileTest, PrimaryArtworkFolderGetsItsSeparator) {
    struct Case {
        const char* written;
        std::string expected;
    };
    // An empty value becomes the bare separator and is not treated as relative; "C:\art\" keeps
    // its own trailing backslash.
    const Case cases[] = {
        {"/art", "/art" + kSep},       {"/art/", "/art/"}, {"C:\\art\\", "C:\\art\\"},
        {"art", "/arcade/art" + kSep}, {"", kSep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const auto file = parseDirsFile("roms=r\nPrimary Artwork Dir=" + std::string(c.written) +
                                            "\nAdditional AW Dirs=\n[STARTVD]\n",
                                        kAppDir);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->primaryArtworkDir, c.expected);
        EXPECT_EQ(file->artworkDirs.back(), c.expected);
    }
}

TEST(DirsFileTest, BlocksAreReadBetweenTheMarkers) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> expected;
    };
    // Markers match in any case and after leading blanks; blank and ';' lines between blocks are
    // skipped. Blocks after "[/STARTVD]" are ignored, a missing end marker reads to the end, and a
    // line that merely begins with "[path]" still opens a block.
    const Case cases[] = {
        {"markers in any case, blank lines between blocks",
         "  [startvd]\r\n" + block("One") + "\r\n; comment\r\n" + block("Two") + "[/STARTVD]\r\n" +
             block("After"),
         {"One", "Two"}},
        {"end marker after a blank line",
         "[STARTVD]\r\n" + block("One") + "\r\n[/startvd]\r\n" + block("After"),
         {"One"}},
        {"no end marker", "[STARTVD]\r\n" + block("One") + block("Two"), {"One", "Two"}},
        {"marker followed by other text",
         "[STARTVD]\r\n[path] first\r\nl=a\r\nn=Odd\r\nc=0\r\n"
         "e:\r\nf:\r\n",
         {"Odd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = parseDirsFile(std::string(kHeader) + c.body, kAppDir);
        ASSERT_TRUE(file);
        EXPECT_EQ(captions(*file), c.expected);
    }
}

TEST(DirsFileTest, ValuesAreCutAtASecondSeparator) {
    // The logo line is trimmed as a whole, so " pac.png" keeps the blank after '='. "Pac=Man" is
    // cut at the second '=' to "Pac". "x" gives clones 0. The entries are cut at the second ':'. A
    // filters line with no ':' gives an empty value.
    const std::string body = "[STARTVD]\r\n[PATH]\r\n  logo = pac.png  \r\nname=Pac=Man\r\n"
                             "clones=x\r\nentries:5=MAME;6=Maze:ignored\r\nno filters here\r\n";
    const auto file = parseDirsFile(std::string(kHeader) + body, kAppDir);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->directories.size(), 1u);
    const DirectoryDefinition& definition = file->directories[0];
    EXPECT_EQ(definition.directory.logoFile, " pac.png");
    EXPECT_EQ(definition.directory.caption, "Pac");
    EXPECT_EQ(definition.directory.useClones, 0);
    EXPECT_EQ(definition.entries, "5=MAME;6=Maze");
    EXPECT_EQ(definition.filters, "");
}

TEST(DirsFileTest, AtMostTwoHundredDirectoriesAndTheOthersAreCounted) {
    std::string body = "[STARTVD]\r\n";
    // 205 whole blocks plus a trailing "[PATH]" with nothing after it. The first 200 are kept, and
    // the left-out count is 5 + 1 = 6 because the cut-short block counts too.
    for (int index = 0; index < 205; ++index) {
        body += block("D" + std::to_string(index));
    }
    body += "[PATH]\r\n";
    const auto file = parseDirsFile(std::string(kHeader) + body, kAppDir);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->directories.size(), 200u);
    EXPECT_EQ(file->directories.back().directory.caption, "D199");
    EXPECT_EQ(file->directoriesLeftOut, 6) << "five whole blocks and a last one cut short";

    // A "[PATH]" after the end marker is outside the block section, so the count stays 0.
    const auto fitting = parseDirsFile(
        std::string(kHeader) + "[STARTVD]\r\n" + block("D0") + "[/STARTVD]\r\n[PATH]\r\n", kAppDir);
    ASSERT_TRUE(fitting);
    EXPECT_EQ(fitting->directoriesLeftOut, 0) << "nothing after the end marker counts";
}

TEST(DirsFileTest, IncompleteFileNamesTheLineItExpected) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"Primary Artwork Dir=a\r\nAdditional AW Dirs=\r\nroms=x\r\n[STARTVD]\r\n",
         "Dirs.ini is incomplete: a line beginning with \"Primary Artwork Dir\" was expected"},
        {"ROMS=x\r\n", "Dirs.ini is incomplete: a line beginning with \"roms\" was expected"},
        {"roms=x\r\nPrimary Artwork Dir=a",
         "Dirs.ini is incomplete: the additional artwork folders line after \"Primary Artwork "
         "Dir\" was expected"},
        {std::string(kHeader), "Dirs.ini is incomplete: a line beginning with \"[STARTVD]\" was "
                               "expected"},
        {std::string(kHeader) + "[STARTVD]\r\n[PATH]\r\nlogo=a\r\nname=b\r\nclones=1\r\n",
         "Dirs.ini is incomplete: the [PATH] block on line 6 ends before its entries line (4 of "
         "5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // Failure is reported as an empty result, with the reason written through the optional
        // error pointer.
        EXPECT_FALSE(parseDirsFile(c.text, kAppDir, &error));
        EXPECT_EQ(error, c.expected);
    }
}

} // namespace
} // namespace arv::frontend
