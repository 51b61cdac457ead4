// The desktop the front end's library fixtures run on: real files, a virtual clock, fake text
// and pictures, and an event loop to step.
#pragma once

#include "platform/posix/posix_file_system.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "tests/support/byte_length_probe.h"
#include "tests/support/fake_graphics.h"

namespace arv::test {

struct HeadlessDesktop {
    void runFor(ui::Milliseconds milliseconds) { loop.runUntil(clock.now() + milliseconds); }

    PosixFileSystem fs;
    ui::VirtualClock clock;
    FakeTextMeasurer measurer;
    FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    // Players whose files last as long as their size in bytes says.
    ByteLengthProbe probe{fs};
};

} // namespace arv::test
