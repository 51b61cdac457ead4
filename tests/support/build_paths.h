// Where the tests find the build's programs and the checkout's scripts. Found when the test
// runs, not compiled in, so a test file's object does not depend on the folder it was built in.
#pragma once

#include <string>
#include <string_view>

namespace arv::test {

// The folder every program of the build lands in: the running test program's own folder.
std::string buildProgramFolder();
// That folder's program of this name.
std::string buildProgram(std::string_view name);
// The stand-in child program of the process tests.
std::string testChildProgram();
// The build folder, above the programs' folder.
std::string buildFolder();
// A script of the checkout's scripts/ folder.
std::string checkoutScript(std::string_view name);

} // namespace arv::test
