// MAME lists its machines sorted by name, the devices last, so when the listing's length is
// not known (it comes through a pipe) a name's place in the alphabet tells how far it is.
#include "generator/mame_xml_listing.h"

#include <algorithm>
#include <vector>

namespace arv::generator {

namespace {

constexpr std::size_t kChunkSize = 1 << 20;
constexpr std::string_view kEmulator = "MAME";
// The characters of MAME's names in their order, and how many of a name count.
constexpr std::string_view kNameAlphabet = "0123456789_abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kNamePlaces = 3;

double shareByName(std::string_view name) {
    double share = 0;
    double scale = 1;
    for (std::size_t index = 0; index < std::min(name.size(), kNamePlaces); ++index) {
        scale /= static_cast<double>(kNameAlphabet.size());
        const std::size_t place = kNameAlphabet.find(name[index]);
        share += scale * static_cast<double>(place == std::string_view::npos ? 0 : place);
    }
    return share;
}

} // namespace

MameXmlListing::MameXmlListing(RunContext& run, const XmlParserFactory& makeParser,
                               std::optional<std::uint64_t> size)
    // A list may always name "MAME".
    : m_run(run), m_categories(*run.beginListing(kEmulator)), m_size(size),
      m_reader([this](ListedGame game) {
          const double share = progress(game);
          m_run.addGame(std::move(game), kEmulator, m_categories, share);
      }),
      m_parser(makeParser(m_reader)) {}

void MameXmlListing::feed(std::string_view data) {
    m_consumed += data.size();
    if (!m_failed) {
        m_failed = !m_parser->feed(data, false);
    }
}

bool MameXmlListing::finish(std::string* error) {
    if (!m_failed) {
        m_failed = !m_parser->feed({}, true);
    }
    if (m_failed && error != nullptr) {
        *error = "MAME's XML listing is malformed: " + m_parser->error();
    }
    return !m_failed;
}

double MameXmlListing::progress(const ListedGame& game) const {
    if (!m_size) {
        return shareByName(game.romName);
    }
    return *m_size == 0
               ? 1.0
               : std::min(1.0, static_cast<double>(m_consumed) / static_cast<double>(*m_size));
}

bool parseMameXml(RunContext& run, std::istream& in, std::uint64_t size,
                  const XmlParserFactory& makeParser, std::string* error) {
    MameXmlListing listing(run, makeParser, size);
    std::vector<char> buffer(kChunkSize);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        listing.feed(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    return listing.finish(error);
}

} // namespace arv::generator
