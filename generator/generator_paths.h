// Where the list generator finds its inputs and puts its output, relative to its own folder.
#pragma once

#include <string>
#include <string_view>

namespace arv::generator {

// The front end's folder: the parent of the generator folder, with a trailing separator.
std::string appDirOf(std::string_view generatorFolder);
std::string masterListPath(std::string_view generatorFolder);
std::string mameConfigPath(std::string_view generatorFolder);
std::string datsFolder(std::string_view generatorFolder);
std::string catversFolder(std::string_view generatorFolder);

} // namespace arv::generator
