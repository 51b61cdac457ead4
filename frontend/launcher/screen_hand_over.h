// Running another program full screen: the front end steps aside, blocks until the program
// has ended, and takes the screen back.
#pragma once

#include <string_view>

namespace arv::frontend {

class FrontEnd;

// Runs the command line in the current folder with the LaunchStyle window style. False when
// nothing could be started.
bool runHandingOverScreen(FrontEnd& frontEnd, std::string_view commandLine);

} // namespace arv::frontend
