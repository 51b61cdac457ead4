// What the settings menu and its screens ask of the parts above them: the option screens the
// menu opens, which go back to the menu and so are built after it, and the browser shown
// again after a teardown, which the start-up form does. An empty hook does nothing.
#pragma once

#include <functional>

namespace arv::frontend {

struct MenuHooks {
    std::function<void()> openFontSize;
    std::function<void()> openGenerate;
    std::function<void()> openScreensaver;
    std::function<void()> openSkins;
    std::function<void()> showBrowserAgain;
};

} // namespace arv::frontend
