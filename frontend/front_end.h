// The front end's composition root: builds every subsystem with the collaborators it uses
// and wires the work they ask of each other. The subsystems never see it.
#pragma once

#include <string>

#include "frontend/front_end_parts.h"
#include "frontend/front_end_services.h"
#include "platform/ui/json_writer.h"

namespace arv::frontend {

class FrontEnd final {
public:
    FrontEnd(const FrontEndServices& services, std::string appDir);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The process start: loads the start-up form, which brings up everything else.
    void start();
    // The front end's part of the scene dump: the browsing state and the three players.
    void writeState(ui::JsonWriter& writer) const;

private:
    // Tests reach the parts through it; nothing else does.
    friend struct FrontEndTestAccess;

    FrontEndParts m_parts;
};

} // namespace arv::frontend
