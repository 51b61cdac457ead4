// Looking a "Custom" row's program up in the user's custom.lst before it is started.
#include "frontend/launcher/custom_games.h"

#include <algorithm>

#include "common/paths.h"
#include "frontend/catalogue/master_list.h"
#include "shared/record_line.h"
#include "shared/text_lines.h"

namespace arv::frontend {

bool listedInCustomList(FileSystem& fs, const std::string& appDir, std::string_view romName) {
    // A blank line names no game.
    if (romName.empty()) {
        return false;
    }
    const auto text = fs.readFile(joinPath(appDir, kCustomListFileName));
    if (!text) {
        return false;
    }
    const std::vector<std::string_view> lines = splitTextLines(*text);
    return std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return parseRecordLine(line).romName == romName;
    });
}

} // namespace arv::frontend
