// MAME's -listxml output, read by the listing's own XML parser and by Expat, each fed in
// pieces of a size the first byte gives, as the listing arrives from MAME in pieces.
#include <algorithm>

#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"
#include "generator/expat/expat_xml_parser.h"
#include "generator/listing_xml_parser.h"
#include "generator/mame_xml_listing.h"
#include "tests/support/null_run_display.h"

using namespace arv;

namespace {

void parseWith(std::string_view text, std::size_t piece,
               const generator::XmlParserFactory& makeParser) {
    fuzz::MemoryFileSystem fs;
    test::NullRunDisplay display;
    generator::RunContext run(fs, "/app/list generator/", display);
    generator::MameXmlListing listing(run, makeParser, text.size());
    for (std::size_t at = 0; at < text.size(); at += piece) {
        listing.feed(text.substr(at, piece));
    }
    std::string error;
    listing.finish(&error);
    run.pending.masterListText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = std::max<std::size_t>(1, data[0]);
    const std::string_view text = fuzz::textOf(data + 1, size - 1);
    parseWith(text, piece, generator::createListingXmlParser);
    parseWith(text, piece, generator::createExpatXmlParser);
    return 0;
}
