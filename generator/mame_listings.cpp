// MAME is started directly with its output redirected by the spawn: no batch file and no
// shell, so folder names with blanks need no short forms and no quoting of the redirection.
// The XML listing, hundreds of megabytes, comes through a pipe and never touches the disk.
#include "generator/mame_listings.h"

#include <fstream>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "generator/mame_installation.h"

namespace arv::generator {

namespace {

void setError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// Runs one listing; true when MAME ran to a clean end.
bool runListing(ProcessRunner& runner, const MameConfig& config, std::string_view option,
                ShellOptions options, std::string* error) {
    options.style = WindowStyle::MaximisedFocused;
    if (!runner.ShellAndWait(mameCommandLine(config, option), options, error)) {
        return false;
    }
    if (runner.lastExitCode() != 0) {
        setError(error, "MAME " + std::string(option) + " ended with status " +
                            std::to_string(runner.lastExitCode()));
        return false;
    }
    return true;
}

// Older MAMEs answer these; a newer one only says on standard error that it does not know
// the option, which the XML listing then makes good.
ShellOptions probeToFile(std::string path) {
    ShellOptions options;
    options.outputFile = std::move(path);
    options.discardErrors = true;
    return options;
}

// A ClrMamePro listing is text that does not start with a tag; an XML answer to "-li" or an
// empty file is no such listing.
bool looksLikeClrMamePro(FileSystem& fs, const std::string& path) {
    std::ifstream in(fs.resolve(path), std::ios::binary);
    char c = 0;
    while (in.get(c)) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return c != '<';
        }
    }
    return false;
}

} // namespace

MameListing runMameListings(FileSystem& fs, ProcessRunner& runner, std::string_view generatorFolder,
                            std::string_view searchPath, const OutputHandler& onXmlOutput) {
    ignoreFailure([&] { return fs.setCurrentDirectory(generatorFolder); });
    MameListing result;
    const auto config = findMame(fs, generatorFolder, searchPath, &result.problem);
    if (!config) {
        result.outcome = MameOutcome::Absent;
        return result;
    }
    const std::string listInfo = joinPath(generatorFolder, kListInfoFile);
    std::string listInfoError;
    const bool listInfoRan =
        runListing(runner, *config, "-li", probeToFile(listInfo), &listInfoError);
    std::string detailsError;
    const bool detailsRan =
        runListing(runner, *config, "-listdetails",
                   probeToFile(joinPath(generatorFolder, kListDetailsFile)), &detailsError);
    if (listInfoRan && detailsRan && looksLikeClrMamePro(fs, listInfo)) {
        result.outcome = MameOutcome::Listed;
        return result;
    }
    ShellOptions toHandler;
    toHandler.onOutput = onXmlOutput;
    if (runListing(runner, *config, "-listxml", std::move(toHandler), &result.problem)) {
        result.outcome = MameOutcome::Listed;
        result.format = MameListingFormat::Xml;
        result.note = kXmlListingNote;
    }
    return result;
}

} // namespace arv::generator
