// A skin: where every element of the browser sits (skin.ini), its colours and fonts
// (scheme.cfg), the placeholder pictures and the start sound.
#pragma once

#include <optional>
#include <string>

#include "frontend/presentation/outside_names.h"
#include "frontend/presentation/skin_values.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/control.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

class ListPage;
class MainForm;
struct BookKeeping;
struct Settings;
struct SkinLayout;
struct SkinScheme;

// A skin's alignment value: 0 left, 1 right, 2 centred.
ui::TextAlignment alignmentFor(double value);

class Skin final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        FileSystem& fs;
        ListPage& listPage;
        MainForm& main;
        media::MediaPlayer& mpFX;
        OutsideNames& outsideNames;
        PictureLoader& pictureLoader;
        Settings& settings;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
    };

    explicit Skin(const Collaborators& with);

    // Reads skin.ini and places the layout rectangles of the browser; a missing or short file
    // applies what it holds and keeps the previous values for the rest. A skin that cannot be
    // found is first replaced by one that can, so the browser and the menus stay readable.
    void setRes();
    // Reads scheme.cfg, loads the placeholders and styles the list, path, arrows and status.
    void setScheme();
    // Applies the scheme, then plays the skin's start sound unless sound is muted.
    void SetTheme();
    // What the last setRes could not read in skin.ini, as the player is told; none when it
    // read every value there was.
    const std::optional<std::string>& layoutProblem() const { return m_layoutProblem; }

private:
    // CurrentSkin becomes a skin with a skin.ini when its own folder or file is missing, and
    // standard error says which skin was missing and which one stands in. A skin name that
    // leads out of the themes folder is refused with a message and replaced the same way,
    // before any file of it is read.
    void useAvailableSkin();
    // On a turned screen a skin whose elements run off the screen gives way to the first skin
    // that fits, in the order of the missing-skin rule; standard error says so.
    void fitTurnedScreen();
    void tellUnreadableValue(const SkinValueReader& reader);
    void styleStatus();
    void styleList();
    void styleTexts();
    // Decoded and fitted once per skin, so a missing picture only copies them.
    void loadPlaceholders();
    void readScheme();
    // The list font sizes of scheme.cfg and of the settings, held to what the screen holds.
    void holdListFontSizes();
    // The text list's line height in the form's own font, and the placeholders parked off the
    // right edge of the form.
    void finishLayout();
    SkinValueReader openSkinFile(std::string_view name);
    std::string skinFile(std::string_view name) const;

    BookKeeping& m_bookKeeping;
    FileSystem& m_fs;
    ListPage& m_listPage;
    MainForm& m_main;
    media::MediaPlayer& m_mpFX;
    OutsideNames& m_outsideNames;
    PictureLoader& m_pictureLoader;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
    SkinScheme& m_skinScheme;
    std::optional<std::string> m_layoutProblem;
};

} // namespace arv::frontend
