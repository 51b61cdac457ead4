// `VirtualDirectory`: one directory of dirs.ini as the browser keeps it, and the full
// definition the rescan builds it from.
#pragma once

#include <string>

namespace arv::frontend {

// At most this many directories exist; further definitions are ignored.
inline constexpr int kMaxDirectories = 200;

struct VirtualDirectory {
    std::string logoFile;
    std::string caption;
    // 1: every rule selects clones too; otherwise only description and set-name rules do.
    long long useClones = 0;
};

// A directory with its rules, which are only needed while its list is built.
struct DirectoryDefinition {
    VirtualDirectory directory;
    std::string entries;
    std::string filters;
};

} // namespace arv::frontend
