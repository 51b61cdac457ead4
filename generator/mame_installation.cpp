// Not configured and not installed are told apart from a MAME that is there and fails: only
// the first two let the run go on without MAME's games.
#include "generator/mame_installation.h"

#include <vector>

#include "common/paths.h"
#include "generator/generator_paths.h"
#include "shared/command_line.h"
#include "shared/program_finder.h"

namespace arv::generator {

namespace {

// A null problem pointer just drops the text.
void setProblem(std::string* problem, std::string text) {
    if (problem != nullptr) {
        *problem = std::move(text);
    }
}

std::optional<MameConfig> readConfig(FileSystem& fs, std::string_view generatorFolder,
                                     std::string* problem) {
    const std::string configPath = mameConfigPath(generatorFolder);
    // A config file that cannot be read counts as MAME not configured, not as a failure.
    const auto configText = fs.readFile(configPath);
    if (!configText) {
        setProblem(problem, "MAME is not configured: no " + configPath);
        return std::nullopt;
    }
    std::string error;
    auto config = readMameConfig(*configText, &error);
    // problem is set only when parsing fails; a parsed config comes back with problem untouched.
    if (!config) {
        setProblem(problem, "MAME is not configured: " + error);
    }
    return config;
}

} // namespace

std::optional<MameConfig> findMame(FileSystem& fs, std::string_view generatorFolder,
                                   std::string_view searchPath, std::string* problem) {
    auto config = readConfig(fs, generatorFolder, problem);
    if (!config) {
        return std::nullopt;
    }
    // An empty folder means the AppDir, given a trailing separator like a configured path.
    if (config->mameFolder.empty()) {
        config->mameFolder = withTrailingSeparator(appDirOf(generatorFolder));
    }
    // This is both the check that the folder exists and the step that leaves it as the current
    // directory where MAME is later run.
    if (!fs.setCurrentDirectory(config->mameFolder)) {
        setProblem(problem, "MAME is not installed: no folder " + config->mameFolder);
        return std::nullopt;
    }
    // The command line is built with no option and split again, so the first word is the program
    // name as the runner will see it, quotes removed.
    const std::vector<std::string> words = splitCommandLine(mameCommandLine(*config, ""));
    // An exe value that splits into no words fails the same way as a program that cannot be found.
    if (words.empty() || !findProgram(fs, words.front(), searchPath)) {
        setProblem(problem, "MAME is not installed: no program " + config->mameExe + " in " +
                                config->mameFolder);
        return std::nullopt;
    }
    return config;
}

} // namespace arv::generator
