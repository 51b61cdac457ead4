// The option screens the settings menu opens. They go back to the menu, so they are built
// after it and the composition root fills these in; an empty one does nothing.
#pragma once

#include <functional>

namespace arv::frontend {

struct MenuScreens {
    std::function<void()> openFontSize;
    std::function<void()> openGenerate;
    std::function<void()> openScreensaver;
    std::function<void()> openSkins;
};

} // namespace arv::frontend
