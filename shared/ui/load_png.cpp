// Fits pictures into image controls: existence test, decoding, proportional fitting and the
// placeholder for missing artwork.
#include "shared/ui/load_png.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv {

namespace {

struct PlaceholderOf {
    std::string_view image;
    std::string_view placeholder;
};

constexpr PlaceholderOf kPlaceholders[] = {
    {"screen", "sh"}, {"tscreen", "tsh"}, {"marquee", "mh"}, {"flyer", "fh"}, {"cabinet", "ch"},
};

struct FittedSize {
    ui::Twips width = 0;
    ui::Twips height = 0;
};

// Only names with exactly three characters after a dot in that place count as loadable.
bool hasThreeLetterExtension(std::string_view path) {
    return path[path.size() - 4] == '.';
}

std::optional<std::string_view> placeholderFor(std::string_view imageName) {
    for (const PlaceholderOf& entry : kPlaceholders) {
        if (entry.image == imageName) {
            return entry.placeholder;
        }
    }
    return std::nullopt;
}

// The largest size of the picture's proportions inside the box; nullopt where that needs a
// division by zero (an empty picture or box), which counts as a failed load.
std::optional<FittedSize> fitInto(int pictureWidth, int pictureHeight, const FitBox& box) {
    if (pictureHeight == 0 || box.height == 0) {
        return std::nullopt;
    }
    const double ratio = static_cast<double>(pictureWidth) / pictureHeight;
    FittedSize size{box.width, box.height};
    if (size.width / size.height > ratio) {
        size.width = ratio * size.height;
    } else if (ratio == 0) {
        return std::nullopt;
    } else {
        size.height = size.width / ratio;
    }
    return size;
}

} // namespace

bool PictureLoader::LoadPng(const std::string& path, ui::Control& image, ui::Twips height,
                            ui::Twips width, ui::Twips top, ui::Twips left, std::string* error) {
    std::string failure;
    if (load(path, image, FitBox{height, width, top, left}, failure)) {
        return true;
    }
    if (m_mode == LoadMode::Screensaver) {
        if (error) {
            *error = failure;
        }
        return false;
    }
    image.setVisible(false);
    image.clearPicture();
    return true;
}

bool PictureLoader::load(const std::string& path, ui::Control& image, const FitBox& box,
                         std::string& error) {
    if (path.size() < 4) {
        error = "Picture path too short: \"" + path + "\"";
        return false;
    }
    const bool extension = hasThreeLetterExtension(path);
    if (extension) {
        m_pictureFound = m_fs.fileExists(path);
    }
    if (!extension || m_pictureFound) {
        if (!loadFitted(path, image, box, error)) {
            return false;
        }
    } else if (m_mode == LoadMode::FrontEnd && m_usePlaceholder) {
        if (!showPlaceholder(image, box, error)) {
            return false;
        }
    }
    image.setVisible(true);
    return true;
}

bool PictureLoader::loadFitted(const std::string& path, ui::Control& image, const FitBox& box,
                               std::string& error) {
    image.setVisible(false);
    image.setStretch(false);
    if (!hasThreeLetterExtension(path)) {
        error = "Picture path without a three-letter extension: " + path;
        return false;
    }
    auto picture = image.form().desktop().pictureDecoder().loadPicture(m_fs.resolve(path), &error);
    if (!picture) {
        if (error.empty()) {
            error = "Cannot decode " + path;
        }
        return false;
    }
    const int pictureWidth = picture->widthPixels();
    const int pictureHeight = picture->heightPixels();
    image.setPicture(std::move(picture), path);
    image.setStretch(true);
    const std::optional<FittedSize> size = fitInto(pictureWidth, pictureHeight, box);
    if (!size) {
        error = "Cannot fit an empty picture or box: " + path;
        return false;
    }
    image.setHeight(size->height);
    image.setWidth(size->width);
    image.setLeft(box.left + (box.width - size->width) / 2);
    image.setTop(box.top + (box.height - size->height) / 2);
    // Our decoder reads GIF files itself, so they need no second load through another loader.
    return true;
}

// The placeholder was fitted into a box at the form's right edge and top, so its offsets from
// that corner are the centring offsets for a box of the same size.
bool PictureLoader::showPlaceholder(ui::Control& image, const FitBox& box,
                                    std::string& error) const {
    const std::optional<std::string_view> name = placeholderFor(image.name());
    if (!name) {
        return true;
    }
    const ui::Form& form = image.form();
    const ui::Control* placeholder = form.findControl(*name);
    if (!placeholder) {
        error = "No placeholder image " + std::string(*name) + " on " + form.name();
        return false;
    }
    image.setVisible(false);
    image.setPicture(placeholder->picture(), placeholder->pictureSource());
    image.setTop(box.top + placeholder->top());
    image.setLeft(box.left + placeholder->left() - form.width());
    image.setHeight(placeholder->height());
    image.setWidth(placeholder->width());
    image.setStretch(true);
    return true;
}

} // namespace arv
