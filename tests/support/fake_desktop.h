// A desktop on a virtual clock with fake text and pictures, and the event loop on it: what
// tests of forms, players and windows stand on.
#pragma once

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "tests/support/fake_graphics.h"

namespace arv::test {

struct FakeDesktop {
    ui::VirtualClock clock;
    FakeTextMeasurer measurer;
    FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
};

} // namespace arv::test
