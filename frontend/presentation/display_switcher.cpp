// The display switcher's key chords `startTv` and `startMonitor`.
#include "frontend/presentation/display_switcher.h"

namespace arv::frontend {

namespace {

constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kLetterA = 65;
constexpr int kLetterD = 68;

} // namespace

void startTv(KeyChordSender& chords) {
    chords.sendChord({kControl, kAlt, kLetterA});
}

void startMonitor(KeyChordSender& chords) {
    chords.sendChord({kControl, kAlt, kLetterD});
}

} // namespace arv::frontend
