// The 3D cabinet component: runs a movie that shows a turning cabinet model, driven by text
// commands and answering with text events. The operations are those the browser's previews
// use, named after their numbers where they have no other name.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control_component.h"

namespace arv::media {

class CabinetViewer : public ui::ControlComponent {
public:
    using ui::ControlComponent::ControlComponent;

    // The movie file, set once when the browser loads.
    virtual void setMovie(const std::string& path) = 0;
    virtual const std::string& movie() const = 0;
    // Operation 26, set once to "True" when the browser loads.
    virtual void setOption26(const std::string& value) = 0;
    // "FALSE"/"False" while a video plays in the screenshot box, "TRUE"/"True" otherwise;
    // kept as given.
    virtual void setSwitch(const std::string& value) = 0;
    virtual const std::string& switchValue() const = 0;
    // Starts the movie, which answers "ready" once it accepts commands; nothing while it runs.
    virtual void play() = 0;
    // Stops the movie; nothing of it keeps running and no answer of it is still raised.
    virtual void stop() = 0;
    // Always sent next to stop().
    virtual void operation30() = 0;
    // One command for the movie, fields joined by "|" ("show|…", "speedrot|2", "skip|3").
    virtual void sendCommand(const std::string& command) = 0;
    // From play() until stop().
    virtual bool running() const = 0;

    // The movie's answers: "ready" (commands are accepted) and "finished" (the model is
    // shown). Raised from the event loop on the user-interface thread, never from inside an
    // operation.
    std::function<void(const std::string& text)> onText;

    // How many of the latest commands the scene dump shows.
    static constexpr std::size_t kDumpedCommands = 20;

protected:
    // "movie", "switch", "running" and "commands" (the last kDumpedCommands of `commands`),
    // the same for every backend so that dumps compare across them.
    void writeCabinetFields(ui::JsonWriter& writer, const std::vector<std::string>& commands) const;
};

} // namespace arv::media
