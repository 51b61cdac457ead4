// MAME's XML listing read as a stream into the run's pending list.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "generator/run_context.h"
#include "generator/xml_stream.h"

namespace arv::generator {

// Parses the listing of `size` bytes from `in` in chunks; every runnable machine becomes a
// game of the emulator "MAME". False with `error` when the listing is malformed or cut
// short, in which case games read before the fault have been added already.
bool parseMameXml(RunContext& run, std::istream& in, std::uint64_t size,
                  const XmlParserFactory& makeParser, std::string* error = nullptr);

} // namespace arv::generator
