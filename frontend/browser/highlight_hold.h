// The highlight stays steady in full colour while the player acts on the browser and pulses
// again afterwards.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Which previews keep the pulse from restarting.
enum class PreviewCheck { Video, VideoAnd3d };

// Stops the pulse `timhigh` and gives the highlight the full highlight colour: the label's
// text in a text list, the frame's border in a picture list.
void holdHighlight(FrontEnd& frontEnd);
// Restarts the pulse when the skin pulses, no launch is blinking and no preview is shown.
void resumePulse(FrontEnd& frontEnd, PreviewCheck check);

} // namespace arv::frontend
