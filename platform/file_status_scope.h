// A stretch of work, such as one redraw, that asks about the same files several times and may
// take the disk as unchanged for its length.
#pragma once

#include "platform/file_system.h"

namespace arv {

class FileStatusScope final {
public:
    explicit FileStatusScope(FileSystem& fs) : m_fs(fs) { m_fs.openStatusScope(); }
    ~FileStatusScope() { m_fs.closeStatusScope(); }
    FileStatusScope(const FileStatusScope&) = delete;
    FileStatusScope& operator=(const FileStatusScope&) = delete;

private:
    FileSystem& m_fs;
};

} // namespace arv
