// The real installer `Setup`: its folder dialog, the release installed into a typed root, after
// which the front end starts from the installed folder, and made-up archives it refuses whole.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/version.h"
#include "platform/posix/posix_process_launcher.h"
#include "tests/e2e/program_test.h"
#include "tests/e2e/setup_release.h"
#include "tests/e2e/x_screen.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

// Script lines that empty the root text box, which starts with the home folder.
std::string emptyTheTextBox() {
    // HOME=/home/u gives "/home/u/", so this returns eight key-8 lines; an unset or empty HOME
    // gives "/" and a single line.
    const char* home = std::getenv("HOME");
    std::string start = home != nullptr && *home != '\0' ? home : "/";
    if (start.back() != '/') {
        start += '/';
    }
    std::string lines;
    for (std::size_t i = 0; i < start.size(); ++i) {
        lines += "key down 8\n";
    }
    return lines;
}

// Only the owner's run bit counts; a missing file has no permissions and so reads as not
// executable.
bool executable(const std::string& file) {
    return (std::filesystem::status(file).permissions() & std::filesystem::perms::owner_exec) !=
           std::filesystem::perms::none;
}

class SetupTest : public ProgramTest {};

// games/b is the typed folder and games/b/inner the only folder below it, so entering b shows just
// inner.
TEST_F(SetupTest, TheFolderDialogOpensOnTheTypedFolderFollowsKeysAndMouseAndCancelKeepsTheText) {
    for (const char* folder : {"games/a", "games/b/inner", "games/c"}) {
        makeFolder(folder);
    }
    // After each key or click comes a dump whose status the checks below read. The cancel comes
    // between two openings of the dialog, so both a cancelled and a picked result are seen.
    const std::string script =
        "key down 13\n" + emptyTheTextBox() + "type " + path("games/b") +
        "\nmouse click left frmSetup.cmdBrowse\ndump " + path("open.json") +
        "\nkey down 38\ndump " + path("moved.json") + "\nkey down 27\ndump " +
        path("cancelled.json") +
        "\nmouse click left frmSetup.cmdBrowse\nmouse click left frmBrowse.lblFolder(2)\ndump " +
        path("clicked.json") + "\nmouse dblclick left frmBrowse.lblFolder(1)\ndump " +
        path("entered.json") + "\nkey down 37\ndump " + path("left.json") +
        "\nkey down 39\nkey down 13\ndump " + path("picked.json") + "\n";
    const ProgramResult result = runProgram(programPath("Setup"), script, Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    const Json open = readDump("open.json");
    const Json& dialog = form(open, "frmBrowse");
    EXPECT_TRUE(dialog["shown"].flag);
    EXPECT_EQ(control(dialog, "lblCaption")["text"].text, "Please Select an Install Folder");
    EXPECT_EQ(control(dialog, "lblStatus")["text"].text, path("games/b"));
    // The dialog lists the parent of the typed folder, with the typed folder itself as its status.
    EXPECT_EQ(control(dialog, "lblListed")["text"].text, path("games"));
    std::vector<std::string> rows;
    for (const Json& item : dialog["controls"].items) {
        // Rows with no text are left out, so only the listed folders are compared.
        if (item["name"].text == "lblFolder" && !item["text"].text.empty()) {
            rows.push_back(item["text"].text);
        }
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"a", "b", "c"}));

    EXPECT_EQ(control(form(readDump("moved.json"), "frmBrowse"), "lblStatus")["text"].text,
              path("games/a"));
    const Json cancelled = readDump("cancelled.json");
    // After the cancel, the dialog's form is gone from the dump and the wizard's text still holds
    // games/b.
    EXPECT_TRUE(form(cancelled, "frmBrowse").isNull());
    EXPECT_EQ(control(form(cancelled, "frmSetup"), "txtpath")["text"].text, path("games/b"));
    const auto status = [this](const char* dump) {
        return control(form(readDump(dump), "frmBrowse"), "lblStatus")["text"].text;
    };
    // Rows are a, b, c, so lblFolder(2) is c. A double click on lblFolder(1) enters b, and its
    // only child inner becomes the status.
    EXPECT_EQ(status("clicked.json"), path("games/c"));
    EXPECT_EQ(status("entered.json"), path("games/b/inner"));
    EXPECT_EQ(status("left.json"), path("games/b"));
    EXPECT_EQ(control(form(readDump("picked.json"), "frmSetup"), "txtpath")["text"].text,
              path("games/b/inner"));
}

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The screen pixel at the middle of a control of a dumped form.
ScreenPoint middleOf(const Json& form, const Json& control) {
    // Dumped positions are in twips and are divided by 15 to get pixels. A form at left 1500 with
    // a control at 300, 600 wide, gives the middle at (1500 + 300 + 300) / 15 = 140.
    const auto pixel = [](double twips) { return static_cast<int>(std::lround(twips / 15)); };
    return {pixel(form["left"].number() + control["left"].number() + control["width"].number() / 2),
            pixel(form["top"].number() + control["top"].number() + control["height"].number() / 2)};
}

// A frame shape covers the whole wizard: clicks through the X server reach the buttons under it.
TEST_F(SetupTest, ClicksOnTheScreenReachTheButtonsUnderTheFrame) {
    // When there is no display, the screen is never opened and the test is skipped.
    const std::unique_ptr<XScreen> screen = displayAvailable() ? XScreen::open() : nullptr;
    if (!screen) {
        GTEST_SKIP() << "needs the X display with XTest";
    }
    // Where the pages put their controls, from the same screen size headless.
    const std::string pages =
        "dump " + path("page0.json") + "\nkey down 13\ndump " + path("page1.json") + "\n";
    // A headless run gives the control positions for the real run below; it relies on the same
    // screen size in both.
    ASSERT_EQ(runProgram(programPath("Setup"), pages, Backend::Headless).exitStatus, 0);
    const Json page0 = readDump("page0.json");
    const Json page1 = readDump("page1.json");
    const Json& wizard = form(page0, "frmSetup");
    const ScreenPoint next = middleOf(wizard, control(wizard, "cmdNext"));
    const ScreenPoint cancel = middleOf(wizard, control(wizard, "cmdCancel"));
    const ScreenPoint textBox =
        middleOf(form(page1, "frmSetup"), control(form(page1, "frmSetup"), "txtpath"));

    const ProgramResult result =
        runInPerson(programPath("Setup"), [&](const std::function<bool()>& running) {
            // Waits for Setup's window to be mapped on the X server.
            ASSERT_TRUE(
                within(std::chrono::seconds(20), [&] { return screen->viewableWindows() > 0; }));
            // Its first frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // The colour under where the text box will be is read before Next is clicked. Any
            // change there shows that page 1 was drawn.
            const Rgb beforeTheClick = screen->pixelOf(0, textBox.x, textBox.y);
            screen->clickAt(next.x, next.y);
            EXPECT_TRUE(within(std::chrono::seconds(5), [&] {
                return screen->pixelOf(0, textBox.x, textBox.y) != beforeTheClick;
            })) << "page 1 shows its text box";
            screen->clickAt(cancel.x, cancel.y);
            EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return !running(); }))
                << "Cancel ends the wizard";
        });
    // The checks run inside the callback; here it is only confirmed that the program started.
    EXPECT_TRUE(result.started) << result.output;
}

// A dialog, not a full-screen program: the window covers the wizard where it stands on the
// screen, and grows over the folder dialog while that is open.
TEST_F(SetupTest, TheWindowOnTheScreenIsTheWizardsOwnSize) {
    const std::unique_ptr<XScreen> screen = displayAvailable() ? XScreen::open() : nullptr;
    if (!screen) {
        GTEST_SKIP() << "needs the X display with XTest";
    }
    const std::string pages = "dump " + path("page0.json") + "\nkey down 13\ndump " +
                              path("page1.json") + "\nmouse click left frmSetup.cmdBrowse\ndump " +
                              path("dialog.json") + "\n";
    ASSERT_EQ(runProgram(programPath("Setup"), pages, Backend::Headless).exitStatus, 0);
    const Json page0 = readDump("page0.json");
    const Json page1 = readDump("page1.json");
    const Json dialogOpen = readDump("dialog.json");
    const Json& wizard = form(page0, "frmSetup");
    const Json& dialog = form(dialogOpen, "frmBrowse");
    const ScreenPoint next = middleOf(wizard, control(wizard, "cmdNext"));
    const ScreenPoint cancel = middleOf(wizard, control(wizard, "cmdCancel"));
    const ScreenPoint browse =
        middleOf(form(page1, "frmSetup"), control(form(page1, "frmSetup"), "cmdBrowse"));
    const ScreenPoint dialogCancel = middleOf(dialog, control(dialog, "cmdCancel"));
    // Each side of the window must match the dumped form, converted from twips to pixels, within 1
    // pixel.
    const auto expectCovers = [](const WindowBox& box, const Json& shown) {
        EXPECT_NEAR(box.width, shown["width"].number() / 15, 1);
        EXPECT_NEAR(box.height, shown["height"].number() / 15, 1);
        EXPECT_NEAR(box.x, shown["left"].number() / 15, 1);
        EXPECT_NEAR(box.y, shown["top"].number() / 15, 1);
    };
    // The window is found by a title that carries the build's version.
    const std::string title = "Arvello " ARV_VERSION " Setup";

    const ProgramResult result =
        runInPerson(programPath("Setup"), [&](const std::function<bool()>& running) {
            std::optional<WindowBox> box;
            ASSERT_TRUE(within(std::chrono::seconds(20), [&] {
                box = screen->viewableWindowBox(title);
                return box.has_value();
            }));
            expectCovers(*box, wizard);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            screen->clickAt(next.x, next.y);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            screen->clickAt(browse.x, browse.y);
            EXPECT_TRUE(within(std::chrono::seconds(5), [&] {
                box = screen->viewableWindowBox(title);
                // Growing by more than 1 pixel past the wizard's width tells the enlarged window
                // apart from rounding.
                return box && box->width > wizard["width"].number() / 15 + 1;
            })) << "the window grows over the folder dialog";
            expectCovers(*box, dialog);
            screen->clickAt(dialogCancel.x, dialogCancel.y);
            EXPECT_TRUE(within(std::chrono::seconds(5), [&] {
                box = screen->viewableWindowBox(title);
                // The window must become narrower than the dialog by more than 1 pixel, and then
                // match the wizard again.
                return box && box->width < dialog["width"].number() / 15 - 1;
            })) << "and shrinks back when it closes";
            expectCovers(*box, wizard);
            screen->clickAt(cancel.x, cancel.y);
            EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return !running(); }))
                << "Cancel ends the wizard";
        });
    EXPECT_TRUE(result.started) << result.output;
}

// No release is written, so arvello.zip is missing from the test folder that the message names.
// The target folder is made, and nothing is installed under it.
TEST_F(SetupTest, AnArchiveThatCannotBeOpenedIsSaidAndEndsTheProgram) {
    const std::string script = "key down 13\n" + emptyTheTextBox() + "type " + path("target") +
                               "\nkey down 13\ndump " + path("after.json") + "\n";
    const ProgramResult result = runProgram(programPath("Setup"), script, Backend::Headless);
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    const std::string said = "Cannot open " + path("arvello.zip") + ": No such file";
    EXPECT_NE(result.output.find(said), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::is_directory(path("target")));
    EXPECT_FALSE(exists("target/Arvello")) << "nothing of an install is left";
    EXPECT_FALSE(exists("after.json"));
}

// Every file below `folder` with its permission bits, size and a hash of its contents.
std::map<std::string, std::string> treeOf(const std::string& folder) {
    // A folder that does not exist gives an empty map, so two missing trees compare equal.
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        // `symlink_status` keeps a link from being followed and reports the link's own bits.
        const auto mode = static_cast<unsigned>(entry.symlink_status().permissions());
        std::string contents = "folder";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Only sizes and hashes are kept, so the 64 MiB entries do not sit in the map. The
            // hashes are compared within one run only.
            contents = std::to_string(contents.size()) + " bytes, hash " +
                       std::to_string(std::hash<std::string>{}(contents));
        }
        // Folders record their mode with the word "folder", so a folder turned into a file, or the
        // reverse, also shows as a change.
        files[name] = std::to_string(mode) + ": " + contents;
    }
    return files;
}

// A file system of its own, 24 MiB of tmpfs, read-only if asked; mounting needs the superuser.
class SmallFileSystem final {
public:
    // The folder is made whether or not the mount works. A failed mount, for example without the
    // superuser, only leaves `mounted()` false.
    explicit SmallFileSystem(std::string folder, unsigned long flags = 0)
        : m_folder(std::move(folder)) {
        std::filesystem::create_directories(m_folder);
        m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", flags, "size=24m") == 0;
    }
    // The detached unmount leaves the folder itself in place.
    ~SmallFileSystem() {
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        }
    }
    // Copying is deleted so that only one object can unmount the folder.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return m_mounted; }

private:
    std::string m_folder;
    bool m_mounted = false;
};

TEST_F(SetupTest, ARootThatCannotBeWrittenIsNamedBeforeRunmeRuns) {
    // When runme.sh runs it leaves a file named ran, so a missing dlls/ran shows that Setup
    // stopped first.
    writeRelease(root(), {{"Arvello", "program", 0100755}}, "echo here > ran\n");
    // A regular file named file makes file/top a path below a file.
    writeFile("file", "");
    struct Case {
        const char* name;
        std::string root;
        std::string said;
    };
    // Each message names the root with a trailing slash.
    std::vector<Case> cases = {
        {"below a file", path("file/top"),
         "Cannot create the root folder " + path("file/top/") +
             ": Not a directory. Nothing was installed."},
    };
    // The read-only case is tried only where the tmpfs mount works.
    const SmallFileSystem readOnly(path("read-only"), MS_RDONLY);
    if (readOnly.mounted()) {
        cases.push_back({"on a read-only file system", path("read-only"),
                         "Cannot write to the root folder " + path("read-only/") +
                             ": Read-only file system. Nothing was installed."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramResult result =
            runProgram(programPath("Setup"), installScript(c.root), Backend::Headless);
        EXPECT_EQ(result.exitStatus, 1) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        EXPECT_FALSE(exists("dlls/ran")) << "runme.sh ran before the root was checked";
    }
}

// Installed as root too, an entry stored setuid, setgid or sticky and writable by all gets
// none of that: only the owner's read and write and the run bits come from the archive.
TEST_F(SetupTest, EntriesAreInstalledWithoutSetuidSetgidStickyOrWriteForOthers) {
    // 0104777 is setuid and writable by all, 0102775 is setgid, and 0101666 is sticky and writable
    // by all.
    writeRelease(root(), {{"Arvello", "program", 0104777},
                          {"programs/show", "show", 0102775},
                          {"dirs.ini", "dirs", 0101666}});
    const ProgramResult result =
        runProgram(programPath("Setup"), installScript(path("target")), Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    for (const char* file : {"Arvello", "programs/show", "dirs.ini"}) {
        SCOPED_TRACE(file);
        struct stat info {};
        ASSERT_EQ(::stat(path(std::string("target/Arvello/") + file).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & (S_ISUID | S_ISGID | S_ISVTX | S_IWGRP | S_IWOTH), 0u)
            << std::oct << info.st_mode;
        // The owner's bits follow the archive: read, write and run for the two run-bit entries,
        // read and write only for dirs.ini.
        EXPECT_EQ(info.st_mode & S_IRWXU, std::string(file) == "dirs.ini" ? 0600u : 0700u);
    }
}

TEST_F(SetupTest, TwoEntriesOfOneNameOrAFileWhereAFolderIsNeededAreRefusedWhole) {
    struct Case {
        std::vector<ReleaseFile> files;
        const char* stored; // renamed to `renamed` in the archive
        const char* renamed;
        const char* said;
    };
    // The archive is written with distinct names of equal length, then patched byte by byte.
    // "dirs.inX" becomes a second "dirs.ini", and "cfgX" becomes a file "cfgs" beside the folder
    // cfgs.
    const Case cases[] = {
        {{{"Arvello", "program"}, {"dirs.ini", "first"}, {"dirs.inX", "second"}},
         "dirs.inX",
         "dirs.ini",
         "arvello.zip is refused: its entries \"dirs.ini\" and \"dirs.ini\" have the same name."},
        {{{"Arvello", "program"}, {"cfgX", "a file"}, {"cfgs/MAME.cfg", "in a folder"}},
         "cfgX",
         "cfgs",
         "arvello.zip is refused: its entries \"cfgs\" and \"cfgs/MAME.cfg\" need a file and a "
         "folder of the same name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // The target is removed so that each case starts with nothing installed.
        std::filesystem::remove_all(path("target"));
        writeRelease(root(), c.files);
        renameInArchive(path("arvello.zip"), c.stored, c.renamed);
        const ProgramResult result =
            runProgram(programPath("Setup"), installScript(path("target")), Backend::Headless);
        EXPECT_EQ(result.exitStatus, 1) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        EXPECT_FALSE(exists("target/Arvello"));
    }
}

// An archive bigger than the root's file system is refused before anything is written, fresh
// or over an old install; an entry holding more than it declares is stopped at its size.
TEST_F(SetupTest, AnInstallThatDoesNotFitItsFileSystemIsRefusedLeavingTheOldInstall) {
    // The root's file system holds 24 MiB, far less than the 64 MiB entry unpacks to.
    const SmallFileSystem small(path("small"));
    if (!small.mounted()) {
        GTEST_SKIP() << "mounting a 24 MiB tmpfs needs the superuser";
    }
    // Zeros compress to a few KB, so the archive fits easily while its contents do not.
    const std::string zeros(64 * 1024 * 1024, '\0');
    struct Case {
        const char* name;
        bool reinstall;
        const char* declares; // an entry whose declared size is made 1000 bytes, or ""
        const char* said;
    };
    const Case cases[] = {
        {"64 MiB compressed to some KB, fresh", false, "", "There is not enough free space in "},
        {"64 MiB over an old install", true, "", "There is not enough free space in "},
        {"64 MiB declared as 1000 bytes", true, "zeros",
         "arvello.zip is damaged: its entry \"zeros\" holds more than the 1000 bytes it "
         "declares. Nothing was installed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case installed, so `before` holds only this case's old install.
        std::filesystem::remove_all(path("small/Arvello"));
        if (c.reinstall) {
            // Before the oversized release, a small release is installed so there is an old
            // install to keep.
            writeRelease(root(), {{"Arvello", "old program", 0100755}, {"dirs.ini", "mine"}});
            ASSERT_EQ(
                runProgram(programPath("Setup"), installScript(path("small")), Backend::Headless)
                    .exitStatus,
                0);
        }
        const auto before = treeOf(path("small"));
        writeRelease(root(), {{"Arvello", "new program", 0100755}, {"zeros", zeros}});
        // An empty `declares` means the entry keeps its true size.
        if (*c.declares != '\0') {
            // The entry now claims 1000 bytes but holds 64 MiB, so the unpacking must stop at the
            // declared size.
            declareSizeInArchive(path("arvello.zip"), c.declares, 1000);
        }
        const ProgramResult result =
            runProgram(programPath("Setup"), installScript(path("small")), Backend::Headless);
        EXPECT_EQ(result.exitStatus, 1) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        // On refusal, the tree must equal what stood before: the old install or nothing, with no
        // partial new files.
        EXPECT_EQ(treeOf(path("small")), before) << "the old install, and nothing else";
    }
}

// The release made by the release script in the test's folder, which Setup takes as its own.
class ReleaseTest : public ProgramTest {
protected:
    // The release script is run with bash, given the test folder and the build folder, so Setup
    // and the archive land where the tests read them. Its output and errors go to make-release.txt
    // for the failure message.
    void SetUp() override {
        ProgramTest::SetUp();
        LaunchRequest request;
        request.program = "/bin/bash";
        request.arguments = {request.program, checkoutScript("make-release"), root(),
                             buildFolder()};
        request.outputFile = path("make-release.txt");
        request.errors = ErrorOutput::WithOutput;
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        ASSERT_TRUE(result.started) << result.error;
        ASSERT_EQ(result.exitCode, 0) << readFile("make-release.txt");
    }

    // What a program writes to its standard output, run directly; `arguments` starts with the
    // program's full path.
    std::string outputOf(const std::vector<std::string>& arguments) {
        LaunchRequest request;
        request.program = arguments.front();
        request.arguments = arguments;
        request.outputFile = path("output.txt");
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        EXPECT_TRUE(result.started) << arguments.front() << ": " << result.error;
        // A program that did not start gives an empty string, and its failure is reported above.
        return result.started ? readFile("output.txt") : "";
    }

    // Runs Setup through its pages into the root "target", dumping page 2 into `dump`.
    ProgramResult installIntoTarget(const char* dump) {
        // The dump comes after the install page's Next, while the finish page shows; the last key
        // 13 is Finish.
        const std::string script = "key down 13\n" + emptyTheTextBox() + "type " + path("target") +
                                   "\nkey down 13\ndump " + path(dump) + "\nkey down 13\n";
        return runProgram(path("Setup"), script, Backend::Headless);
    }

    // Runs the installed front end as a user would, from its own folder, with no --appdir.
    LaunchResult runInstalledFrontEnd(const std::string& program, const std::string& script) {
        // The front end gets a 60 s limit, and its output and errors go to front-end.txt.
        writeFile("front-end-script.txt", script);
        LaunchRequest request;
        request.program = program;
        request.arguments = {program, "--headless", "--script", path("front-end-script.txt")};
        request.outputFile = path("front-end.txt");
        request.errors = ErrorOutput::WithOutput;
        request.timeLimit = std::chrono::seconds(60);
        return PosixProcessLauncher().runAndWait(request);
    }
};

TEST_F(ReleaseTest, InstallsIntoATypedRootAndTheFrontEndStartsFromThere) {
    // Checks that the release script left the archive and a runnable runme.sh.
    ASSERT_TRUE(exists("arvello.zip"));
    ASSERT_TRUE(executable(path("dlls/runme.sh")));
    const std::string script = "key down 13\n" + emptyTheTextBox() + "type " + path("target") +
                               "\nkey down 13\ndump " + path("done.json") + "\nkey down 13\ndump " +
                               path("after.json") + "\n";
    const ProgramResult result = runProgram(path("Setup"), script, Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json done = readDump("done.json");
    const Json& setup = form(done, "frmSetup");
    // The wizard adds a trailing slash to the typed root.
    EXPECT_EQ(control(setup, "txtpath")["text"].text, path("target/"));
    EXPECT_EQ(control(setup, "Label3")["text"].text,
              "Finished     You will now need to setup your arvello.ini and dirs.ini before you "
              "run arvello, please navigate to that your Arvello dir and do so now.");
    EXPECT_EQ(control(setup, "cmdNext")["text"].text, "&Finish");
    // Only the start of the label is checked, so any exit status of runme.sh passes.
    EXPECT_EQ(
        control(setup, "lblRegister")["text"].text.rfind("runme.sh ended with exit status", 0), 0u);
    EXPECT_TRUE(done["state"]["messages"].items.empty());
    EXPECT_FALSE(exists("after.json")) << "Finish ended the program";

    const std::string installed = path("target/Arvello/");
    EXPECT_TRUE(executable(installed + "Arvello"));
    EXPECT_TRUE(executable(installed + "programs/pictureshow"));
    EXPECT_EQ(readFile("target/Arvello/custom.lst").rfind("programs/", 0), 0u);
    // These are made by the programs when they run, so a fresh install must not carry them.
    for (const char* machineMade : {"masterlist.lst", "lists", "arv_log.txt", "Setup"}) {
        EXPECT_FALSE(exists(std::string("target/Arvello/") + machineMade)) << machineMade;
    }

    const LaunchResult frontEnd =
        runInstalledFrontEnd(installed + "Arvello", "wait 3000\ndump " + path("front.json") + "\n");
    ASSERT_TRUE(frontEnd.started) << frontEnd.error;
    ASSERT_EQ(frontEnd.exitCode, 0) << readFile("front-end.txt");
    const Json started = readDump("front.json");
    const Json& main = form(started, "Main");
    EXPECT_TRUE(main["shown"].flag);
    // The skin and the music come from the installed folder: the playlist names its pieces
    // relative to the skin.
    const std::string skin = installed + "themes";
    // The skin picture's path starts with the installed themes folder.
    EXPECT_EQ(control(main, "sh")["picture"].text.rfind(skin, 0), 0u);
    const Json& music = started["state"]["players"]["mpBg"];
    EXPECT_EQ(music["fileName"].text.rfind(skin, 0), 0u) << music["fileName"].text;
    EXPECT_EQ(music["playState"].number(), 2) << "playing";
    EXPECT_TRUE(started["state"]["messages"].items.empty());
    // Its first start made the game list with the installed MAME, nothing edited by hand.
    if (std::filesystem::exists(kInstalledMame)) {
        const std::vector<std::string> games = itemsOf(control(main, "List1"));
        for (const char* game : {"Pong (Rev E) [TTL]", "Breakout [TTL]"}) {
            EXPECT_NE(std::find(games.begin(), games.end(), game), games.end()) << game;
        }
    }
}

TEST_F(ReleaseTest, AReinstallKeepsTheUsersSettingsWithTheReleasesVersionsBeside) {
    const ProgramResult first = installIntoTarget("first.json");
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    // A first install keeps nothing, so the label is empty and no .new file exists anywhere under
    // target.
    EXPECT_EQ(control(form(readDump("first.json"), "frmSetup"), "lblKept")["text"].text, "");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path("target"))) {
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
    }
    const std::string released = readFile("target/Arvello/dirs.ini");
    // The user's edit appends a line to dirs.ini. 3dPlugin.ini is spoilt to show that a file not
    // counted as settings is overwritten.
    const std::string edited = released + "; my own line\r\n";
    writeFile("target/Arvello/dirs.ini", edited);
    writeFile("target/Arvello/3dPlugin.ini", "spoilt");

    const ProgramResult second = installIntoTarget("second.json");
    ASSERT_EQ(second.exitStatus, 0) << second.output;
    // The edited dirs.ini stays, and the released version is put beside it as dirs.ini.new.
    EXPECT_EQ(readFile("target/Arvello/dirs.ini"), edited);
    EXPECT_EQ(readFile("target/Arvello/dirs.ini.new"), released);
    EXPECT_NE(readFile("target/Arvello/3dPlugin.ini"), "spoilt") << "not a settings file";
    const std::string kept =
        control(form(readDump("second.json"), "frmSetup"), "lblKept")["text"].text;
    EXPECT_EQ(kept.rfind("Kept your settings: ", 0), 0u) << kept;
    EXPECT_NE(kept.find("dirs.ini"), std::string::npos) << kept;
    EXPECT_TRUE(kept.ends_with(" (the new versions are beside them as .new)")) << kept;
}

// The packages runme.sh checks come from the libraries the built programs load, so the list
// follows the build, and include the sound font the MIDI music needs.
TEST_F(ReleaseTest, RunmeChecksThePackagesOfTheLibrariesTheProgramsLoadAndTheSoundFont) {
    // Each `packages="..."` line gives its words. substr drops the 10-character prefix and the
    // closing quote, so `packages="a b"` (14 characters) gives substr(10, 3), "a b".
    std::istringstream script(readFile("dlls/runme.sh"));
    std::set<std::string> packages;
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("packages=\"")) {
            std::istringstream words(line.substr(10, line.size() - 11));
            for (std::string word; words >> word;) {
                packages.insert(word);
            }
        }
    }
    for (const char* needed : {"libassimp5", "fluid-soundfont-gm", "libsdl2-2.0-0"}) {
        EXPECT_TRUE(packages.contains(needed)) << needed;
    }
    std::set<std::string> shipped;
    for (const std::string& package : packages) {
        // dpkg-query -L lists each package's paths, and only the file names are kept, for matching
        // the library names.
        std::istringstream files(outputOf({"/usr/bin/dpkg-query", "-L", package}));
        for (std::string file; std::getline(files, file);) {
            shipped.insert(std::filesystem::path(file).filename().string());
        }
    }
    // objdump -p prints a "NEEDED" line for each library the program loads, with the library's
    // file name as its second word.
    std::istringstream headers(outputOf({"/usr/bin/objdump", "-p", programPath("Arvello")}));
    int libraries = 0;
    for (std::string line; std::getline(headers, line);) {
        std::istringstream words(line);
        std::string key;
        std::string library;
        if (words >> key >> library && key == "NEEDED") {
            ++libraries;
            EXPECT_TRUE(shipped.contains(library))
                << library << " is in no package runme.sh checks";
        }
    }
    // At least one NEEDED line must have been found, or the loop above would have checked nothing.
    EXPECT_GT(libraries, 0);
}

} // namespace
} // namespace arv::test
