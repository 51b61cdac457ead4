// The front end's part of the scene dump: the shared browsing state and the three players.
#pragma once

#include "platform/ui/json_writer.h"

namespace arv::frontend {

class FrontEnd;

void writeFrontEndState(ui::JsonWriter& writer, const FrontEnd& frontEnd);

} // namespace arv::frontend
