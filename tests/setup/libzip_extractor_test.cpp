// The ZIP component on archives made here with libzip: folders and run permissions kept, no
// special permission bits, unsafe archives refused whole with nothing written, entries never
// written beyond their declared size, files already there unlinked rather than written
// through, and the reasons of the failures.
#include "setup/libzip/libzip_extractor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The modes carry file-type bits because the stored attributes hold the type as well: a plain
// file, a program runnable by all, and a symbolic link whose contents are its target.
constexpr mode_t kPlainFile = S_IFREG | 0644;
constexpr mode_t kProgram = S_IFREG | 0755;
constexpr mode_t kLink = S_IFLNK | 0777;

class LibzipExtractorTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        makeFolder("dest");
    }

    // Writes arvello.zip afresh on each call, so one test can build several archives. libzip reads
    // the buffers from `files` without freeing them (freep 0), and `files` outlives zip_close,
    // which writes them.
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
            // Unix zip programs keep the mode in the upper 16 bits of the external attributes,
            // hence the shift.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(file.mode) << 16);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return archivePath;
    }

    bool extract(const std::string& archive, std::string* error, const EntryRedirect& redirect = {},
                 const StopCheck& stop = {}) {
        // Always unpacks into dest with a new extractor. redirect and stop stay empty unless
        // given.
        return LibzipExtractor().extract(archive, path("dest"), redirect, stop, error);
    }

    // Makes the entry declare another unpacked size in its local header and in the central
    // directory, as a made-up archive may.
    void declareSize(const std::string& archive, const std::string& entry,
                     std::uint32_t size) const {
        // Reads the archive by its fixed name, so `archive` must be that path, which is checked
        // right after.
        std::string bytes = readFile("arvello.zip");
        ASSERT_EQ(archive, path("arvello.zip"));
        // Finds each record by its signature, matches the entry's name at nameAt, and writes
        // `size` little-endian into the four bytes at sizeAt. Exactly one record per signature
        // must match.
        const auto patch = [&](const std::string& signature, std::size_t nameAt,
                               std::size_t sizeAt) {
            int patched = 0;
            for (std::size_t at = bytes.find(signature); at != std::string::npos;
                 at = bytes.find(signature, at + 1)) {
                if (bytes.compare(at + nameAt, entry.size(), entry) == 0) {
                    for (std::size_t i = 0; i < 4; ++i) {
                        bytes[at + sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xff);
                    }
                    ++patched;
                }
            }
            EXPECT_EQ(patched, 1) << signature.substr(2);
        };
        // Local file headers: the name follows the 30-byte fixed part, and the unpacked size is at
        // 22. Central directory records: the name follows 46 bytes, and the size is at 24.
        patch(std::string("PK\x03\x04", 4), 30, 22);
        patch(std::string("PK\x01\x02", 4), 46, 24);
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Replaces every `from` in the archive's bytes (local headers and central directory alike)
    // with `to` of the same length: how archives no zip program makes are made here.
    void patchArchive(const std::string& archive, const std::string& from,
                      const std::string& to) const {
        ASSERT_EQ(from.size(), to.size());
        std::ifstream in(archive, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        int replaced = 0;
        // The search resumes past each replacement. Equal lengths keep every offset in the archive
        // valid.
        for (std::size_t at = bytes.find(from); at != std::string::npos;
             at = bytes.find(from, at + to.size())) {
            bytes.replace(at, from.size(), to);
            ++replaced;
        }
        // At least one replacement is required, so a mistyped `from` fails the test.
        ASSERT_GT(replaced, 0) << from;
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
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
    // Sends dirs.ini to dirs.ini.new and leaves the user's dirs.ini alone. Every other entry goes
    // to its plain place.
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
    // pictureshow and Arvello keep their run bits. skin.ini, stored as 0644, gets none.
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
    // "../x" from dest would land at path("x") in the temp folder, which is checked not to exist.
    // The link case has no file to look for.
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
        // redirect is called for each entry placed, so zero calls shows that even readme.txt, the
        // first entry, was never placed.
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

TEST_F(LibzipExtractorTest, ListsTheEntriesWithTheirDeclaredSizes) {
    // Entries come back in archive order: 5000 bytes, a folder entry, then 3 bytes.
    const std::string archive = makeArchive({{"Arvello", std::string(5000, 'a'), kProgram},
                                             {"themes/", "", S_IFDIR | 0755},
                                             {"dirs.ini", "abc", kPlainFile}});
    std::string error;
    const std::optional<std::vector<ArchiveEntry>> entries =
        LibzipExtractor().entries(archive, &error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "Arvello");
    EXPECT_EQ((*entries)[0].size, 5000u);
    EXPECT_EQ((*entries)[1].kind, EntryKind::Folder);
    EXPECT_EQ((*entries)[2].size, 3u);
    EXPECT_FALSE(LibzipExtractor().entries(path("missing.zip"), &error));
    EXPECT_EQ(error.rfind("Cannot open " + path("missing.zip") + ": ", 0), 0u) << error;
}

// An entry stored setuid and writable by all is written without those bits, as root too.
TEST_F(LibzipExtractorTest, WritesNoSetuidSetgidStickyOrWriteForOthers) {
    struct Case {
        const char* name;
        mode_t stored;
        fs::perms written;
    };
    using P = fs::perms;
    // With umask 0, the written bits show only the extractor's own masking. 04777 and 02775 become
    // 0755, and 01666 becomes 0644: group and others lose write, and setuid, setgid and sticky are
    // dropped.
    const Case cases[] = {
        {"setuid", S_IFREG | 04777,
         P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec},
        {"setgid", S_IFREG | 02775,
         P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec},
        {"sticky", S_IFREG | 01666,
         P::owner_read | P::owner_write | P::group_read | P::others_read},
    };
    const mode_t previous = ::umask(0);
    std::vector<StoredFile> files;
    for (const Case& c : cases) {
        files.push_back({c.name, "x", c.stored});
    }
    std::string error;
    const bool extracted = extract(makeArchive(files), &error);
    ::umask(previous);
    // The umask was restored just above, before this assert can end the test.
    ASSERT_TRUE(extracted) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::status(path(std::string("dest/") + c.name)).permissions(), c.written);
    }
}

// A file already there may be a hard link into the installed copy: it is replaced, and the
// other link keeps the old contents.
TEST_F(LibzipExtractorTest, AFileAlreadyThereIsReplacedNotWrittenThrough) {
    writeFile("old/Arvello", "old program");
    // dest/Arvello is a hard link to old/Arvello, so writing through it would change both files.
    fs::create_hard_link(path("old/Arvello"), path("dest/Arvello"));
    std::string error;
    ASSERT_TRUE(extract(makeArchive({{"Arvello", "new program", kProgram}}), &error)) << error;
    EXPECT_EQ(readFile("dest/Arvello"), "new program");
    EXPECT_EQ(readFile("old/Arvello"), "old program");
}

// An entry that unpacks to more than it declares (a 2 GiB entry that says 1000 bytes) stops
// at the declared size instead of filling the disk.
TEST_F(LibzipExtractorTest, StopsAnEntryThatHoldsMoreThanItDeclares) {
    const std::string archive =
        makeArchive({{"readme.txt", "first", kPlainFile},
                     {"bomb", std::string(4 * 1024 * 1024, '\0'), kPlainFile}});
    declareSize(archive, "bomb", 1000);
    std::string error;
    EXPECT_FALSE(extract(archive, &error));
    EXPECT_EQ(error, "arvello.zip is damaged: its entry \"bomb\" holds more than the 1000 bytes "
                     "it declares.");
    // The partial file may stay, but it holds no more than the declared size.
    EXPECT_LE(fs::file_size(path("dest/bomb")), 1000u);
}

TEST_F(LibzipExtractorTest, RefusesEntriesOfOneNameWritingNothing) {
    struct Case {
        std::vector<StoredFile> files;
        const char* stored; // renamed to `renamed` inside the archive, which libzip would refuse
        const char* renamed;
        const char* said;
    };
    // libzip won't add two entries of one name, so each archive is built with a different name and
    // then patched: dirs.inX becomes dirs.ini, and cfgX becomes cfgs, which clashes with the cfgs/
    // folder prefix.
    const Case cases[] = {
        {{{"dirs.ini", "first", kPlainFile}, {"dirs.inX", "second", kPlainFile}},
         "dirs.inX",
         "dirs.ini",
         "its entries \"dirs.ini\" and \"dirs.ini\" have the same name"},
        {{{"cfgX", "a file", kPlainFile}, {"cfgs/MAME.cfg", "in a folder", kPlainFile}},
         "cfgX",
         "cfgs",
         "its entries \"cfgs\" and \"cfgs/MAME.cfg\" need a file and a folder of the same name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const std::string archive = makeArchive(c.files);
        patchArchive(archive, c.stored, c.renamed);
        std::string error;
        EXPECT_FALSE(extract(archive, &error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_TRUE(destinationEmpty());
    }
}

TEST_F(LibzipExtractorTest, AStopRequestEndsTheWorkBetweenPieces) {
    const std::string archive =
        makeArchive({{"a", std::string(300 * 1024, 'a'), kPlainFile}, {"b", "b", kPlainFile}});
    int asked = 0;
    std::string error;
    // The stop answers yes on its third question. b is never written, so the stop comes before b
    // is started.
    EXPECT_FALSE(extract(archive, &error, {}, [&asked] { return ++asked == 3; }));
    EXPECT_EQ(error, "Stopped.");
    EXPECT_FALSE(exists("dest/b"));
}

TEST_F(LibzipExtractorTest, FailuresSayWhy) {
    std::string error;
    EXPECT_FALSE(extract(path("missing.zip"), &error));
    EXPECT_EQ(error.rfind("Cannot open " + path("missing.zip") + ": ", 0), 0u) << error;

    // A folder stands where the archive has a file, so the file cannot be written.
    makeFolder("dest/Arvello");
    const std::string archive = makeArchive({{"Arvello", "program", kProgram}});
    EXPECT_FALSE(extract(archive, &error));
    // The message names the path and the system's reason.
    EXPECT_EQ(error, "Cannot write " + path("dest/Arvello") + ": Is a directory");
}

} // namespace
} // namespace arv::setup
