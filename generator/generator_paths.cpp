// The generator folder is the program's own; everything else hangs off it or its parent.
#include "generator/generator_paths.h"

#include "common/paths.h"

namespace arv::generator {

std::string appDirOf(std::string_view generatorFolder) {
    while (endsWithSeparator(generatorFolder)) {
        generatorFolder.remove_suffix(1);
    }
    return parentFolderOf(generatorFolder);
}

std::string masterListPath(std::string_view generatorFolder) {
    return joinPath(appDirOf(generatorFolder), "masterlist.lst");
}

std::string mameConfigPath(std::string_view generatorFolder) {
    return joinPath(appDirOf(generatorFolder), "cfgs/mame.cfg");
}

std::string datsFolder(std::string_view generatorFolder) {
    return joinPath(generatorFolder, "dats/");
}

std::string catversFolder(std::string_view generatorFolder) {
    return joinPath(generatorFolder, "catvers/");
}

} // namespace arv::generator
