// Tests of profile-file reads and writes, in memory and through the file system.
#include "shared/profile_file.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

// Tests for ProfileFile, which parses settings text into sections and keys and matches both
// without regard to letter case. Writes edit only the affected line, and modified() reports
// whether the text changed. The disk tests add load, save and the key-at-a-time helpers over a
// PosixFileSystem in a temporary folder. ReadsValues covers parsing. Spaces around keys and values
// are trimmed and one matching pair of quotes is removed. Values stop at 498 characters, lines
// before the first section or without '=' are ignored, and only the first of two sections or keys
// with equal names counts.
TEST(ProfileFileTest, ReadsValues) {
    // Exactly 498 'a' characters followed by more text, so the read shows where the cut falls:
    // everything from the space on is dropped.
    const std::string longValue = std::string(498, 'a') + " bcd";
    const ProfileFile profile("stray=before any section\r\n"
                              "; a comment line\r\n"
                              "[Arvello]\r\n"
                              "  xres =  1024  \r\n"
                              "pulse highlight=yes\n"
                              "Quoted= \"  spaced out \" \r\n"
                              "Single='single'\r\n"
                              "Unmatched=\"mixed'\r\n"
                              "Lone=\"\r\n"
                              "Long=" +
                              longValue +
                              "\r\n"
                              "not a key line\r\n"
                              "[ arvello ]\r\n"
                              "late=1\r\n"
                              "[BookKeeping]\r\n"
                              "templi=12\r\n"
                              "TEMPLI=99\r\n"
                              "Current Skin=\\Arvello\\");
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        std::string expected;
    };
    const Case cases[] = {
        {"ARVELLO", "XRES", "800", "1024"},
        {"arvello", "Pulse Highlight", "0", "yes"},
        {"Arvello", "Quoted", "", "spaced out"},
        {"Arvello", "single", "", "single"},
        {"Arvello", "Unmatched", "", "\"mixed'"},
        {"Arvello", "Lone", "", "\""},
        {"Arvello", "Long", "", std::string(498, 'a')},
        {"Arvello", "late", "0", "0"},
        {"Arvello", "stray", "none", "none"},
        {"BookKeeping", "TempLi", "0", "12"},
        {"BookKeeping", "current skin", "", "\\Arvello\\"},
        {"BookKeeping", "Mute", "0", "0"},
        {"Keys", "uIup", "38", "38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(profile.read(c.section, c.key, c.fallback), c.expected);
        // hasKey must be true just where the read did not fall back. This holds because no
        // expected value here equals its fallback unless the key is absent, as with late, stray,
        // Mute and uIup.
        EXPECT_EQ(profile.hasKey(c.section, c.key), c.expected != c.fallback);
    }
}

// Each kind of line end, CR alone and CR CR LF included, ends exactly one line. Rewriting a key
// with its current value then leaves the text byte for byte as it was.
TEST(ProfileFileTest, EveryKindOfLineEndEndsOneLine) {
    struct Case {
        const char* name;
        const char* lineEnd;
    };
    const Case cases[] = {
        {"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}, {"CR CR", "\r\r"}, {"CR CR LF", "\r\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string end = c.lineEnd;
        const std::string text = "[Arvello]" + end + "xres=1024" + end + "yres=768" + end +
                                 "[Keys]" + end + "uIup=40" + end;
        ProfileFile profile(text);
        EXPECT_EQ(profile.read("Arvello", "xres"), "1024");
        EXPECT_EQ(profile.read("Arvello", "yres"), "768");
        EXPECT_EQ(profile.read("Keys", "uIup"), "40");
        // Writing the unchanged value must not rewrite the line with another line end, so text()
        // must still equal the input.
        profile.write("Keys", "uIup", "40");
        EXPECT_EQ(profile.text(), text);
    }
}

// The second write finds the existing section and key despite the different case. It keeps the
// section's first spelling but writes the key line with the new spelling TEMPLI. New text uses CR
// LF ends.
TEST(ProfileFileTest, KeyWrittenInOneCaseIsReadInAnother) {
    ProfileFile profile;
    profile.write("BookKeeping", "tempLi", "5");
    profile.write("bookkeeping", "TEMPLI", "7");
    EXPECT_EQ(profile.read("BOOKKEEPING", "templi"), "7");
    EXPECT_EQ(profile.text(), "[BookKeeping]\r\nTEMPLI=7\r\n");
}

// Each case gives the text before and after one write. A replaced line becomes key=value with no
// padding but keeps its own line end. A new key goes after the section's last non-blank line. A
// missing section is appended with CR LF, after first ending an unterminated last line.
TEST(ProfileFileTest, WritesChangeOnlyTheirOwnLine) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    const Case cases[] = {
        {"replace keeps odd spacing, comments and LF ends of other lines",
         "; hand edited\n[Arvello]\n  xres =  1024  \nyres=600\n\n[BookKeeping]\r\n  Mute =  0 "
         "\r\nVolRate=3000\r\n",
         "bookkeeping", "Mute", "-1",
         "; hand edited\n[Arvello]\n  xres =  1024  \nyres=600\n\n[BookKeeping]\r\nMute=-1\r\n"
         "VolRate=3000\r\n"},
        {"replace keeps the line's own LF end", "[Arvello]\nxres=800\nyres=600\n", "Arvello",
         "xres", "1024", "[Arvello]\nxres=1024\nyres=600\n"},
        {"new key goes before the section's trailing blank lines",
         "[A]\r\nx=1\r\n; note\r\n\r\n  \r\n[B]\r\ny=2\r\n", "a", "z", "3",
         "[A]\r\nx=1\r\n; note\r\nz=3\r\n\r\n  \r\n[B]\r\ny=2\r\n"},
        {"new key after a last section line without line end", "[A]\r\nx=1\r\n[B]", "B", "y", "2",
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"missing section appended at the end", "[A]\r\nx=1\r\n\r\n", "B", "y", "2",
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"missing section after a file without final line end", "[A]\nx=1", "B", "y", "2",
         "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
        {"empty file", "", "BookKeeping", "Current Skin", "\\Arvello\\",
         "[BookKeeping]\r\nCurrent Skin=\\Arvello\\\r\n"},
        {"key before any section is not the section's key", "x=1\r\n", "A", "x", "2",
         "x=1\r\n[A]\r\nx=2\r\n"},
        {"first of two equal sections takes the key", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=1\r\n", "A",
         "y", "2", "[A]\r\nx=1\r\ny=2\r\n[B]\r\n[a]\r\ny=1\r\n"},
        {"first of two equal keys is replaced", "[A]\r\nx=1\r\nX=2\r\n", "A", "x", "3",
         "[A]\r\nx=3\r\nX=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile profile(c.before);
        profile.write(c.section, c.key, c.value);
        EXPECT_EQ(profile.text(), c.after);
        EXPECT_EQ(profile.read(c.section, c.key), c.value);
        // Every write here changes a value, so modified() must be set after each one.
        EXPECT_TRUE(profile.modified());
    }
}

// Because new keys go after the section's last non-blank line, keys added to A stay in write order
// even after B has grown. The result parses back to the same values.
TEST(ProfileFileTest, InterleavedWritesKeepEveryKeyInPlace) {
    ProfileFile profile("[A]\r\na1=1\r\n\r\n[B]\r\nb1=1\r\n");
    profile.write("A", "a2", "2");
    profile.write("B", "b2", "2");
    profile.write("A", "a3", "3");
    profile.write("A", "a1", "x");
    profile.write("A", "a2", "y");
    profile.write("B", "b1", "z");
    const std::string expected = "[A]\r\na1=x\r\na2=y\r\na3=3\r\n\r\n[B]\r\nb1=z\r\nb2=2\r\n";
    EXPECT_EQ(profile.text(), expected);
    const ProfileFile reparsed(profile.text());
    EXPECT_EQ(reparsed.read("A", "a3"), "3");
    EXPECT_EQ(reparsed.read("B", "b2"), "2");
}

// Storing the value already there, even under another case of the section name, leaves modified()
// false.
TEST(ProfileFileTest, WritingTheSameValueIsNoChange) {
    ProfileFile profile("[A]\r\nx=1\r\n");
    profile.write("a", "x", "1");
    EXPECT_FALSE(profile.modified());
}

// Fixture that puts a real file system over the temporary folder TempFolderTest provides.
class ProfileFileDiskTest : public test::TempFolderTest {
protected:
    PosixFileSystem m_fs;
};

// load reads the file once, and each write changes only the in-memory text, so the file is
// untouched until save. Save writes it all at once and clears modified(). New keys follow Mute in
// the order they were written.
TEST_F(ProfileFileDiskTest, ManyWritesReachTheDiskOnlyOnSave) {
    const std::string original = "[Arvello]\r\nxres=1024\r\n\r\n[BookKeeping]\r\nMute=0\r\n";
    writeFile("arvello.ini", original);
    ProfileFile profile = ProfileFile::load(m_fs, path("arvello.ini"));
    profile.write("BookKeeping", "Current Skin", "\\Arvello\\");
    profile.write("BookKeeping", "ScreenSaverRate", "-1");
    profile.write("BookKeeping", "Mute", "-1");
    profile.write("BookKeeping", "tempLi", "12");
    EXPECT_EQ(readFile("arvello.ini"), original);

    std::string error;
    ASSERT_TRUE(profile.save(m_fs, path("arvello.ini"), &error)) << error;
    EXPECT_FALSE(profile.modified());
    EXPECT_EQ(readFile("arvello.ini"), "[Arvello]\r\nxres=1024\r\n\r\n[BookKeeping]\r\nMute=-1\r\n"
                                       "Current Skin=\\Arvello\\\r\nScreenSaverRate=-1\r\n"
                                       "tempLi=12\r\n");
}

// A file that does not exist loads as empty text instead of failing, so reads return their
// fallback.
TEST_F(ProfileFileDiskTest, MissingFileLoadsEmpty) {
    const ProfileFile profile = ProfileFile::load(m_fs, path("arvello.ini"));
    EXPECT_EQ(profile.text(), "");
    EXPECT_EQ(profile.read("Arvello", "xres", "800"), "800");
}

// writeProfileString creates a missing file. The second part shows that each call rereads the
// disk: the hand-written LF lines survive, and only the added line gets CR LF.
TEST_F(ProfileFileDiskTest, KeyAtATimeCreatesAndRereadsTheFile) {
    const std::string file = path("arvello.ini");
    ASSERT_TRUE(writeProfileString(m_fs, file, "BookKeeping", "tempLi", "3"));
    EXPECT_EQ(readFile("arvello.ini"), "[BookKeeping]\r\ntempLi=3\r\n");
    EXPECT_EQ(readProfileString(m_fs, file, "bookkeeping", "templi", "0"), "3");

    writeFile("arvello.ini", "[BookKeeping]\ntempli=8\n");
    EXPECT_EQ(readProfileString(m_fs, file, "BookKeeping", "templi", "0"), "8");
    ASSERT_TRUE(writeProfileString(m_fs, file, "BookKeeping", "tempdr", "2"));
    EXPECT_EQ(readFile("arvello.ini"), "[BookKeeping]\ntempli=8\ntempdr=2\r\n");
}

// writeProfileStrings sets several keys of one section in a single write. The existing key keeps
// its place under its new spelling, the other keys follow it, and lines outside the section stay.
// A missing folder makes it return false.
TEST_F(ProfileFileDiskTest, SeveralKeysAreWrittenTogetherKeepingOtherLines) {
    writeFile("arvello.ini", "; mine\r\n[BookKeeping]\r\ntempli=8\r\n[Arvello]\r\nxres=1024\r\n");
    const ProfileEntry entries[] = {{"tempLi", "3"}, {"tempdr", "2"}, {"Mute", "0"}};
    ASSERT_TRUE(writeProfileStrings(m_fs, path("arvello.ini"), "BookKeeping", entries));
    EXPECT_EQ(readFile("arvello.ini"), "; mine\r\n[BookKeeping]\r\ntempLi=3\r\ntempdr=2\r\n"
                                       "Mute=0\r\n[Arvello]\r\nxres=1024\r\n");
    EXPECT_FALSE(writeProfileStrings(m_fs, path("gone/arvello.ini"), "A", entries));
}

// The single-key write fails when the parent folder is missing; it does not create the folder.
TEST_F(ProfileFileDiskTest, KeyWriteIntoMissingFolderFails) {
    EXPECT_FALSE(writeProfileString(m_fs, path("gone/arvello.ini"), "A", "x", "1"));
}

} // namespace
} // namespace arv
