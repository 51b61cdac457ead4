// The wizard on a virtual clock without a display: its pages, the root with its separator,
// the install folder, the registration script, the user's files a reinstall keeps and what a
// failing extraction shows.
#include "setup/installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "platform/ui/keys.h"
#include "setup/setup_texts.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_folder.h"

namespace arv::setup {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Records what it was asked and how the form looked meanwhile.
class FakeExtractor final : public ZipExtractor {
public:
    bool extract(const std::string& archivePath, const std::string& destinationPath,
                 const EntryRedirect& redirect, std::string* error) override {
        archive = archivePath;
        destination = destinationPath;
        destinationExisted = std::filesystem::is_directory(destinationPath);
        const ui::Control& next = desktop->findForm("frmSetup")->control("cmdNext");
        nextDuringWork = next.text() + (next.enabled() ? " enabled" : " disabled");
        statusDuringWork = desktop->findForm("frmSetup")->control("Label3").text();
        if (!failure.empty()) {
            *error = failure;
            return false;
        }
        for (const auto& [name, contents] : files) {
            const std::optional<std::string> elsewhere = redirect(name);
            const std::filesystem::path target =
                elsewhere ? std::filesystem::path(*elsewhere)
                          : std::filesystem::path(destinationPath) / name;
            std::filesystem::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary) << contents;
        }
        return true;
    }

    ui::Desktop* desktop = nullptr;
    std::string failure;
    // The archive's files with their contents, written as a successful extraction would.
    Files files;
    std::string archive;
    std::string destination;
    bool destinationExisted = false;
    std::string nextDuringWork;
    std::string statusDuringWork;
};

class InstallerTest : public test::TempFolderTest, protected test::FakeDesktop {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        extractor.desktop = &desktop;
        makeFolder("setup/dlls");
        makeFolder("games");
    }

    Installer& start() {
        m_installer = std::make_unique<Installer>(InstallerServices{.fs = fs,
                                                                    .loop = loop,
                                                                    .runner = runner,
                                                                    .extractor = extractor,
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
    void press(int key) {
        desktop.keyDown(key, 0);
        desktop.keyUp(key, 0);
    }
    // Through the pages to the work, with `root` in the text box.
    void installInto(const std::string& root) {
        start();
        press(ui::vk::kReturn);
        frmSetup().control("txtpath").setText(root);
        press(ui::vk::kReturn);
    }
    void writeScript(const std::string& body, std::filesystem::perms permissions) const {
        writeFile("setup/dlls/runme.sh", "#!/bin/sh\n" + body);
        std::filesystem::permissions(path("setup/dlls/runme.sh"), permissions);
    }

    PosixFileSystem fs;
    PosixProcessLauncher launcher;
    ProcessRunner runner{fs, launcher, ""};
    FakeExtractor extractor;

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
    press(ui::vk::kReturn);
    EXPECT_TRUE(visible("picFrm", 1));
    EXPECT_TRUE(frmSetup().control("txtpath").visible());
    EXPECT_FALSE(frmSetup().control("lblWelcome").visible());
    EXPECT_EQ(text("lblRoot"), kRootText);
    EXPECT_EQ(text("txtpath"), "/");
    EXPECT_EQ(extractor.archive, "") << "nothing happens on page 1";
    press(ui::vk::kEscape);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
}

TEST_F(InstallerTest, ARootWithoutItsSeparatorGetsOneAndTheFrontEndGoesBelowIt) {
    installInto(path("games"));
    EXPECT_EQ(text("txtpath"), path("games/"));
    EXPECT_TRUE(std::filesystem::is_directory(path("games/Arvello")));
    EXPECT_TRUE(extractor.destinationExisted);
    EXPECT_EQ(extractor.destination, path("games/Arvello"));
    EXPECT_EQ(extractor.archive, path("setup/arvello.zip"));
    EXPECT_EQ(extractor.nextDuringWork, "&Finish disabled");
    EXPECT_EQ(extractor.statusDuringWork, "Extracting Files...");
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
    const Case cases[] = {
        {"runs", true, perms::owner_all, "runme.sh ended with exit status 3"},
        {"missing", false, perms::none, "runme.bat was not run: not found"},
        {"without its run permission", true, perms::owner_read | perms::owner_write,
         "runme.bat was not run: not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path("setup/dlls/runme.sh"));
        std::filesystem::remove(path("setup/dlls/ran"));
        if (c.script) {
            writeScript("echo here > ran\nexit 3\n", c.permissions);
        }
        installInto(path("games"));
        EXPECT_EQ(text("lblRegister"), c.shown);
        EXPECT_EQ(exists("setup/dlls/ran"), &c == &cases[0]) << "ran there";
        EXPECT_EQ(extractor.destination, path("games/Arvello")) << "the installation goes on";
        EXPECT_EQ(text("Label3"), kFinished);
    }
}

TEST_F(InstallerTest, AReinstallKeepsTheUsersSettingsAndPutsTheReleasesVersionsBeside) {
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
    const Case cases[] = {
        {"first install", {}, extractor.files, ""},
        {"reinstall",
         {{"Arvello", "program 1"},
          {"Dirs.ini", "mine"},
          {"Dirs.ini.new", "older"},
          {"cfgs/MAME.cfg", "my mame"},
          {"themes/Arvello/scheme.cfg", "old scheme"}},
         {{"Arvello", "program 2"},
          {"Dirs.ini", "mine"},
          {"Dirs.ini.new", "release dirs"},
          {"cfgs/MAME.cfg", "my mame"},
          {"cfgs/MAME.cfg.new", "release mame"},
          {"themes/Arvello/scheme.cfg", "release scheme"}},
         "Kept your settings: Dirs.ini, cfgs/MAME.cfg (the new versions are beside them as .new)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path("games/Arvello"));
        for (const auto& [name, contents] : c.before) {
            writeFile("games/Arvello/" + name, contents);
        }
        installInto(path("games"));
        EXPECT_EQ(text("Label3"), kFinished);
        EXPECT_EQ(text("lblKept"), c.kept);
        EXPECT_TRUE(frmSetup().control("lblKept").visible());
        Files found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(path("games/Arvello"))) {
            if (entry.is_regular_file()) {
                const std::string name =
                    entry.path().lexically_relative(path("games/Arvello")).string();
                found.emplace_back(name, readFile("games/Arvello/" + name));
            }
        }
        std::sort(found.begin(), found.end());
        Files expected = c.after;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(InstallerTest, AFailingExtractionShowsItsTextAndEndsTheProgram) {
    extractor.failure = "Cannot open arvello.zip: No such file";
    installInto(path("games"));
    EXPECT_EQ(desktop.messages(),
              (std::vector<std::string>{"Cannot open arvello.zip: No such file"}));
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus);
    EXPECT_NE(text("Label3"), kFinished);
}

} // namespace
} // namespace arv::setup
