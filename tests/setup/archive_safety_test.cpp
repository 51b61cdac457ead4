// The checks every archive entry passes before the installer writes anything, and the
// permissions an entry is written with.
#include "setup/archive_safety.h"

#include <gtest/gtest.h>

namespace arv::setup {
namespace {

// Every archive puts a safe readme.txt before the entry being tested, so each refusal comes from
// the second entry, and value_or turns "no refusal" into "". ".." counts only as a whole path
// part, with either separator, so "a..b/c.." passes. A leading "/" or a drive letter makes a path
// absolute, and a symbolic link is refused whatever its name. The message quotes the entry exactly
// as written.
TEST(ArchiveSafetyTest, RefusesEntriesThatLeaveTheDestination) {
    struct Case {
        const char* name;
        EntryKind kind;
        const char* refusal; // "" when the entry is safe
    };
    const Case cases[] = {
        {"Arvello", EntryKind::File, ""},
        {"themes/Arvello/skin.ini", EntryKind::File, ""},
        {"programs/", EntryKind::Folder, ""},
        {"a..b/c..", EntryKind::File, ""},
        {"../x", EntryKind::File,
         "arvello.zip is refused: its entry \"../x\" leads out of the install folder with "
         "\"..\". Nothing was extracted."},
        {"a/../../x", EntryKind::File,
         "arvello.zip is refused: its entry \"a/../../x\" leads out of the install folder with "
         "\"..\". Nothing was extracted."},
        {"a\\..\\x", EntryKind::File,
         "arvello.zip is refused: its entry \"a\\..\\x\" leads out of the install folder with "
         "\"..\". Nothing was extracted."},
        {"/etc/x", EntryKind::File,
         "arvello.zip is refused: its entry \"/etc/x\" has an absolute path. Nothing was "
         "extracted."},
        {"C:\\x", EntryKind::File,
         "arvello.zip is refused: its entry \"C:\\x\" has an absolute path. Nothing was "
         "extracted."},
        {"link", EntryKind::SymbolicLink,
         "arvello.zip is refused: its entry \"link\" is a symbolic link. Nothing was "
         "extracted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal =
            refusalFor("arvello.zip", {{"readme.txt", EntryKind::File}, {c.name, c.kind}});
        EXPECT_EQ(refusal.value_or(""), c.refusal);
    }
}

// Entries given only a name take the default kind of ArchiveEntry, which these cases treat as a
// file. The same folder may appear twice, with or without its final slash, but the same file may
// not. Names match regardless of letter case and of / versus \. A file and a folder with the same
// name are refused in either order, whether the folder has its own entry or is implied by a file
// inside it.
TEST(ArchiveSafetyTest, RefusesTwoEntriesOfOneNameAndAFileWhereAFolderIsNeeded) {
    struct Case {
        const char* name;
        std::vector<ArchiveEntry> entries;
        const char* refusal; // "" when the archive is safe
    };
    const Case cases[] = {
        {"a folder entry and files in it",
         {{"cfgs/", EntryKind::Folder}, {"cfgs/MAME.cfg"}, {"cfgs/Custom.cfg"}},
         ""},
        {"a folder given twice", {{"cfgs/", EntryKind::Folder}, {"cfgs", EntryKind::Folder}}, ""},
        {"one file twice",
         {{"Arvello"}, {"dirs.ini"}, {"dirs.ini"}},
         "arvello.zip is refused: its entries \"dirs.ini\" and \"dirs.ini\" have the same name. "
         "Nothing was extracted."},
        {"one file in two letter cases",
         {{"themes/Arvello/skin.ini"}, {"Themes/arvello/SKIN.INI"}},
         "arvello.zip is refused: its entries \"themes/Arvello/skin.ini\" and "
         "\"Themes/arvello/SKIN.INI\" have the same name. Nothing was extracted."},
        {"one file with either separator",
         {{"cfgs/MAME.cfg"}, {"cfgs\\MAME.cfg"}},
         "arvello.zip is refused: its entries \"cfgs/MAME.cfg\" and \"cfgs\\MAME.cfg\" have the "
         "same name. Nothing was extracted."},
        {"a file, then a file in a folder of its name",
         {{"cfgs"}, {"cfgs/MAME.cfg"}},
         "arvello.zip is refused: its entries \"cfgs\" and \"cfgs/MAME.cfg\" need a file and a "
         "folder of the same name. Nothing was extracted."},
        {"a file in a folder, then a file of the folder's name",
         {{"cfgs/MAME.cfg"}, {"CFGS"}},
         "arvello.zip is refused: its entries \"cfgs/MAME.cfg\" and \"CFGS\" need a file and a "
         "folder of the same name. Nothing was extracted."},
        {"a folder entry and a file of its name",
         {{"lists/", EntryKind::Folder}, {"lists"}},
         "arvello.zip is refused: its entries \"lists/\" and \"lists\" need a file and a folder "
         "of the same name. Nothing was extracted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalFor("arvello.zip", c.entries).value_or(""), c.refusal);
    }
}

// Only the owner's read and write bits and the run bits come from the archive.
TEST(ArchiveSafetyTest, AnEntryGetsNoSpecialBitsAndNoWriteForOthers) {
    struct Case {
        std::optional<unsigned> stored;
        unsigned umask;
        unsigned written;
    };
    // Traced case by case: the set-user, set-group and sticky bits are always dropped; the owner
    // keeps its read and write bits, and group and others gain read unless the umask removes it;
    // the run bits are kept as stored even under umask 077. So 01777 with 077 gives 0711, 0400
    // gives 0444, 0666 with 002 gives 0644, and a missing mode gives 0644 under either umask.
    const Case cases[] = {
        {0644, 022, 0644},         {0755, 022, 0755},       {04777, 022, 0755}, {02775, 0, 0755},
        {01777, 077, 0711},        {0666, 002, 0644},       {0400, 022, 0444},  {0700, 022, 0744},
        {std::nullopt, 022, 0644}, {std::nullopt, 0, 0644},
    };
    for (const Case& c : cases) {
        // std::oct stays in effect for everything inserted after it, so the umask in the trace is
        // printed in octal as well.
        SCOPED_TRACE(testing::Message()
                     << std::oct << c.stored.value_or(0) << " umask " << c.umask);
        EXPECT_EQ(permissionsFor(c.stored, c.umask), c.written);
    }
}

} // namespace
} // namespace arv::setup
