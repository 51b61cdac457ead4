/*
 * Joins a ShowCommand into the viewer's text command: "show" first, then every field in a fixed
 * order, each preceded by "|".
 */
#include "frontend/previews/show_command.h"

#include <initializer_list>

namespace arv::frontend {

std::string showCommandText(const ShowCommand& command) {
    // Named strings, so the pointer list below can point at them.
    const std::string width = std::to_string(command.widthPixels);
    const std::string height = std::to_string(command.heightPixels);
    std::string text = "show";
    // E.g. model "m", width 640, height 480 and every other field empty gives
    // "show|m||||||||||640|480".
    for (const std::string* field :
         {&command.model, &command.modelFolder, &command.marquee.fileName, &command.marquee.folder,
          &command.screenshot.fileName, &command.screenshot.folder, &command.video.fileName,
          &command.video.folder, &command.backdrop, &command.backdropFolder, &width, &height}) {
        text += '|';
        text += *field;
    }
    return text;
}

} // namespace arv::frontend
