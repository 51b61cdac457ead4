// The build's folders found from the running test program; the checkout from one definition
// compiled into this file alone.
#include "tests/support/build_paths.h"

#include <filesystem>

namespace arv::test {

std::string buildProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

std::string buildProgram(std::string_view name) {
    return buildProgramFolder() + "/" + std::string(name);
}

std::string testChildProgram() {
    return buildProgram("arv_test_child");
}

std::string buildFolder() {
    return std::filesystem::path(buildProgramFolder()).parent_path().string();
}

std::string checkoutScript(std::string_view name) {
    return std::string(ARV_CHECKOUT_FOLDER) + "/scripts/" + std::string(name);
}

} // namespace arv::test
