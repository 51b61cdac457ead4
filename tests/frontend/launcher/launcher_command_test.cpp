// The emulator command line: the rows of the launch table, the options and the adjustment
// rules, and the cfgs file read by position with its forgiving rules.
#include <gtest/gtest.h>

#include "common/paths.h"
#include "frontend/launcher/emulator_config.h"
#include "frontend/launcher/launch_command.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

// Builds a list row with only the fields the command builder reads; the year defaults to 1980
// unless a case gives one.
GameRecord row(std::string romName, std::string emulator, std::string year = "1980",
               std::string manufacturer = "", std::string video = "", std::string input = "") {
    GameRecord record;
    record.romName = std::move(romName);
    record.emulator = std::move(emulator);
    record.year = std::move(year);
    record.manufacturer = std::move(manufacturer);
    record.video = std::move(video);
    record.input = std::move(input);
    return record;
}

EmulatorConfig config(std::string program, bool fullRomPath, bool exitKeyOptions,
                      std::string options) {
    // The working folder is left empty; the order is working folder, program, the two flags, then
    // options.
    return {"", std::move(program), fullRomPath, exitKeyOptions, std::move(options)};
}

// A Windows-style path as this host writes it.
std::string hostPath(std::string path) {
    for (char& c : path) {
        if (c == '\\') {
            c = kHostSeparator;
        }
    }
    return path;
}

TEST(LaunchCommandTest, BuildsTheLinesOfTheLaunchTable) {
    struct Case {
        const char* name;
        GameRecord row;
        EmulatorConfig config;
        std::string extension;
        std::optional<std::string> romFolder;
        // From the cases: the first flag turns on the 8:7 aspect for Capcom horizontal games, the
        // second turns on -steady for joy4way MAME rows, the number is given to -keyx when the
        // config asks for exit-key options, and a nonzero last value adds -butx.
        LaunchAdjustments adjustments;
        std::string expected;
    };
    // customProgram clears this extension, as the custom-program test below shows.
    std::string extension;
    const Case cases[] = {
        {"mame row",
         row("pacman", "MAME"),
         config("mame.exe", false, true, "-opt"),
         ".zip",
         std::nullopt,
         {false, false, 27, 0},
         "mame.exe pacman -opt -keyx 27"},
        {"capcom with exit button",
         row("sf2", "MAME", "1991", "Capcom", "Raster Horizontal"),
         config("mame.exe", false, true, "-opt"),
         ".zip",
         std::nullopt,
         {true, false, 27, 8},
         "mame.exe sf2 -opt -screen_aspect 8:7 -keyx 27 -butx 8"},
        // The launch hands over the ROM folder as a host path.
        {"full rom path",
         row("game1", "Snes"),
         config("emu.exe", true, false, ""),
         ".smc",
         hostPath("D:\\roms"),
         {},
         "emu.exe " + hostPath("D:\\roms\\game1.smc")},
        {"custom program",
         row("C:\\Games\\Pin\\pin.exe", "Custom"),
         customProgram("C:\\Games\\Pin\\pin.exe", extension),
         "",
         std::nullopt,
         {},
         "pin.exe  0"},
        {"every percent",
         row("galaga", "MAME"),
         config("mame", false, false, "-rompath % -name %"),
         "",
         std::nullopt,
         {},
         "mame galaga -rompath galaga -name galaga"},
        {"unknown year is late",
         row("sf2", "MAME", "????", "CAPCOM", "HORIZONTAL"),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {true, false, 27, 0},
         "mame sf2 -screen_aspect 8:7"},
        {"aspect fix off",
         row("sf2", "MAME", "????", "CAPCOM", "HORIZONTAL"),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {false, false, 27, 0},
         "mame sf2"},
        {"early capcom",
         row("sonson", "MAME", "1984", "Capcom", "horizontal"),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {true, false, 27, 0},
         "mame sonson"},
        {"btoad needs a year",
         row("btoads", "MAME", ""),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {},
         "mame btoads"},
        {"btoad with a year",
         row("btoads", "Other", "1994"),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {},
         "mame btoads -screen_aspect 8:7"},
        {"four-way without year",
         row("pacman", "MAME", "", "", "", "joy4way"),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {false, true, 27, 0},
         "mame pacman -steady"},
        {"four-way only for MAME",
         row("pacman", "mame", "1980", "", "", "joy4way"),
         config("mame", false, false, ""),
         "",
         std::nullopt,
         {false, true, 27, 0},
         "mame pacman"},
        {"rom folder missing",
         row("game1", "Snes"),
         config("emu", true, false, ""),
         ".smc",
         std::nullopt,
         {},
         "emu "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            buildLaunchCommand(c.row, c.config, c.extension, c.romFolder, c.adjustments).logLine,
            c.expected);
    }
}

TEST(LaunchCommandTest, ProgramAndGameAreOneArgumentEachWhateverTheyHold) {
    struct Case {
        const char* name;
        GameRecord row;
        EmulatorConfig config;
        std::optional<std::string> romFolder;
        std::vector<std::string> arguments;
        std::string logLine;
    };
    std::string extension;
    // The log line puts single quotes around words holding blanks or shell characters, writing '
    // as '\''; the arguments stay unquoted. Options are split like a command line, with double
    // quotes grouping words. % becomes the name inside its own word, and plain options keep their
    // spacing in the log.
    const Case cases[] = {
        {"rom folder with a blank",
         row("zelda3", "Snes"),
         config("/opt/my emus/snes9x", true, false, "-fullscreen"),
         "/cab/SNES Roms",
         {"/opt/my emus/snes9x", "/cab/SNES Roms/zelda3.sfc", "-fullscreen"},
         "'/opt/my emus/snes9x' '/cab/SNES Roms/zelda3.sfc' -fullscreen"},
        {"shell characters in the rom name",
         row("x;touch pwned&&echo>out|$(id)", "MAME"),
         config("mame", false, true, ""),
         std::nullopt,
         {"mame", "x;touch pwned&&echo>out|$(id)", "-keyx", "27"},
         "mame 'x;touch pwned&&echo>out|$(id)' -keyx 27"},
        {"options split as a command line",
         row("pacman", "MAME"),
         config("mame", false, false, R"(-rompath "/cab/my roms"  -name % -it's)"),
         std::nullopt,
         {"mame", "pacman", "-rompath", "/cab/my roms", "-name", "pacman", "-it's"},
         R"(mame pacman -rompath '/cab/my roms' -name pacman '-it'\''s')"},
        {"set name with blanks stays inside its word",
         row("Super Mario World (USA)", "Snes"),
         config("snes9x", false, false, "-cart % -name=%"),
         std::nullopt,
         {"snes9x", "Super Mario World (USA)", "-cart", "Super Mario World (USA)",
          "-name=Super Mario World (USA)"},
         "snes9x 'Super Mario World (USA)' -cart 'Super Mario World (USA)' "
         "'-name=Super Mario World (USA)'"},
        {"options in a set name stay inside its word",
         row("pong -autoboot_script x.lua", "MAME"),
         config("mame", false, false, "-rom \"%\""),
         std::nullopt,
         {"mame", "pong -autoboot_script x.lua", "-rom", "pong -autoboot_script x.lua"},
         "mame 'pong -autoboot_script x.lua' -rom 'pong -autoboot_script x.lua'"},
        {"plain options keep their blanks",
         row("pacman", "MAME"),
         config("mame", false, false, "-a  -b\t-c"),
         std::nullopt,
         {"mame", "pacman", "-a", "-b", "-c"},
         "mame pacman -a  -b\t-c"},
        {"custom program with a blank",
         row("/cab/Pin Ball/pin", "Custom"),
         customProgram("/cab/Pin Ball/pin", extension),
         std::nullopt,
         {"pin", "0"},
         "pin  0"},
        {"rom folder missing",
         row("game1", "Snes"),
         config("emu", true, false, ""),
         std::nullopt,
         {"emu"},
         "emu "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LaunchCommand command =
            buildLaunchCommand(c.row, c.config, ".sfc", c.romFolder, {false, false, 27, 0});
        EXPECT_EQ(command.arguments, c.arguments);
        EXPECT_EQ(command.logLine, c.logLine);
    }
}

TEST(LaunchCommandTest, ExitButtonIsTheFirstButtonBoundToExit) {
    std::array<std::string, 16> actions;
    actions.fill("9999");
    // With no entry reading "Exit", the value passed in comes back unchanged (0 gives 0, 4 gives
    // 4). "EXIT" does not count.
    EXPECT_EQ(checkExitbut(actions, 0), 0);
    EXPECT_EQ(checkExitbut(actions, 4), 4) << "no Exit button keeps the mask";
    actions[5] = "EXIT";
    EXPECT_EQ(checkExitbut(actions, 0), 0) << "the name is compared exactly";
    actions[3] = "Exit";
    actions[11] = "Exit";
    // With entries 3 and 11 both "Exit", the result is 8. Entry 12 on its own, with those two
    // cleared, leaves the passed value.
    EXPECT_EQ(checkExitbut(actions, 0), 8);
    actions[12] = "Exit";
    actions[3] = actions[11] = "";
    EXPECT_EQ(checkExitbut(actions, 2), 2) << "stick directions are not buttons";
}

TEST(LaunchCommandTest, FlagsCountAsOnUnlessTheirWholeNumberIsNotOne) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true},   {"1.9", true}, {" 1 ", true}, {"0", false},  {"2", false},
                 {"-1", false}, {"", true},    {"yes", true}, {"0.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(flagIsOn(c.value), c.on);
    }
}

class EmulatorConfigTest : public test::TempFolderTest {
protected:
    // Writes the text as cfgs/Emu.cfg and reads it back; extension is both the input and the
    // output, so a case can see whether it changed.
    EmulatorConfig read(std::string_view text, std::string& extension) {
        writeFile("cfgs/Emu.cfg", text);
        return readEmulatorConfig(fs, root(), "Emu", extension);
    }
    PosixFileSystem fs;
};

TEST_F(EmulatorConfigTest, ReadsSixLinesByPosition) {
    struct Case {
        const char* name;
        const char* text;
        EmulatorConfig expected;
        std::string extension;
    };
    // The lines are read by position: the extension, folder and program are taken after '=' (the
    // program stops at a second '='), and the options run between the first two ';'. A line
    // without its separator gives an empty value, or leaves the extension as it was. Missing lines
    // repeat the last line read, and absent flags count as on.
    const Case cases[] = {
        {"complete",
         "extension=.smc\r\npath=C:\\emu\r\nexe=emu.exe=x\r\nfull=1\r\nkeys=0\r\n"
         "options;-a %;-b\r\n",
         {"C:\\emu", "emu.exe", true, false, "-a %"},
         ".smc"},
        {"missing separators",
         "extension .smc\nC:\\emu\nexe=emu\nfull\nkeys=2\n-opt\n",
         {"", "emu", true, false, ""},
         ".old"},
        {"two lines repeat the last",
         "extension=.a\npath=/emu\n",
         {"/emu", "/emu", true, true, ""},
         ".a"},
        {"last line with options",
         "extension=.a\nexe=run;-x\n",
         {"run;-x", "run;-x", true, true, "-x"},
         ".a"},
        {"empty file", "", {"", "", true, true, ""}, ".old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string extension = ".old";
        const EmulatorConfig config = read(c.text, extension);
        EXPECT_EQ(config.workingFolder, c.expected.workingFolder);
        EXPECT_EQ(config.programFile, c.expected.programFile);
        EXPECT_EQ(config.fullRomPath, c.expected.fullRomPath);
        EXPECT_EQ(config.exitKeyOptions, c.expected.exitKeyOptions);
        EXPECT_EQ(config.options, c.expected.options);
        EXPECT_EQ(extension, c.extension);
    }
}

// No cfgs file exists for any of these names, so each gives empty fields, both flags off and an
// unchanged extension, unlike the empty file above, whose flags are on.
TEST_F(EmulatorConfigTest, MissingFileLeavesEverythingEmptyAndFlagsOff) {
    std::string extension = ".old";
    for (const char* emulator : {"Nowhere", "..\\cfgs\\Emu", "../x"}) {
        SCOPED_TRACE(emulator);
        const EmulatorConfig config = readEmulatorConfig(fs, root(), emulator, extension);
        EXPECT_EQ(config.programFile, "");
        EXPECT_EQ(config.workingFolder, "");
        EXPECT_FALSE(config.fullRomPath);
        EXPECT_FALSE(config.exitKeyOptions);
        EXPECT_EQ(extension, ".old");
    }
}

TEST(CustomProgramTest, SplitsTheProgramPathAtEitherSeparator) {
    const struct {
        const char* path;
        const char* folder;
        const char* program;
    } cases[] = {{"C:\\Games\\Pin\\pin.exe", "C:\\Games\\Pin\\", "pin.exe"},
                 {"/opt/pin/pin", "/opt/pin/", "pin"},
                 {"pin.exe", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string extension = ".zip";
        const EmulatorConfig config = customProgram(c.path, extension);
        EXPECT_EQ(config.workingFolder, c.folder);
        EXPECT_EQ(config.programFile, c.program);
        EXPECT_EQ(config.options, "0");
        EXPECT_EQ(extension, "");
    }
}

} // namespace
} // namespace arv::frontend
