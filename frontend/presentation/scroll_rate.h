// The intervals of the browser's repeat timers follow the list scroll rate setting.
#pragma once

namespace arv::frontend {

class MainForm;

// Below 16 ms the timers keep their design intervals; otherwise rows step at the rate,
// pages at 0.3 of it, directories at 1.5 and the joystick poll at 3 times it. All six list
// timers are left disabled until input starts them.
void setSRate(MainForm& main, long long listScrollRate);

} // namespace arv::frontend
