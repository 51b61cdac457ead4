// A fresh temporary folder per test, removed afterwards.
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace arv::test {

namespace fs = std::filesystem;

void TempFolderTest::SetUp() {
    // Saved so TearDown can step back out of the folder before removing it, in case a test changed
    // into it.
    m_originalCurrentFolder = fs::current_path().string();
    std::random_device random;
    // Two random numbers make the name, so separate runs get separate folders.
    const auto name = "arv-test-" + std::to_string(random()) + "-" + std::to_string(random());
    const fs::path folder = fs::temp_directory_path() / name;
    fs::create_directories(folder);
    // The trailing separator lets path() join by plain concatenation.
    m_root = folder.string() + "/";
}

void TempFolderTest::TearDown() {
    // Errors are ignored so cleanup never fails a test; the current folder is restored first so
    // remove_all does not delete the folder the process stands in.
    std::error_code ignored;
    fs::current_path(m_originalCurrentFolder, ignored);
    fs::remove_all(m_root, ignored);
}

std::string TempFolderTest::path(std::string_view relative) const {
    return m_root + std::string(relative);
}

void TempFolderTest::writeFile(std::string_view relative, std::string_view contents) const {
    const fs::path file = path(relative);
    // Parent folders are made first so nested paths such as "a/b/c.txt" can be written.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::string TempFolderTest::readFile(std::string_view relative) const {
    // A missing file gives an empty string.
    std::ifstream in(path(relative), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

bool TempFolderTest::exists(std::string_view relative) const {
    return fs::exists(path(relative));
}

void TempFolderTest::makeFolder(std::string_view relative) const {
    fs::create_directories(path(relative));
}

} // namespace arv::test
