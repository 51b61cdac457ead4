// The exit: the shutdown request with its errors, the display switcher's chords, the exit
// sound awaited, and an exit that still ends when the power-off is refused.
#include <algorithm>

#include <gtest/gtest.h>

#include "frontend/launcher/exit_sequence.h"
#include "frontend/launcher/shutdown.h"
#include "frontend/presentation/display_switcher.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/fake_power.h"

namespace arv::test {
namespace {

// Tests the front end's exit path: shutdownSystem against a FakePower that can fail at any of its
// privilege steps or refuse the power-off, the display switcher's key chords, and the exit
// sequence as the shutDownOnExit and atiSwitcher settings steer it. Each test reads back what the
// fakes recorded, such as FakePower's calls list, the RecordingKeyChords chords, the desktop's
// messages and the loop's quitting flag and exit status. The sound tests run on the fixture's
// virtual clock, so an awaited exit sound shows up as clock time passing before the loop quits.
// called only asks whether a name was recorded at all, not in what order.
bool called(const std::vector<std::string>& calls, const std::string& name) {
    return std::find(calls.begin(), calls.end(), name) != calls.end();
}

// The first three cases fail while the privilege is being enabled, so powerOff must not be
// reached. The refused case gets past the privilege and fails at powerOff itself, with the refusal
// text appended to a fixed prefix.
TEST(ShutdownTest, EachFailedStepGivesItsCodeAndText) {
    struct Case {
        const char* name;
        std::optional<PowerFailure> privilegeFailure;
        std::optional<std::string> refusal;
        std::uint32_t code;
        std::string description;
    };
    const Case cases[] = {
        {"no privilege value", PowerFailure{PowerStep::FindPrivilege, "no bus"}, std::nullopt,
         0x8004062C,
         "Can't enable shutdown: Can't find the SE_SHUTDOWN_NAME privilege value. [no bus]"},
        {"no current process", PowerFailure{PowerStep::CurrentProcess, ""}, std::nullopt,
         0x8004062D, "Can't enable shutdown: Can't determine the current process. []"},
        {"not privileged", PowerFailure{PowerStep::EnablePrivilege, "CanPowerOff: challenge"},
         std::nullopt, 0x8004062E,
         "Can't enable shutdown: You do not have the privileges to shutdown this system. "
         "[CanPowerOff: challenge]"},
        {"refused", std::nullopt, "Access denied", 0x8004062B,
         "ShutdownSystem failed: Access denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh FakePower for each case keeps an earlier case's recorded calls out of the
        // powerOff check.
        FakePower power;
        power.privilegeFailure = c.privilegeFailure;
        power.refusal = c.refusal;
        frontend::ShutdownError error;
        EXPECT_FALSE(frontend::shutdownSystem(power, error));
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.source, "Arvello.mShutDown");
        EXPECT_EQ(error.description, c.description);
        // powerOff appears in the calls exactly when the case fails there rather than at a
        // privilege step, which is when a refusal is set.
        EXPECT_EQ(called(power.calls, "powerOff"), c.refusal.has_value());
    }
}

TEST(ShutdownTest, WithoutPrivilegesTheRequestIsMadeDirectlyAndLongMessagesAreCut) {
    FakePower power;
    // With no privilege needed, the privilege steps are skipped and the only calls are the query
    // and the power-off.
    power.privilegeNeeded = false;
    power.refusal = std::string(300, 'x');
    frontend::ShutdownError error;
    EXPECT_FALSE(frontend::shutdownSystem(power, error));
    EXPECT_EQ(power.calls, (std::vector<std::string>{"needsPrivilege", "powerOff"}));
    // A 300-character refusal keeps only its first 255 characters after the prefix.
    EXPECT_EQ(error.description, "ShutdownSystem failed: " + std::string(255, 'x'));

    // The same FakePower and error object are reused, and without a refusal the request succeeds.
    power.refusal.reset();
    EXPECT_TRUE(frontend::shutdownSystem(power, error));
}

TEST(ShutdownTest, ChordsPressInOrder) {
    RecordingKeyChords chords;
    frontend::startTv(chords);
    frontend::startMonitor(chords);
    // The two chords share their first two keys and differ only in the last one.
    EXPECT_EQ(chords.chords, (std::vector<std::vector<int>>{{17, 18, 65}, {17, 18, 68}}));
}

class ExitTest : public FrontEndTest {};

TEST_F(ExitTest, ExitSequenceFollowsTheSettings) {
    struct Case {
        const char* name;
        bool shutDownOnExit;
        bool atiSwitcher;
        std::optional<std::string> refusal;
        bool poweredOff;
        std::vector<std::string> messages;
        std::vector<std::vector<int>> chords;
        bool afterError = false;
        int exitStatus = 0;
    };
    // The switcher cases expect the same chord that startMonitor presses. The refused case expects
    // the exit to go on and show the refusal as a desktop message, and an exit after an error ends
    // with status 1.
    const Case cases[] = {
        {"plain", false, false, std::nullopt, false, {}, {}},
        {"switcher", false, true, std::nullopt, false, {}, {{17, 18, 68}}},
        {"power off", true, false, std::nullopt, true, {}, {}},
        {"refused", true, false, "not now", false, {"ShutdownSystem failed: not now"}, {}},
        {"after an error", false, true, std::nullopt, false, {}, {{17, 18, 68}}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fixture members outlive each loop pass, so the power fake and the recorded chords are
        // reset here while create() builds new parts.
        power = FakePower();
        power.refusal = c.refusal;
        keyChords.chords.clear();
        frontend::FrontEndParts& frontEnd = create();
        frontEnd.settings.shutDownOnExit = c.shutDownOnExit;
        frontEnd.settings.atiSwitcher = c.atiSwitcher;
        // Only messages added by this exit are compared, so messages left from creating the parts
        // are ignored.
        const std::size_t messagesBefore = desktop.messages().size();
        if (c.afterError) {
            frontEnd.exitSequence.exitAfterError();
        } else {
            frontEnd.exitSequence.exitFrontEnd();
        }
        EXPECT_EQ(called(power.calls, "powerOff"), c.shutDownOnExit);
        // A power-off counts only if powerOff was called and the case set no refusal.
        EXPECT_EQ(called(power.calls, "powerOff") && !c.refusal, c.poweredOff);
        EXPECT_EQ(std::vector<std::string>(desktop.messages().begin() +
                                               static_cast<std::ptrdiff_t>(messagesBefore),
                                           desktop.messages().end()),
                  c.messages);
        EXPECT_EQ(keyChords.chords, c.chords);
        EXPECT_EQ(display.calls().back(), "showTaskbar") << "the taskbar comes back in any case";
        EXPECT_TRUE(loop.quitting());
        EXPECT_EQ(loop.exitStatus(), c.exitStatus);
        // The settings file is expected to exist after every kind of exit, the refused power-off
        // included.
        EXPECT_TRUE(exists("arvello.ini"));
    }
}

TEST_F(ExitTest, ExitSoundPlaysToItsEndBeforeTheExit) {
    // The test expects the clock to stand at 400 when the loop quits, so the exit must wait out
    // the 400-byte end.mp3 rather than quit at once.
    writeFile("themes/Arvello/end.mp3", std::string(400, 'e'));
    writeFile("themes/Arvello/background.mp3", std::string(5000, 'b'));
    frontend::FrontEndParts& frontEnd = create();
    mpBg.setFileName(root() + "themes/Arvello/background.mp3");
    mpBg.play();
    bool exitedDuringSound = false;
    // The first step starts the exit. The second checks that the loop is not yet quitting and that
    // input is off, then lets the virtual clock run a further second so the sound can end.
    runSteps({[&] { frontEnd.exitSequence.exitWithSound(frontend::ExitSource::Key); },
              [&] {
                  exitedDuringSound = loop.quitting();
                  EXPECT_FALSE(frontEnd.main.enabled()) << "no keys while the sound plays";
                  loop.waitUntil(clock.now() + 1000);
              }});
    EXPECT_FALSE(exitedDuringSound);
    // The background music is stopped, its file name cleared, before the exit sound plays.
    EXPECT_EQ(mpBg.fileName(), "");
    EXPECT_EQ(mpFX.fileName(), root() + "themes\\Arvello\\end.mp3");
    // The expected path is built with backslashes, while the written file used forward slashes.
    EXPECT_EQ(clock.now(), 400) << "the exit follows the end of the sound";
    EXPECT_TRUE(loop.quitting());
}

TEST_F(ExitTest, MutedExitPlaysNothing) {
    writeFile("themes/Arvello/end.mp3", std::string(400, 'e'));
    frontend::FrontEndParts& frontEnd = create();
    frontEnd.bookKeeping.soundMuted = true;
    // With sound muted, nothing is loaded, the clock never moves and the loop quits straight away.
    frontEnd.exitSequence.exitWithSound(frontend::ExitSource::Joystick);
    EXPECT_EQ(mpFX.fileName(), "");
    EXPECT_EQ(clock.now(), 0);
    EXPECT_TRUE(loop.quitting());
}

} // namespace
} // namespace arv::test
