// Writes the sorted master list in one piece.
#include "generator/master_list_writer.h"

#include "generator/generator_paths.h"

namespace arv::generator {

bool WriteMasterList(FileSystem& fs, std::string_view generatorFolder, PendingList& pending,
                     std::string* error) {
    return fs.writeFileAtomic(masterListPath(generatorFolder), pending.masterListText(), error);
}

} // namespace arv::generator
