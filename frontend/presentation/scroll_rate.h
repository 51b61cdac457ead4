// The intervals of the browser's repeat timers follow the list scroll rate setting.
#pragma once

#include "platform/ui/form.h"

namespace arv::frontend {

// Below 16 ms the timers keep their design intervals; otherwise rows step at the rate,
// pages at 0.3 of it, directories at 1.5 and the joystick poll at 3 times it. All six list
// timers are left disabled until input starts them.
void setSRate(ui::Form& main, long long listScrollRate);

} // namespace arv::frontend
