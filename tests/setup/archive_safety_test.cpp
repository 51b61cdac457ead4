// The checks every archive entry passes before the installer writes anything.
#include "setup/archive_safety.h"

#include <gtest/gtest.h>

namespace arv::setup {
namespace {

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

} // namespace
} // namespace arv::setup
