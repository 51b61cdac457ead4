// `WriteMasterList`: the pending list becomes masterlist.lst in the front end's folder.
#pragma once

#include <string>
#include <string_view>

#include "generator/pending_list.h"
#include "platform/file_system.h"

namespace arv::generator {

// Replaces masterlist.lst in the parent of the generator folder as a whole; readers see the
// old file or the new one. False with `error` when it cannot be written.
bool WriteMasterList(FileSystem& fs, std::string_view generatorFolder, PendingList& pending,
                     std::string* error = nullptr);

} // namespace arv::generator
