// Chunks of a megabyte keep the parser busy and the memory flat however long the listing is.
#include "generator/mame_xml_listing.h"

#include <algorithm>
#include <vector>

#include "generator/mame_xml_reader.h"

namespace arv::generator {

namespace {

constexpr std::size_t kChunkSize = 1 << 20;
constexpr std::string_view kEmulator = "MAME";

} // namespace

bool parseMameXml(RunContext& run, std::istream& in, std::uint64_t size,
                  const XmlParserFactory& makeParser, std::string* error) {
    const CategoryFile categories = run.beginListing(kEmulator);
    std::uint64_t consumed = 0;
    const auto progress = [&] {
        return size == 0 ? 1.0
                         : std::min(1.0, static_cast<double>(consumed) / static_cast<double>(size));
    };
    MameXmlReader reader(
        [&](ListedGame game) { run.addGame(std::move(game), kEmulator, categories, progress()); });
    const std::unique_ptr<XmlPushParser> parser = makeParser(reader);
    std::vector<char> buffer(kChunkSize);
    while (true) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        consumed += got;
        const bool last = got < buffer.size();
        if (!parser->feed(std::string_view(buffer.data(), got), last)) {
            if (error != nullptr) {
                *error = "MAME's XML listing is malformed: " + parser->error();
            }
            return false;
        }
        if (last) {
            return true;
        }
    }
}

} // namespace arv::generator
