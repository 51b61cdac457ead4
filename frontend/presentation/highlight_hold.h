// The highlight stays steady in full colour while the player acts on the browser and pulses
// again afterwards.
#pragma once

namespace arv::frontend {

class ListPage;
class MainForm;
struct Settings;
struct SkinLayout;
struct SkinScheme;

// Which previews keep the pulse from restarting.
enum class PreviewCheck { Video, VideoAnd3d };

class HighlightHold final {
public:
    struct Collaborators {
        ListPage& listPage;
        MainForm& main;
        Settings& settings;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
    };

    explicit HighlightHold(const Collaborators& with);

    // Stops the pulse `timhigh` and gives the highlight the full highlight colour: the label's
    // text in a text list, the frame's border in a picture list.
    void holdHighlight();
    // Restarts the pulse when the skin pulses, no launch is blinking and no preview is shown.
    void resumePulse(PreviewCheck check);

private:
    ListPage& m_listPage;
    MainForm& m_main;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
    SkinScheme& m_skinScheme;
};

} // namespace arv::frontend
