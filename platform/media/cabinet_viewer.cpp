// The 3D cabinet component's part of the scene dump, shared by every backend.
#include "platform/media/cabinet_viewer.h"

#include <algorithm>

#include "platform/ui/json_writer.h"

namespace arv::media {

void CabinetViewer::writeCabinetFields(ui::JsonWriter& writer,
                                       const std::vector<std::string>& commands) const {
    writer.key("movie").string(movie());
    writer.key("switch").string(switchValue());
    writer.key("running").boolean(running());
    writer.key("commands").beginArray();
    const std::size_t first = commands.size() - std::min(commands.size(), kDumpedCommands);
    for (std::size_t index = first; index < commands.size(); ++index) {
        writer.string(commands[index]);
    }
    writer.endArray();
}

} // namespace arv::media
