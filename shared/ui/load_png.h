// The one picture loader: fits a picture file into an image control, keeping its proportions
// and centring it in a box, with the skin's placeholder standing in for a missing file.
#pragma once

#include <iostream>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/control.h"
#include "platform/ui/graphics.h"

namespace arv {

enum class LoadMode {
    // Missing artwork shows the skin's placeholder; any failure hides and empties the image.
    FrontEnd,
    // No placeholder and no failure handling: errors go back to the caller.
    Screensaver,
};

// The box a picture is fitted into, in the form's twips.
struct FitBox {
    ui::Twips height = 0;
    ui::Twips width = 0;
    ui::Twips top = 0;
    ui::Twips left = 0;
};

// One per program. Existence tests and host paths go through `fs`; pictures are decoded by the
// target form's desktop, for the size the box has on the screen.
class PictureLoader final {
public:
    // `errors` hears, once per file and run, of each picture the front end could not show.
    PictureLoader(FileSystem& fs, LoadMode mode, std::ostream& errors = std::cerr)
        : m_fs(fs), m_mode(mode), m_errors(errors) {}

    // Set by the front end's callers before each call: a missing file for one of the five
    // artwork boxes shows the placeholder of its kind (`sh`, `tsh`, `mh`, `fh`, `ch`).
    bool usePlaceholder() const { return m_usePlaceholder; }
    void setUsePlaceholder(bool use) { m_usePlaceholder = use; }

    // Whether the file existed, for the last call whose path had a three-letter extension.
    bool pictureFound() const { return m_pictureFound; }

    // Puts the picture at `path` into `image`, fitted into the box and made visible; a missing
    // file keeps the image's picture unless a placeholder applies. The result is false when the
    // picture could not be loaded. In front-end mode a file that cannot be decoded shows the
    // placeholder where one applies, as a missing file does, and is named on the error stream;
    // other failures hide and empty the image. In screensaver mode failures leave the image
    // and come back in `error`.
    bool LoadPng(const std::string& path, ui::Control& image, ui::Twips height, ui::Twips width,
                 ui::Twips top, ui::Twips left, std::string* error = nullptr);

    // Whether LoadPng would show the picture at `path` in `image`, fitted into `box`, without
    // decoding it on the spot. When not, the desktop's decoder starts on it in the background
    // and tells its ready listener when it has it.
    bool pictureReady(const std::string& path, const ui::Control& image, const FitBox& box,
                      ui::Urgency urgency);
    // Shows the placeholder of the image's kind in the box, if it has one, until its picture
    // comes.
    void showPlaceholderIn(ui::Control& image, const FitBox& box) const;

private:
    enum class Outcome { Shown, Failed, Undecodable };

    Outcome load(const std::string& path, ui::Control& image, const FitBox& box,
                 std::string& error);
    Outcome loadFitted(const std::string& path, ui::Control& image, const FitBox& box,
                       std::string& error);
    bool showPlaceholder(ui::Control& image, const FitBox& box, std::string& error) const;
    // A picture the player keeps passing must not fill the error stream.
    void reportOnce(const std::string& path, const std::string& error);

    FileSystem& m_fs;
    LoadMode m_mode;
    std::ostream& m_errors;
    std::set<std::string> m_reported;
    bool m_usePlaceholder = false;
    bool m_pictureFound = false;
};

} // namespace arv
