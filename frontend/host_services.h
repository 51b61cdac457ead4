// The front end's services taken from a program host, for the programs that run the front end.
#pragma once

#include "frontend/front_end.h"
#include "platform/host/program_host.h"

namespace arv::frontend {

// Each call makes three new media players: the music, effects and intro players.
FrontEndServices servicesFrom(host::ProgramHost& host);

} // namespace arv::frontend
