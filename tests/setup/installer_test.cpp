// The wizard on a virtual clock without a display: its pages, the root with its separator,
// the install folder, the registration script, the user's files a reinstall keeps, and that a
// failing or stopped install, at any moment, leaves the old install as it was.
#include "setup/installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "platform/ui/keys.h"
#include "setup/posix/posix_staging_area.h"
#include "setup/setup_texts.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_folder.h"

namespace arv::setup {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Records what it was asked and how the form looked meanwhile.
class FakeExtractor final : public ZipExtractor {
public:
    // Fails with `failure` before listing anything when it is set, so the installer never reaches
    // extract. Otherwise it lists each file of `files` with its contents' length as size, then
    // `alsoListed` after them. That order is why the clash with "ARVELLO" is reported as "Arvello"
    // and then "ARVELLO".
    std::optional<std::vector<ArchiveEntry>> entries(const std::string&,
                                                     std::string* error) override {
        if (!failure.empty()) {
            *error = failure;
            return std::nullopt;
        }
        std::vector<ArchiveEntry> listed;
        for (const auto& [name, contents] : files) {
            listed.push_back({name, EntryKind::File, contents.size()});
        }
        listed.insert(listed.end(), alsoListed.begin(), alsoListed.end());
        return listed;
    }

    // Records its arguments and the look of the form while the work runs, and does both before any
    // failure, so a test can check the Next button and the status text mid-install. Each file gets
    // a stop check first and a write-limit check second, so a stop request wins over a planned
    // write failure.
    bool extract(const std::string& archivePath, const std::string& destinationPath,
                 const EntryRedirect& redirect, const StopCheck& stop,
                 std::string* error) override {
        archive = archivePath;
        destination = destinationPath;
        // True when the folder handed in, the staging folder in these tests, already exists as
        // extraction begins.
        destinationExisted = std::filesystem::is_directory(destinationPath);
        const ui::Control& next = desktop->findForm("frmSetup")->control("cmdNext");
        nextDuringWork = next.text() + (next.enabled() ? " enabled" : " disabled");
        statusDuringWork = desktop->findForm("frmSetup")->control("Label3").text();
        if (!failure.empty()) {
            *error = failure;
            return false;
        }
        std::size_t written = 0;
        for (const auto& [name, contents] : files) {
            if (stop()) {
                *error = "Stopped.";
                return false;
            }
            // With failAfter 1 and files Arvello and dirs.ini, the check sees 0 for Arvello, which
            // is written, and 1 for dirs.ini, which fails. The default SIZE_MAX is never reached.
            if (written++ == failAfter) {
                *error =
                    "Cannot write " + destinationPath + "/" + name + ": No space left on device";
                return false;
            }
            // The redirect decides per entry, for example sending a kept user setting to a ".new"
            // name. nullopt means the plain place under the destination.
            const std::optional<std::string> elsewhere = redirect(name);
            const std::filesystem::path target =
                elsewhere ? std::filesystem::path(*elsewhere)
                          : std::filesystem::path(destinationPath) / name;
            // Parents are made first because entries such as "themes/Arvello/skin.ini" arrive with
            // no folder entries listed for them.
            std::filesystem::create_directories(target.parent_path());
            // As the real one: a file already there is replaced, never written through.
            std::filesystem::remove(target);
            std::ofstream(target, std::ios::binary) << contents;
        }
        return true;
    }

    // Set in SetUp. extract reads the form through it, so it must be set before any install.
    ui::Desktop* desktop = nullptr;
    // When non-empty, both entries and extract fail with this text.
    std::string failure;
    // The archive's files with their contents, written as a successful extraction would.
    Files files;
    // Entries the archive lists beyond `files`, which are never written.
    std::vector<ArchiveEntry> alsoListed;
    // How many files are written before a write fails.
    std::size_t failAfter = SIZE_MAX;
    // Stays empty until extract is called, which tests use to show that the work never began.
    std::string archive;
    std::string destination;
    bool destinationExisted = false;
    // The button text plus " enabled" or " disabled", for example "&Finish disabled".
    std::string nextDuringWork;
    std::string statusDuringWork;
};

// The real staging folder, with the free space of the root's file system made up when asked.
class FakeStagingArea final : public StagingArea {
public:
    bool checkWritable(const std::string& root, std::string* error) override {
        return m_real.checkWritable(root, error);
    }
    // A set `free`, even one of zero, replaces the real answer. nullopt asks the file system.
    std::optional<std::uint64_t> freeBytes(const std::string& folder) override {
        return free ? free : m_real.freeBytes(folder);
    }
    void removeLeftovers(const std::string& installFolder) override {
        m_real.removeLeftovers(installFolder);
    }
    // Staging, committing and discarding are the real ones, so the failure and stop tests see real
    // folders appear and vanish under games.
    std::optional<std::string> stage(const std::string& installFolder, const StopCheck& stop,
                                     std::string* error) override {
        return m_real.stage(installFolder, stop, error);
    }
    bool commit(const std::string& staged, const std::string& installFolder,
                std::string* error) override {
        return m_real.commit(staged, installFolder, error);
    }
    void discard(const std::string& staged) override { m_real.discard(staged); }

    // The failure cases set this to 100 MiB (104857600 bytes) or 10 MiB.
    std::optional<std::uint64_t> free;

private:
    PosixStagingArea m_real;
};

// A stop request that arrives at the `stopAt`-th question while listening, and stays.
class FakeStopSignals final : public StopSignals {
public:
    void listen() override { listening = true; }
    void stopListening() override { listening = false; }
    // Questions are counted only while listening. With stopAt 3, the first two questions after
    // listen() answer no, and the third and every later one answer yes. With stopAt 0 it never
    // stops.
    bool requested() override {
        asked += listening ? 1 : 0;
        return listening && stopAt > 0 && asked >= stopAt;
    }

    bool listening = false;
    int stopAt = 0;
    int asked = 0;
};

// Each test gets a temp folder with setup/dlls, where the registration script sits, and an empty
// root folder games. desktop and loop come from the fake desktop base.
class InstallerTest : public test::TempFolderTest, protected test::FakeDesktop {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        extractor.desktop = &desktop;
        makeFolder("setup/dlls");
        makeFolder("games");
    }

    // Builds a fresh Installer on each call and drops the one before, so looping tests start every
    // case from the welcome page. The root first shown is "/".
    Installer& start() {
        m_installer = std::make_unique<Installer>(InstallerServices{.fs = fs,
                                                                    .loop = loop,
                                                                    .runner = runner,
                                                                    .extractor = extractor,
                                                                    .staging = staging,
                                                                    .stopSignals = stopSignals,
                                                                    .appDir = path("setup"),
                                                                    .startRoot = "/"});
        m_installer->start();
        return *m_installer;
    }

    ui::Form& frmSetup() const { return *desktop.findForm("frmSetup"); }
    std::string text(const char* control) const { return frmSetup().control(control).text(); }
    bool visible(const char* control, int index) const {
        return frmSetup().control(control, index).visible();
    }
    // A full key press: down, then up.
    void press(int key) {
        desktop.keyDown(key, 0);
        desktop.keyUp(key, 0);
    }
    // Through the pages to the work, with `root` in the text box.
    void installInto(const std::string& root) {
        start();
        // Return leaves the welcome page for the root page.
        press(ui::vk::kReturn);
        frmSetup().control("txtpath").setText(root);
        // The second Return starts the install. The tests check its outcome right after this
        // returns, so the work has run by then.
        press(ui::vk::kReturn);
    }
    // The script gets a shell line first. `permissions` decides whether it may run.
    void writeScript(const std::string& body, std::filesystem::perms permissions) const {
        writeFile("setup/dlls/runme.sh", "#!/bin/sh\n" + body);
        std::filesystem::permissions(path("setup/dlls/runme.sh"), permissions);
    }

    // Every file below `folder` with its contents, sorted by name.
    Files filesIn(const std::string& folder) const {
        Files found;
        // Only regular files are listed, so empty folders don't count. Names are relative to
        // `folder`, for example "themes/Arvello/skin.ini".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path(folder))) {
            if (entry.is_regular_file()) {
                const std::string name = entry.path().lexically_relative(path(folder)).string();
                found.emplace_back(name, readFile(folder + "/" + name));
            }
        }
        // Sorted so that comparisons with expected lists don't depend on directory order.
        std::sort(found.begin(), found.end());
        return found;
    }
    // A folder beside games/Arvello that becomes it.
    bool isStagingFolder(const std::string& folder) const {
        const std::filesystem::path staged(folder);
        // games/.Arvello.setup-anything counts; games/Arvello and anything outside games do not.
        return staged.parent_path() == std::filesystem::path(path("games")) &&
               staged.filename().string().starts_with(".Arvello.setup-");
    }
    // The names in the root "games": the install folder, and staging folders left behind.
    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path("games"))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void writeFiles(const std::string& folder, const Files& files) const {
        for (const auto& [name, contents] : files) {
            writeFile(folder + "/" + name, contents);
        }
    }

    PosixFileSystem fs;
    PosixProcessLauncher launcher;
    ProcessRunner runner{fs, launcher, ""};
    FakeExtractor extractor;
    FakeStagingArea staging;
    FakeStopSignals stopSignals;

private:
    std::unique_ptr<Installer> m_installer;
};

TEST_F(InstallerTest, EnterAndEscapeGoThroughThePagesAndCancel) {
    start();
    EXPECT_TRUE(frmSetup().shown());
    EXPECT_TRUE(visible("picFrm", 0));
    EXPECT_FALSE(visible("picFrm", 1));
    EXPECT_EQ(text("cmdNext"), "&Next");
    EXPECT_EQ(text("cmdCancel"), "&Cancel");
    EXPECT_EQ(text("lblCaption"), "Arvello 4.5 Setup");
    // Return on page 0 shows page 1 with the root box and hides the welcome text.
    press(ui::vk::kReturn);
    EXPECT_TRUE(visible("picFrm", 1));
    EXPECT_TRUE(frmSetup().control("txtpath").visible());
    EXPECT_FALSE(frmSetup().control("lblWelcome").visible());
    EXPECT_EQ(text("lblRoot"), kRootText);
    EXPECT_EQ(text("txtpath"), "/");
    EXPECT_EQ(extractor.archive, "") << "nothing happens on page 1";
    // Escape on page 1 cancels: the loop quits with status 0, not the error status.
    press(ui::vk::kEscape);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
}

TEST_F(InstallerTest, ARootWithoutItsSeparatorGetsOneAndTheFrontEndGoesBelowIt) {
    installInto(path("games"));
    // The root typed without a trailing separator is shown back with one, and Arvello is made
    // below it.
    EXPECT_EQ(text("txtpath"), path("games/"));
    EXPECT_TRUE(std::filesystem::is_directory(path("games/Arvello")));
    // Unpacking goes into a staging folder beside games/Arvello, which already exists by then.
    EXPECT_TRUE(extractor.destinationExisted);
    EXPECT_TRUE(isStagingFolder(extractor.destination)) << extractor.destination;
    EXPECT_EQ(extractor.archive, path("setup/arvello.zip"));
    EXPECT_EQ(extractor.nextDuringWork, "&Finish disabled");
    EXPECT_EQ(extractor.statusDuringWork, "Extracting Files...");
    // Page 2 shows the end. The program waits for one more Return before quitting.
    EXPECT_TRUE(visible("picFrm", 2));
    EXPECT_EQ(text("Label3"), kFinished);
    EXPECT_TRUE(frmSetup().control("cmdNext").enabled());
    EXPECT_FALSE(loop.quitting());
    press(ui::vk::kReturn);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
}

TEST_F(InstallerTest, TheRegistrationScriptRunsInTheDllsFolderAndItsStatusIsShown) {
    struct Case {
        const char* name;
        bool script;
        std::filesystem::perms permissions;
        const char* shown;
    };
    using std::filesystem::perms;
    // A missing script and one without run permission show the same text, and in both the install
    // goes on.
    const Case cases[] = {
        {"runs", true, perms::owner_all, "runme.sh ended with exit status 3"},
        {"missing", false, perms::none, "runme.bat was not run: not found"},
        {"without its run permission", true, perms::owner_read | perms::owner_write,
         "runme.bat was not run: not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's script and its mark are removed, so each case starts clean.
        std::filesystem::remove(path("setup/dlls/runme.sh"));
        std::filesystem::remove(path("setup/dlls/ran"));
        if (c.script) {
            writeScript("echo here > ran\nexit 3\n", c.permissions);
        }
        installInto(path("games"));
        EXPECT_EQ(text("lblRegister"), c.shown);
        // Only the first case runs the script. Its relative "ran" file appearing in setup/dlls
        // shows the script ran with that folder as working directory.
        EXPECT_EQ(exists("setup/dlls/ran"), &c == &cases[0]) << "ran there";
        EXPECT_TRUE(isStagingFolder(extractor.destination)) << "the installation goes on";
        EXPECT_EQ(text("Label3"), kFinished);
    }
}

TEST_F(InstallerTest, AReinstallKeepsTheUsersSettingsAndPutsTheReleasesVersionsBeside) {
    // Of these, dirs.ini and cfgs/MAME.cfg are user settings. Arvello and scheme.cfg are always
    // replaced.
    extractor.files = {{"Arvello", "program 2"},
                       {"dirs.ini", "release dirs"},
                       {"cfgs/MAME.cfg", "release mame"},
                       {"themes/Arvello/scheme.cfg", "release scheme"}};
    struct Case {
        const char* name;
        Files before; // in the install folder
        Files after;  // every file there afterwards
        const char* kept;
    };
    // In the reinstall, Dirs.ini matches the release's dirs.ini only when letter case is ignored.
    // It is kept, and the release's copy replaces the old Dirs.ini.new. cfgs/MAME.cfg is kept and
    // MAME.cfg.new is added. Files the archive lacks, such as roms/pong.zip, stay.
    const Case cases[] = {
        {"first install", {}, extractor.files, ""},
        {"reinstall",
         {{"Arvello", "program 1"},
          {"Dirs.ini", "mine"},
          {"Dirs.ini.new", "older"},
          {"cfgs/MAME.cfg", "my mame"},
          {"themes/Arvello/scheme.cfg", "old scheme"},
          {"masterlist.lst", "my games"},
          {"lists/ 0.lst", "my list"},
          {"roms/pong.zip", "my rom"}},
         {{"Arvello", "program 2"},
          {"Dirs.ini", "mine"},
          {"Dirs.ini.new", "release dirs"},
          {"cfgs/MAME.cfg", "my mame"},
          {"cfgs/MAME.cfg.new", "release mame"},
          {"themes/Arvello/scheme.cfg", "release scheme"},
          {"masterlist.lst", "my games"},
          {"lists/ 0.lst", "my list"},
          {"roms/pong.zip", "my rom"}},
         "Kept your settings: Dirs.ini, cfgs/MAME.cfg (the new versions are beside them as .new)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so the first install starts with no install folder at all.
        std::filesystem::remove_all(path("games/Arvello"));
        for (const auto& [name, contents] : c.before) {
            writeFile("games/Arvello/" + name, contents);
        }
        installInto(path("games"));
        EXPECT_EQ(text("Label3"), kFinished);
        EXPECT_EQ(text("lblKept"), c.kept);
        // lblKept is visible even when its text is empty, as after the first install.
        EXPECT_TRUE(frmSetup().control("lblKept").visible());
        Files expected = c.after;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filesIn("games/Arvello"), expected);
        // Only Arvello is left in the root: the staging folder is gone after the swap.
        EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"}) << "no staging folder left";
    }
}

TEST_F(InstallerTest, AFailingExtractionShowsItsTextAndEndsTheProgram) {
    // This text makes the listing fail, so the message is this text alone and extract is never
    // reached.
    extractor.failure = "Cannot open arvello.zip: No such file";
    installInto(path("games"));
    EXPECT_EQ(desktop.messages(),
              (std::vector<std::string>{"Cannot open arvello.zip: No such file"}));
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus);
    EXPECT_NE(text("Label3"), kFinished);
}

// The faults of a reinstall after the archive's checks: the old install stays byte for byte,
// and no staging folder is left beside it.
TEST_F(InstallerTest, AFailedInstallLeavesTheOldInstallAsItWas) {
    const Files old = {{"Arvello", "program 1"},
                       {"dirs.ini", "mine"},
                       {"masterlist.lst", "my games"},
                       {"themes/Arvello/skin.ini", "old skin"}};
    // Only dirs.ini is a user setting here, so a successful install would change Arvello and
    // skin.ini and add dirs.ini.new. Each failing case must show none of that.
    extractor.files = {{"Arvello", "program 2"},
                       {"dirs.ini", "release dirs"},
                       {"themes/Arvello/skin.ini", "new skin"}};
    struct Case {
        const char* name;
        std::size_t failAfter;
        std::vector<ArchiveEntry> alsoListed;
        std::optional<std::uint64_t> free;
        std::string said;
    };
    // failAfter 1 writes Arvello, then fails on dirs.ini, and the expected message names the file
    // under the install folder rather than the staging folder the fake was given. The clash cases
    // add an unwritten entry through alsoListed. In the space cases, the 2 GiB entry of 2147483648
    // bytes shows as 2.0 GB, and the free sizes are 100 MiB and 10 MiB.
    const Case cases[] = {
        {"a write fails half way",
         1,
         {},
         std::nullopt,
         "Cannot write " + path("games/Arvello/dirs.ini") +
             ": No space left on device. Nothing was installed."},
        {"two entries of one name",
         SIZE_MAX,
         {{"ARVELLO", EntryKind::File, 1}},
         std::nullopt,
         "arvello.zip is refused: its entries \"Arvello\" and \"ARVELLO\" have the same name. "
         "Nothing was extracted."},
        {"a file where a folder is needed",
         SIZE_MAX,
         {{"themes/Arvello", EntryKind::File, 1}},
         std::nullopt,
         "arvello.zip is refused: its entries \"themes/Arvello/skin.ini\" and \"themes/Arvello\" "
         "need a file and a folder of the same name. Nothing was extracted."},
        {"a 2 GiB entry and 100 MB free",
         SIZE_MAX,
         {{"bomb", EntryKind::File, std::uint64_t{2} << 30}},
         std::uint64_t{100} << 20,
         "There is not enough free space in " + path("games/") +
             ": Arvello needs 2.2 GB (2.0 GB of files and room to spare), and 100.0 MB is free. "
             "Nothing was installed."},
        {"small files and 10 MB free",
         SIZE_MAX,
         {},
         std::uint64_t{10} << 20,
         "There is not enough free space in " + path("games/") +
             ": Arvello needs 16.0 MB (1 KB of files and room to spare), and 10.0 MB is free. "
             "Nothing was installed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole root is remade per case, so a staging folder from an earlier case can't hide a
        // leftover.
        std::filesystem::remove_all(path("games"));
        writeFiles("games/Arvello", old);
        extractor.failAfter = c.failAfter;
        extractor.alsoListed = c.alsoListed;
        staging.free = c.free;
        // Messages pile up over the cases, so only the one new message is checked.
        const std::size_t shown = desktop.messages().size();
        installInto(path("games"));
        // ASSERT, so that back() is never read when no message came.
        ASSERT_EQ(desktop.messages().size(), shown + 1);
        EXPECT_EQ(desktop.messages().back(), c.said);
        EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus);
        EXPECT_EQ(filesIn("games/Arvello"), old);
        EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"});
    }
}

// The install stopped by SIGTERM at every moment it asks: afterwards the old install is whole,
// or the new one is, and no staging folder is left.
TEST_F(InstallerTest, AStopAtAnyMomentLeavesTheOldInstallOrTheNewOneWhole) {
    const Files old = {{"Arvello", "program 1"},
                       {"dirs.ini", "mine"},
                       {"lists/ 0.lst", "my list"},
                       {"masterlist.lst", "my games"},
                       {"themes/Arvello/skin.ini", "old skin"}};
    extractor.files = {{"Arvello", "program 2"},
                       {"dirs.ini", "release dirs"},
                       {"themes/Arvello/skin.ini", "new skin"},
                       {"programs/show", "show"}};
    // The complete new install: the user's dirs.ini is kept with the release's copy beside it as
    // .new, the user's lists and masterlist stay, and programs/show is added.
    const Files fresh = {{"Arvello", "program 2"},
                         {"dirs.ini", "mine"},
                         {"dirs.ini.new", "release dirs"},
                         {"lists/ 0.lst", "my list"},
                         {"masterlist.lst", "my games"},
                         {"programs/show", "show"},
                         {"themes/Arvello/skin.ini", "new skin"}};
    int stops = 0;
    // Stops at the first question, then at the second, and so on, until a run asks fewer than
    // stopAt questions and finishes.
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE(stopAt);
        std::filesystem::remove_all(path("games"));
        writeFiles("games/Arvello", old);
        stopSignals.stopAt = stopAt;
        // asked is reset because the fake keeps counting across runs.
        stopSignals.asked = 0;
        installInto(path("games"));
        EXPECT_FALSE(stopSignals.listening) << "the signals are handled as before afterwards";
        EXPECT_EQ(rootNames(), std::vector<std::string>{"Arvello"});
        // A finished run means stopAt lay beyond the last question, so the loop ends.
        if (text("Label3") == kFinished) {
            EXPECT_EQ(filesIn("games/Arvello"), fresh);
            break;
        }
        // A stop that came after the swap still ends the program, the new install in place.
        const Files found = filesIn("games/Arvello");
        EXPECT_TRUE(found == old || found == fresh);
        // Counts the runs that left the old install, that is, the runs stopped before the swap.
        stops += found == old ? 1 : 0;
        EXPECT_TRUE(loop.quitting());
        EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus);
        // This holds for every run, so no run before this one may have shown a message either.
        EXPECT_TRUE(desktop.messages().empty()) << "no box to answer: the program ends at once";
        // Bounds the loop in case no run ever finishes.
        ASSERT_LT(stopAt, 100);
    }
    EXPECT_GE(stops, 10) << "stopped while staging the old files and while unpacking";
}

// The root is checked before the registration script runs, and named.
TEST_F(InstallerTest, ARootThatCannotBeWrittenIsNamedBeforeTheScriptRuns) {
    writeScript("echo here > ran\n", std::filesystem::perms::owner_all);
    // games/file is a plain file, so games/file/top cannot be made below it and the check fails
    // with "Not a directory".
    writeFile("games/file", "");
    installInto(path("games/file/top"));
    EXPECT_EQ(desktop.messages(),
              std::vector<std::string>{"Cannot create the root folder " + path("games/file/top/") +
                                       ": Not a directory. Nothing was installed."});
    // Neither the script nor the extractor ran.
    EXPECT_FALSE(exists("setup/dlls/ran"));
    EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus);
    EXPECT_EQ(extractor.archive, "");
}

} // namespace
} // namespace arv::setup
