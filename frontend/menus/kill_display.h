// `KillDisplay`: tears the browser display down after a font-size or skin choice; the intro
// form shows the browser again two seconds later and its start-up builds it anew.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Every step goes on whatever the one before did.
void KillDisplay(FrontEnd& frontEnd);

} // namespace arv::frontend
