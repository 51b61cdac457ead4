// Form `background`: a black backdrop behind every other form, so the desktop never shows.
#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class BackgroundForm final : public ui::Form {
public:
    explicit BackgroundForm(ui::Desktop& desktop);
};

} // namespace arv::frontend
