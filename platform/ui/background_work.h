// Work other threads do for the user-interface thread, handed over on the event loop, which
// alone touches the forms.
#pragma once

namespace arv::ui {

class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    // Hands over what has finished; whether anything had.
    virtual bool deliverFinished() = 0;
    // Whether anything is still being done or waits to be handed over.
    virtual bool busy() const = 0;
    // Blocks until something can be handed over or nothing is left to do.
    virtual void waitForFinished() const = 0;
};

} // namespace arv::ui
