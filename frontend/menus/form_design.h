// A form's controls as they were designed, before any skin or scaling touched them, so a
// form unloaded and loaded again can start from its design as a desktop form does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace arv::frontend {

class FormDesign final {
public:
    // Records the form's controls as they are now.
    explicit FormDesign(const ui::Form& form);

    // Gives every recorded control that still exists its designed place, size, font, text
    // and visibility; controls made at run time are left to their owners.
    void restore(ui::Form& form) const;

private:
    struct ControlDesign {
        std::string name;
        std::optional<int> index;
        ui::Twips left = 0;
        ui::Twips top = 0;
        ui::Twips width = 0;
        ui::Twips height = 0;
        ui::FontSpec font;
        std::string text;
        bool visible = true;
    };

    ui::Twips m_width = 0;
    ui::Twips m_height = 0;
    std::vector<ControlDesign> m_controls;
};

} // namespace arv::frontend
