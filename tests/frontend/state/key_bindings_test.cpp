// Key and joystick bindings read from arvello.ini.
#include <string>

#include <gtest/gtest.h>

#include "frontend/state/key_bindings.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

// Each test writes arvello.ini into the temporary folder that root() names, and the real POSIX
// file system reads it back, so the parsing is checked against actual file contents.
class KeyBindingsTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

// upKey is zeroed first, so reading 38 proves getKeys wrote the default rather than leaving the
// constructor's value. Joystick actions 0 to 11 default to "9999", while index 12 stays empty.
TEST_F(KeyBindingsTest, DefaultsWithoutSettings) {
    writeFile("arvello.ini", "");
    KeyBindings bindings;
    bindings.upKey = 0;
    getKeys(fs, root(), bindings);
    GetJoyKeys(fs, root(), bindings);
    EXPECT_EQ(bindings.upKey, 38);
    EXPECT_EQ(bindings.selectKey, 17);
    EXPECT_EQ(bindings.shiftKey, 67);
    EXPECT_EQ(bindings.joystickActions[0], "9999");
    EXPECT_EQ(bindings.joystickActions[11], "9999");
    EXPECT_EQ(bindings.joystickActions[12], "");
}

// Section and key names match whatever their case, and values lose surrounding spaces. A word such
// as "Enter" reads as key 0, and exitKey, which is absent from the file, keeps its default of 27.
// Joystick values keep their case, so " EXIT " becomes "EXIT".
TEST_F(KeyBindingsTest, WrittenNamesAndReadNamesAreTheSameKeys) {
    writeFile("arvello.ini", "[keys]\r\nUiUp=87\r\nuiDown = 83 \r\nuiSelect=Enter\r\n"
                             "[JOYSTICK]\r\nB0=select\r\nb11= EXIT \r\n");
    KeyBindings bindings;
    getKeys(fs, root(), bindings);
    GetJoyKeys(fs, root(), bindings);
    EXPECT_EQ(bindings.upKey, 87);
    EXPECT_EQ(bindings.downKey, 83);
    EXPECT_EQ(bindings.selectKey, 0);
    EXPECT_EQ(bindings.exitKey, 27);
    EXPECT_EQ(bindings.joystickActions[0], "select");
    EXPECT_EQ(bindings.joystickActions[11], "EXIT");
}

// A key code that no int can hold never reaches a cast: it reads as 0, like a word does.
TEST_F(KeyBindingsTest, KeyCodesOutOfRangeReadAsNoKey) {
    // 99999999999 and -99999999999.5 lie outside int, and a 1 followed by 400 zeros lies beyond
    // even a double, so all three read as 0. An in-range fraction is cut toward zero, so 40.7
    // gives 40.
    writeFile("arvello.ini", "[Keys]\r\nuIup=99999999999\r\nuIdown=-99999999999.5\r\n"
                             "uINext50=1" +
                                 std::string(400, '0') + "\r\nuIprev50=40.7\r\n");
    KeyBindings bindings;
    getKeys(fs, root(), bindings);
    EXPECT_EQ(bindings.upKey, 0);
    EXPECT_EQ(bindings.downKey, 0);
    EXPECT_EQ(bindings.nextPageKey, 0);
    EXPECT_EQ(bindings.prevPageKey, 40);
}

} // namespace
} // namespace arv::frontend
