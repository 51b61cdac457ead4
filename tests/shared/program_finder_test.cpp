// Finding programs as desktop command lines name them: any letter case, with or without
// ".exe", in the current folder before the search path.
#include "shared/program_finder.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

namespace stdfs = std::filesystem;

// Tests findProgram and lookUpProgram against a temporary tree of copies of a real test program.
// SetUp installs executables in cur, bin and bin2 and adds plain data files and a folder named
// tabulon to cur. It then makes cur the current directory and sets a search path with empty
// entries around bin and bin2. Names match in any letter case, and cur is searched before the
// path. Non-executable files and folders are passed over. A trailing .exe, .scr or .bat may be
// dropped, but .com may not.
class ProgramFinderTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const char* program :
             {"cur/Runner", "cur/shared", "cur/tool", "cur/tool.exe", "cur/sub/Deep", "bin/Tabulon",
              "bin/shared", "bin/default", "bin/Setup", "bin2/Other", "bin2/notexec"}) {
            installProgram(program);
        }
        writeFile("cur/notexec", "plain data\n");
        writeFile("cur/plain", "plain data\n");
        makeFolder("cur/tabulon");
        ASSERT_TRUE(m_fs.setCurrentDirectory(path("cur")));
        // Leading, doubled and trailing colons put empty entries in the path, so every search also
        // runs past them.
        m_searchPath = ":" + path("bin") + "::" + path("bin2") + ":";
    }

    // Copying the built test program makes each file a real executable. The parent folder is made
    // first.
    void installProgram(const std::string& relative) const {
        makeFolder(stdfs::path(relative).parent_path().string());
        stdfs::copy_file(test::testChildProgram(), path(relative));
    }

    PosixFileSystem m_fs;
    std::string m_searchPath;
};

struct FindCase {
    std::string name;
    std::optional<std::string> expected; // relative to the temp folder
};

// An exact name wins over one with the extension removed, so tool and tool.exe each find their own
// file. A name with a separator, written with / or \, is resolved only under the current folder.
// So ./other finds nothing even though bin2 holds Other.
TEST_F(ProgramFinderTest, FindsProgramsTheWayCommandLinesNameThem) {
    const FindCase cases[] = {
        {"runner", "cur/Runner"},       {"RUNNER.EXE", "cur/Runner"},
        {"Tabulon.exe", "bin/Tabulon"}, {"default.scr", "bin/default"},
        {"setup.Bat", "bin/Setup"},     {"other", "bin2/Other"},
        {"shared", "cur/shared"},       {"tool.exe", "cur/tool.exe"},
        {"TOOL.EXE", "cur/tool.exe"},   {"tool", "cur/tool"},
        {"notexec", "bin2/notexec"},    {"tabulon", "bin/Tabulon"},
        {"sub/deep", "cur/sub/Deep"},   {R"(SUB\Deep.exe)", "cur/sub/Deep"},
        {"./other", std::nullopt},      {"plain", std::nullopt},
        {"other.com", std::nullopt},    {"missing", std::nullopt},
        {".exe", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = findProgram(m_fs, c.name, m_searchPath);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_TRUE(stdfs::equivalent(*found, path(*c.expected))) << *found;
        }
    }
}

// An absolute name is matched without regard to case in its folders too, with .exe dropped, and
// the search path is not used. So bin/Other is not found, because Other lives only in bin2.
TEST_F(ProgramFinderTest, AbsoluteNameIsUsedAsGiven) {
    const auto found = findProgram(m_fs, path("BIN2/other.exe"), "");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(stdfs::equivalent(*found, path("bin2/Other")));
    EXPECT_FALSE(findProgram(m_fs, path("bin/Other"), m_searchPath).has_value());
}

// lookUpProgram says why nothing was found. It gives kProgramNotExecutable when a matching file
// exists but cannot run, and kProgramNotFound when nothing matches, the name is empty or it ends
// in a separator. The reason is empty on success.
TEST_F(ProgramFinderTest, TellsAMissingProgramFromOneThatCannotRun) {
    writeFile("cur/sub/data.exe", "plain data\n");
    const struct {
        std::string name;
        std::string_view reason;
    } cases[] = {
        {"runner", ""},
        {"plain", kProgramNotExecutable},
        {"sub/DATA.EXE", kProgramNotExecutable},
        {path("cur/plain"), kProgramNotExecutable},
        {"missing", kProgramNotFound},
        {"sub/missing", kProgramNotFound},
        {"tabulon/", kProgramNotFound},
        {"", kProgramNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramLookup lookup = lookUpProgram(m_fs, c.name, m_searchPath);
        EXPECT_EQ(lookup.program.has_value(), c.reason.empty());
        EXPECT_EQ(lookup.reason, c.reason);
    }
}

} // namespace
} // namespace arv
