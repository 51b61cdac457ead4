// The demo AppDir made once per build and copied into each test's folder: making it asks MAME
// for its machines, which takes seconds, and the copy is what a test in that folder would make.
#pragma once

#include <string>
#include <vector>

namespace arv::test {

// Makes (or brings up to date) the build's shared demo for these extra MAME options and copies
// it into `appDir`, naming `appDir` wherever the demo's files name their own folder, file times
// kept. `log` gets the output of the demo script's run that made the shared demo. False with the
// reason in `error` when the script or the copy fails.
bool copySharedDemo(const std::vector<std::string>& mameOptions, const std::string& appDir,
                    const std::string& log, std::string& error);

} // namespace arv::test
