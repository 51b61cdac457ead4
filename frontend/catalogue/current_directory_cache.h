// The cache file of `currentDirectory`, written after the directory is built and read at
// start-up.
#pragma once

namespace arv::frontend {

class FrontEnd;

// A cache that cannot be written leaves the old file; the directory is still shown.
void WriteLists(FrontEnd& frontEnd);
// Replaces the directory's list with its cache file's rows.
void loadIntoArray(FrontEnd& frontEnd);

} // namespace arv::frontend
