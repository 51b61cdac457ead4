// Fills the browser's row list, path label and logo for `currentDirectory`.
#pragma once

namespace arv::frontend {

class FrontEnd;

inline constexpr const char* kNoGamesEntry = "No Games Available";

// The hidden list `List1` gets the titles of the directory's rows, or "No Games Available"
// when it has none, and its first entry is highlighted.
void populateList(FrontEnd& frontEnd);

} // namespace arv::frontend
