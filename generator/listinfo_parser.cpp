// A line-driven state machine: header, name, seek, block. Blocks follow one another with one
// dropped line between them, so only the first game is looked for.
#include "generator/listinfo_parser.h"

#include <optional>
#include <string>

#include "common/text_compare.h"
#include "generator/game_block.h"

namespace arv::generator {

namespace {

constexpr int kHeaderSearchLines = 10;
constexpr std::string_view kDefaultEmulator = "MAME";

// The emulator named by the listing's header; "MAME" when the first ten lines hold none.
std::string readEmulator(ListingReader& listing) {
    std::string line;
    for (int read = 0; read < kHeaderSearchLines && listing.next(line); ++read) {
        std::string clean = cleanListingLine(line);
        if (!startsWithIgnoreCase(clean, "CLRMAMEPRO (")) {
            continue;
        }
        // The name state starts with the header line itself.
        while (!startsWithIgnoreCase(clean, "NAME ")) {
            if (!listing.next(line)) {
                return {};
            }
            clean = cleanListingLine(line);
        }
        return std::string(trimSpaces(std::string_view(clean).substr(5)));
    }
    return std::string(kDefaultEmulator);
}

bool seekFirstGame(ListingReader& listing) {
    std::string line;
    while (listing.next(line)) {
        if (line.find("game (") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Reads the block's lines up to its ")" or the end of the file into `gameBlock`.
void readBlock(ListingReader& listing, std::string& gameBlock) {
    std::string line;
    std::string current;
    while (current != ")" && listing.next(line)) {
        current = cleanListingLine(line);
        if (keepsBlockLine(current)) {
            if (!gameBlock.empty()) {
                gameBlock += "\r\n";
            }
            gameBlock += current;
        }
    }
    if (current == ")" && !listing.atEnd()) {
        listing.next(line);
    }
}

} // namespace

void GetListInfo(RunContext& run, ListingReader& listing, DetailListing* details) {
    const std::string emulator = readEmulator(listing);
    const std::optional<CategoryFile> categories = run.beginListing(emulator, listing.name());
    if (!categories || !seekFirstGame(listing)) {
        return;
    }
    std::string gameBlock;
    do {
        gameBlock.clear();
        readBlock(listing, gameBlock);
        ListedGame game = gameFromBlock(gameBlock);
        if (details != nullptr && !hasNoDetailLine(game.romName)) {
            game.driverSource = details->nextDriverSource();
        }
        run.addGame(std::move(game), emulator, *categories, listing.progress());
    } while (!listing.atEnd());
}

} // namespace arv::generator
