// Finding the program a command line names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/process_launcher.h"

namespace arv {

// What looking for a program found: its host path, or why there is none.
struct ProgramLookup {
    std::optional<std::string> program;
    // Without a program: kProgramNotExecutable when a file of that name exists but cannot be
    // run, else kProgramNotFound.
    std::string_view reason;
};

// A name with a folder is taken relative to the current folder. A bare name is looked for
// in the current folder first, then in each folder of `searchPath` (":"-separated, the
// PATH value). Names match without regard to case; ".exe", ".scr" and ".bat" are dropped
// only when no file has the exact name. Only executable files count.
ProgramLookup lookUpProgram(FileSystem& fs, std::string_view name, std::string_view searchPath);

// The program lookUpProgram finds; nullopt for none.
std::optional<std::string> findProgram(FileSystem& fs, std::string_view name,
                                       std::string_view searchPath);

} // namespace arv
