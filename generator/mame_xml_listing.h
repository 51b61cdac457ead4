// MAME's XML listing read into the run's pending list as it arrives, piece by piece.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generator/mame_xml_reader.h"
#include "generator/run_context.h"
#include "generator/xml_stream.h"

namespace arv::generator {

class MameXmlListing final {
public:
    // Shows that MAME's listing is being parsed. `size` is the listing's length when it is
    // known beforehand, which then measures the progress; otherwise the names do.
    MameXmlListing(RunContext& run, const XmlParserFactory& makeParser,
                   std::optional<std::uint64_t> size = std::nullopt);
    MameXmlListing(const MameXmlListing&) = delete;
    MameXmlListing& operator=(const MameXmlListing&) = delete;

    // Parses the next piece; every runnable machine becomes a game of the emulator "MAME".
    // Pieces after a fault are dropped.
    void feed(std::string_view data);
    // Ends the listing. False with `error` when it is malformed or cut short, in which case
    // the games read before the fault have been added already.
    bool finish(std::string* error = nullptr);

private:
    double progress(const ListedGame& game) const;

    RunContext& m_run;
    const CategoryFile m_categories;
    const std::optional<std::uint64_t> m_size;
    std::uint64_t m_consumed = 0;
    MameXmlReader m_reader;
    std::unique_ptr<XmlPushParser> m_parser;
    bool m_failed = false;
};

// The listing of `size` bytes read from `in`, in chunks, as MameXmlListing reads it.
bool parseMameXml(RunContext& run, std::istream& in, std::uint64_t size,
                  const XmlParserFactory& makeParser, std::string* error = nullptr);

} // namespace arv::generator
