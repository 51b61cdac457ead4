// A list font size far larger than the screen, from the settings or from the skin's
// scheme.cfg, on the real backend: the front end holds it to one row of the screen, starts as
// quickly as ever, and saves the held size at exit.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"

namespace arv::test {

namespace {

// A step up in size makes a row about two pixels taller.
constexpr double kRowSlack = 5 * kTwipsPerPixel;

class ListFontSizeTest : public ProgramTest {};

TEST_F(ListFontSizeTest, OversizedFontSizeIsHeldToOneRowOfTheScreen) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    struct Case {
        const char* name;
        const char* bookKeeping;
        const char* schemeSize;
        bool savedIsTheListSize; // otherwise tempfs stays 0, the skin's own size
    };
    const Case cases[] = {
        {"tempfs", "tempfs=3000\r\n", "14", true},
        {"scheme.cfg", "tempfs=0\r\n", "3000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAppDir({.skin = kScreenshotAndListSkin,
                     .settings = std::string("[Arvello]\r\nxres=1024\r\nyres=768\r\n") +
                                 "[BookKeeping]\r\n" + c.bookKeeping,
                     .roms = path("roms"),
                     .directories = {kAllGames},
                     .lists = {listRow("dkong", "Donkey Kong") + listRow("galaga", "Galaga")}});
        writeFile("themes/Arvello/scheme.cfg",
                  std::string("\"DejaVu Sans\",") + c.schemeSize + ",0,16777215,65535,200,0\r\n");
        // Drawing letters of thousands of points took many seconds and gigabytes.
        setTimeLimit(std::chrono::seconds(30));
        const ProgramResult result = runProgram(programPath("Arvello"),
                                                "wait 200\ndump " + path("dump.json") +
                                                    "\nkey down 27\nkey up 27\nwait 2000\n",
                                                Backend::Sdl);
        ASSERT_EQ(result.exitStatus, 0) << result.output;
        const Json dump = readDump("dump.json");
        const Json& main = form(dump, "Main");
        const Json& row = control(main, "ll");
        const double size = row["fontSize"].number();
        EXPECT_LE(row["height"].number(), main["height"].number()) << "font size " << size;
        EXPECT_GT(row["height"].number(), main["height"].number() - kRowSlack)
            << "held no lower than one row of the screen needs: font size " << size;
        const std::string saved =
            "tempfs=" + std::to_string(c.savedIsTheListSize ? static_cast<long long>(size) : 0);
        EXPECT_NE(readFile("arvello.ini").find(saved + "\r\n"), std::string::npos)
            << readFile("arvello.ini");
    }
}

} // namespace
} // namespace arv::test
