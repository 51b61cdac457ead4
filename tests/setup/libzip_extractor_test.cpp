// The ZIP component on archives made here with libzip: folders and run permissions kept, unsafe
// archives refused whole with nothing written, and the reasons of the failures.
#include "setup/libzip/libzip_extractor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

#include "tests/support/temp_folder.h"

namespace arv::setup {
namespace {

namespace fs = std::filesystem;

struct StoredFile {
    std::string name;
    std::string contents;
    mode_t mode; // type and permissions, as a Unix zip program stores them
};

constexpr mode_t kPlainFile = S_IFREG | 0644;
constexpr mode_t kProgram = S_IFREG | 0755;
constexpr mode_t kLink = S_IFLNK | 0777;

class LibzipExtractorTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        makeFolder("dest");
    }

    std::string makeArchive(const std::vector<StoredFile>& files) const {
        const std::string archivePath = path("arvello.zip");
        int error = 0;
        zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        for (const StoredFile& file : files) {
            zip_source_t* source =
                zip_source_buffer(archive, file.contents.data(), file.contents.size(), 0);
            const zip_int64_t index =
                zip_file_add(archive, file.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            EXPECT_GE(index, 0) << file.name;
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(file.mode) << 16);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return archivePath;
    }

    bool extract(const std::string& archive, std::string* error,
                 const EntryRedirect& redirect = {}) {
        return LibzipExtractor().extract(archive, path("dest"), redirect, error);
    }

    bool destinationEmpty() const { return fs::is_empty(path("dest")); }
};

TEST_F(LibzipExtractorTest, WritesFoldersAndFilesAndKeepsTheRunPermission) {
    const std::string archive = makeArchive({{"Arvello", "program", kProgram},
                                             {"themes/Arvello/skin.ini", "skin", kPlainFile},
                                             {"dirs.ini", "release", kPlainFile},
                                             {"programs/pictureshow", "show", kProgram}});
    writeFile("dest/themes/Arvello/skin.ini", "old");
    writeFile("dest/dirs.ini", "mine");
    const auto redirect = [this](const std::string& entry) -> std::optional<std::string> {
        if (entry == "dirs.ini") {
            return path("dest/dirs.ini.new");
        }
        return std::nullopt;
    };
    std::string error;
    ASSERT_TRUE(extract(archive, &error, redirect)) << error;
    EXPECT_EQ(readFile("dest/Arvello"), "program");
    EXPECT_EQ(readFile("dest/themes/Arvello/skin.ini"), "skin") << "overwritten";
    EXPECT_EQ(readFile("dest/dirs.ini"), "mine");
    EXPECT_EQ(readFile("dest/dirs.ini.new"), "release") << "written where it was sent";
    const auto permissions = [this](const char* name) {
        return fs::status(path(name)).permissions();
    };
    EXPECT_NE(permissions("dest/programs/pictureshow") & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(permissions("dest/Arvello") & fs::perms::others_exec, fs::perms::none);
    EXPECT_EQ(permissions("dest/themes/Arvello/skin.ini") & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(LibzipExtractorTest, RefusesAnUnsafeArchiveWholeWritingNothing) {
    struct Case {
        StoredFile unsafe;
        const char* outside; // where the entry would have landed, "" for none
        const char* said;
    };
    const Case cases[] = {
        {{"../x", "escaped", kPlainFile}, "x", "its entry \"../x\" leads out"},
        {{"/etc/x", "escaped", kPlainFile}, "/etc/x", "its entry \"/etc/x\" has an absolute path"},
        {{"link", "/etc/passwd", kLink}, "", "its entry \"link\" is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unsafe.name);
        // The safe entry comes first: it must not be written either.
        const std::string archive =
            makeArchive({{"readme.txt", "first", kPlainFile}, c.unsafe, {"z", "last", kPlainFile}});
        std::string error;
        int redirected = 0;
        const auto redirect = [&](const std::string&) -> std::optional<std::string> {
            ++redirected;
            return std::nullopt;
        };
        EXPECT_FALSE(extract(archive, &error, redirect));
        EXPECT_EQ(redirected, 0) << "no entry is placed before the whole archive passed";
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_NE(error.find("Nothing was extracted"), std::string::npos) << error;
        EXPECT_TRUE(destinationEmpty());
        const std::string outside = c.outside;
        if (!outside.empty()) {
            EXPECT_FALSE(fs::exists(outside.front() == '/' ? outside : path(outside)));
        }
    }
}

TEST_F(LibzipExtractorTest, FailuresSayWhy) {
    std::string error;
    EXPECT_FALSE(extract(path("missing.zip"), &error));
    EXPECT_EQ(error.rfind("Cannot open " + path("missing.zip") + ": ", 0), 0u) << error;

    // A folder stands where the archive has a file, so the file cannot be written.
    makeFolder("dest/Arvello");
    const std::string archive = makeArchive({{"Arvello", "program", kProgram}});
    EXPECT_FALSE(extract(archive, &error));
    EXPECT_EQ(error, "Cannot write " + path("dest/Arvello") + ": Is a directory");
}

} // namespace
} // namespace arv::setup
