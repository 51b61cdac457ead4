// Form `frmGL`: the warning before the master list is generated again. Select runs the list
// generator in its own folder, waits for it and rescans the catalogue.
#pragma once

#include "frontend/menus/option_screen.h"

namespace arv::frontend {

// Shown in the status label when the list generator cannot be run.
inline constexpr const char* kGeneratorFailedStatus =
    "List Generator Could Not Be Started... Check the list generator Folder";

class GenerateForm final : public OptionScreen {
public:
    explicit GenerateForm(FrontEnd& frontEnd);

private:
    void layOut() override;
    void select() override;
};

} // namespace arv::frontend
