// The order of the run is fixed: MAME first, then the list files alphabetically, sorted and
// written once at the end. Only a MAME that is there and fails stops the run.
#include "generator/generate_run.h"

#include <optional>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "common/text_compare.h"
#include "generator/detail_listing.h"
#include "generator/generator_paths.h"
#include "generator/listinfo_parser.h"
#include "generator/mame_listings.h"
#include "generator/mame_xml_listing.h"
#include "generator/master_list_writer.h"
#include "generator/pinball_list.h"

namespace arv::generator {

namespace {

// Status and caption texts; the without-MAME ones are joined with MAME's problem text.
constexpr std::string_view kComplete = "List Creation Complete";
constexpr std::string_view kWithoutMame = "Making The List Without MAME";
constexpr std::string_view kCompleteWithoutMame = "List Creation Complete Without MAME";

// A null `error` means the caller does not want the text.
void setError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// The status text at the end of a run, followed by what the run left out.
std::string finalStatus(std::string status, const std::vector<std::string>& notes) {
    // Each note goes after "; ", so status "Done" with notes a and b gives "Done; a; b".
    for (const std::string& note : notes) {
        status += "; " + note;
    }
    return status;
}

// Reads the ClrMamePro listing left in the generator folder, with the detail listing alongside it
// for driver sources; only a main listing that cannot be read fails, and the detail reader is
// handed on whether or not it opened.
bool parseClrMameProListing(const GeneratorServices& services, RunContext& run,
                            std::string* error) {
    const std::string listInfo = joinPath(services.generatorFolder, kListInfoFile);
    ListingReader listing(services.fs, listInfo);
    if (!listing.isOpen()) {
        setError(error, "cannot read " + listInfo);
        return false;
    }
    ListingReader detailLines(services.fs, joinPath(services.generatorFolder, kListDetailsFile));
    DetailListing details(detailLines);
    GetListInfo(run, listing, &details);
    return true;
}

// How many list files were read.
int parseListFiles(const GeneratorServices& services, RunContext& run) {
    const std::string folder = datsFolder(services.generatorFolder);
    int read = 0;
    // Files are taken in the order listFiles returns them; one that cannot be opened is skipped
    // and not counted.
    for (const std::string& name : services.fs.listFiles(folder, "*.dat")) {
        ListingReader listing(services.fs, joinPath(folder, name));
        if (!listing.isOpen()) {
            continue;
        }
        ++read;
        // VPLAUNCHER.DAT, in any case, has its own reader; every other file goes through
        // GetListInfo with no detail lines.
        if (equalsIgnoreCase(name, "VPLAUNCHER.DAT")) {
            getlistinfoVP(run, listing);
        } else {
            GetListInfo(run, listing);
        }
    }
    return read;
}

} // namespace

MameOutcome GetMameData(const GeneratorServices& services, RunContext& run, std::string* problem) {
    // The pending count from before MAME is compared at the end to tell whether MAME added any
    // game.
    const std::size_t gamesBefore = run.pending.size();
    // The XML listing is parsed as MAME writes it, from its first piece on.
    std::optional<MameXmlListing> xml;
    // The XML parser is built on the first piece MAME writes, so a ClrMamePro run never makes one,
    // and finishing an XML listing that wrote nothing builds it then.
    const auto startXml = [&] {
        if (!xml) {
            xml.emplace(run, services.makeXmlParser);
        }
        return &*xml;
    };
    const MameListing listing =
        runMameListings(services.fs, services.runner, services.generatorFolder, services.searchPath,
                        [&](std::string_view data) { startXml()->feed(data); });
    // Absent and Failed pass the listing's own problem text up unchanged.
    if (listing.outcome != MameOutcome::Listed) {
        setError(problem, listing.problem);
        return listing.outcome;
    }
    if (!listing.note.empty()) {
        run.note(listing.note);
    }
    // The ClrMamePro form is read from its files after MAME ends, while the XML form was fed as
    // MAME ran and only needs finishing.
    const bool parsed = listing.format == MameListingFormat::ClrMamePro
                            ? parseClrMameProListing(services, run, problem)
                            : startXml()->finish(problem);
    // The file list is shown again whether or not the parse succeeded.
    run.display.refreshFileList();
    if (!parsed) {
        return MameOutcome::Failed;
    }
    // A listing that parsed but added no game counts as failed, so an empty MAME output cannot
    // replace a full list.
    if (run.pending.size() == gamesBefore) {
        setError(problem, "MAME's listing holds no games");
        return MameOutcome::Failed;
    }
    return MameOutcome::Listed;
}

namespace {

// For example, 1200 games, MAME listed and one list file give "1200 games written to
// masterlist.lst, from MAME and 1 list file".
std::string summaryOf(std::size_t games, MameOutcome mame, int listFiles) {
    return std::to_string(games) + " games written to masterlist.lst, " +
           (mame == MameOutcome::Listed ? "from MAME" : "without MAME") + " and " +
           std::to_string(listFiles) + (listFiles == 1 ? " list file" : " list files");
}

} // namespace

RunOutcome generateList(const GeneratorServices& services, RunDisplay& display,
                        std::string* message, std::vector<std::string>* notes,
                        std::string* summary) {
    // The context is built here, so pending games, notes and category files start empty for each
    // run.
    RunContext run(services.fs, services.generatorFolder, display);
    display.hideFileList();
    std::string problem;
    const MameOutcome mame = GetMameData(services, run, &problem);
    // A failing MAME stops the run before any list file is read or category file saved, so
    // masterlist.lst stays as it was; the notes gathered so far are still handed back.
    if (mame == MameOutcome::Failed) {
        setError(message, problem);
        if (notes != nullptr) {
            *notes = run.runNotes();
        }
        return RunOutcome::Kept;
    }
    // Without MAME the run goes on, and the status says why.
    if (mame == MameOutcome::Absent) {
        display.setStatus(std::string(kWithoutMame) + ": " + problem);
    }
    const int listFiles = parseListFiles(services, run);
    const std::size_t games = run.pending.size();
    const std::vector<std::string> runNotes = run.runNotes();
    if (notes != nullptr) {
        *notes = runNotes;
    }
    // Placeholder categories only spare the next run its defaults; the list matters more.
    ignoreFailure([&] { return run.categories.saveAll(); });
    // A failed write gives Kept with `message` as WriteMasterList left it, and `summary` stays
    // unfilled.
    if (!WriteMasterList(services.fs, services.generatorFolder, run.pending, message)) {
        return RunOutcome::Kept;
    }
    if (summary != nullptr) {
        *summary = summaryOf(games, mame, listFiles);
    }
    // Without MAME, `message` carries the problem even though a list was written.
    if (mame == MameOutcome::Absent) {
        display.setCaption(kCompleteWithoutMame);
        display.setStatus(
            finalStatus(std::string(kCompleteWithoutMame) + " (" + problem + ")", runNotes));
        setError(message, problem);
        return RunOutcome::WrittenWithoutMame;
    }
    display.setCaption(kComplete);
    display.setStatus(finalStatus(std::string(kComplete), runNotes));
    return RunOutcome::Written;
}

} // namespace arv::generator
