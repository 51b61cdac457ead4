// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace arv::test {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder's path, ending in a separator.
    const std::string& root() const { return m_root; }
    // root() + relative, with "/" separators.
    std::string path(std::string_view relative) const;
    // Writes a file (creating its folders) with exactly these bytes.
    void writeFile(std::string_view relative, std::string_view contents) const;
    std::string readFile(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    void makeFolder(std::string_view relative) const;

private:
    std::string m_root;
    std::string m_originalCurrentFolder;
};

} // namespace arv::test
