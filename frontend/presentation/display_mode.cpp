// Switching the screen to the front end's own display mode.
#include "frontend/presentation/display_mode.h"

#include "common/ignore_failure.h"
#include "shared/profile_values.h"

namespace arv::frontend {

void changeDisplayMode(ui::Display& display, double width, double height, double bits,
                       double refresh) {
    const ui::DisplayMode mode{
        static_cast<int>(width),
        static_cast<int>(height),
        static_cast<int>(roundHalfToEven(bits)),
        static_cast<int>(refresh),
    };
    ignoreFailure([&] { return display.changeMode(mode); });
}

} // namespace arv::frontend
