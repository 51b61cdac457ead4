// `getlistinfoVP`: the pinball launcher's table list (VPLAUNCHER.DAT) into the pending list.
#pragma once

#include "generator/listing_reader.h"
#include "generator/run_context.h"

namespace arv::generator {

// One record per non-empty line, fields separated by "\": table name, second name part, two
// unused fields, year, manufacturer and kind ("Historic" for a real machine).
void getlistinfoVP(RunContext& run, ListingReader& listing);

} // namespace arv::generator
