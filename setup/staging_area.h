// The folder operations that make an install all or nothing: the new tree is built in a
// staging folder beside the install folder, on its file system, and swapped in at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "setup/zip_extractor.h"

namespace arv::setup {

class StagingArea {
public:
    virtual ~StagingArea() = default;

    // Creates `root` with its missing parents and checks that a folder can be made in it;
    // false with the text to show the user, naming `root`, in `error`.
    virtual bool checkWritable(const std::string& root, std::string* error) = 0;
    // The bytes an ordinary user may still write on the file system holding `folder`; nullopt
    // when it cannot be told.
    virtual std::optional<std::uint64_t> freeBytes(const std::string& folder) = 0;
    // Removes the staging folders beside `installFolder` that a killed run left, or puts back
    // the old tree a run killed while swapping left beside no install folder.
    virtual void removeLeftovers(const std::string& installFolder) = 0;
    // A new folder beside `installFolder` holding its whole tree, files hard-linked (copied
    // where they cannot be), or empty when `installFolder` does not exist; nullopt with the
    // reason in `error`, nothing left behind. `stop` may end the work early.
    virtual std::optional<std::string> stage(const std::string& installFolder,
                                             const StopCheck& stop, std::string* error) = 0;
    // Puts the staged tree in the install folder's place in one step, then removes the old
    // tree. Until the step the old tree is whole; after it the new one is.
    virtual bool commit(const std::string& staged, const std::string& installFolder,
                        std::string* error) = 0;
    // Removes a staged folder that will not be committed.
    virtual void discard(const std::string& staged) = 0;
};

} // namespace arv::setup
