// The rescan: the master list read again, every directory built again and its cache file
// replaced, with progress on the status label.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Ends showing directory 0 with its first game highlighted; without masterlist.lst it only
// says so on the status label.
void refreshIt(FrontEnd& frontEnd);

} // namespace arv::frontend
