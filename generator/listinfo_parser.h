// `GetListInfo`: parses one ClrMamePro-format listing into the run's pending list.
#pragma once

#include <string_view>

#include "generator/detail_listing.h"
#include "generator/listing_reader.h"
#include "generator/run_context.h"

namespace arv::generator {

// Reads the header (the emulator's name, "MAME" without one), then every game block; a
// listing whose emulator a list file may not name is skipped with a note. With
// `details` (the main listing) each block also takes one line of the detail listing, except
// for the sets that have none.
void GetListInfo(RunContext& run, ListingReader& listing, DetailListing* details = nullptr);

} // namespace arv::generator
