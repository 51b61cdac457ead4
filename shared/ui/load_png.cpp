// Fits pictures into image controls: existence test, decoding, proportional fitting and the
// placeholder for missing artwork.
#include "shared/ui/load_png.h"

#include <algorithm>
#include <cmath>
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

// The box in screen pixels, the most the picture is drawn at. A form not yet scaled to the
// screen (the skin's placeholders are fitted on the design canvas) is drawn larger later.
ui::PixelSize drawnPixels(const FitBox& box, const ui::Form& form) {
    const double screenTwips = form.desktop().screenWidthPixels() * ui::kTwipsPerPixel;
    const double scale = form.width() > 0 ? std::max(1.0, screenTwips / form.width()) : 1.0;
    const auto side = [scale](ui::Twips length) {
        return std::max(1, static_cast<int>(std::ceil(scale * length / ui::kTwipsPerPixel)));
    };
    return {side(box.width), side(box.height)};
}

} // namespace

bool PictureLoader::LoadPng(const std::string& path, ui::Control& image, ui::Twips height,
                            ui::Twips width, ui::Twips top, ui::Twips left, std::string* error) {
    const FitBox box{height, width, top, left};
    std::string failure;
    const Outcome outcome = load(path, image, box, failure);
    if (outcome == Outcome::Shown) {
        return true;
    }
    if (m_mode == LoadMode::Screensaver) {
        if (error) {
            *error = failure;
        }
        return false;
    }
    if (outcome == Outcome::Undecodable) {
        reportOnce(path, failure);
        if (m_usePlaceholder && placeholderFor(image.name()) &&
            showPlaceholder(image, box, failure)) {
            image.setVisible(true);
            return false;
        }
    }
    image.setVisible(false);
    image.clearPicture();
    return false;
}

PictureLoader::Outcome PictureLoader::load(const std::string& path, ui::Control& image,
                                           const FitBox& box, std::string& error) {
    if (path.size() < 4) {
        error = "Picture path too short: \"" + path + "\"";
        return Outcome::Failed;
    }
    const bool extension = hasThreeLetterExtension(path);
    if (extension) {
        m_pictureFound = m_fs.fileExists(path);
    }
    if (!extension || m_pictureFound) {
        if (const Outcome fitted = loadFitted(path, image, box, error); fitted != Outcome::Shown) {
            return fitted;
        }
    } else if (m_mode == LoadMode::FrontEnd && m_usePlaceholder) {
        if (!showPlaceholder(image, box, error)) {
            return Outcome::Failed;
        }
    }
    image.setVisible(true);
    return Outcome::Shown;
}

PictureLoader::Outcome PictureLoader::loadFitted(const std::string& path, ui::Control& image,
                                                 const FitBox& box, std::string& error) {
    image.setVisible(false);
    image.setStretch(false);
    if (!hasThreeLetterExtension(path)) {
        error = "Picture path without a three-letter extension: " + path;
        return Outcome::Failed;
    }
    const ui::Form& form = image.form();
    auto picture = form.desktop().pictureDecoder().loadPictureFor(m_fs.resolve(path),
                                                                  drawnPixels(box, form), &error);
    if (!picture) {
        if (error.empty()) {
            error = "Cannot decode " + path;
        }
        return Outcome::Undecodable;
    }
    const int pictureWidth = picture->widthPixels();
    const int pictureHeight = picture->heightPixels();
    image.setPicture(std::move(picture), path);
    image.setStretch(true);
    const std::optional<FittedSize> size = fitInto(pictureWidth, pictureHeight, box);
    if (!size) {
        error = "Cannot fit an empty picture or box: " + path;
        return Outcome::Failed;
    }
    image.setHeight(size->height);
    image.setWidth(size->width);
    image.setLeft(box.left + (box.width - size->width) / 2);
    image.setTop(box.top + (box.height - size->height) / 2);
    // Our decoder reads GIF files itself, so they need no second load through another loader.
    return Outcome::Shown;
}

bool PictureLoader::pictureReady(const std::string& path, const ui::Control& image,
                                 const FitBox& box, ui::Urgency urgency) {
    if (path.size() < 4 || !hasThreeLetterExtension(path) || !m_fs.fileExists(path)) {
        return true;
    }
    const ui::Form& form = image.form();
    return form.desktop().pictureDecoder().prepareFor(m_fs.resolve(path), drawnPixels(box, form),
                                                      urgency);
}

void PictureLoader::showPlaceholderIn(ui::Control& image, const FitBox& box) const {
    std::string ignored;
    if (placeholderFor(image.name()) && showPlaceholder(image, box, ignored)) {
        image.setVisible(true);
    }
}

void PictureLoader::reportOnce(const std::string& path, const std::string& error) {
    if (!m_reported.insert(path).second) {
        return;
    }
    m_errors << "Arvello: picture " << path << " not shown: " << error << "\n" << std::flush;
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
