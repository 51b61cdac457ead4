// A control on a form: label, image, shape, picture box, list box and the rest. One class
// with the properties all of them share, so forms can build control arrays at run time and
#include "platform/ui/control.h"

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::ui {

const char* controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::Image:
        return "image";
    case ControlKind::Shape:
        return "shape";
    case ControlKind::PictureBox:
        return "picturebox";
    case ControlKind::ListBox:
        return "listbox";
    case ControlKind::TextBox:
        return "textbox";
    case ControlKind::Button:
        return "button";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::Video:
        return "video";
    case ControlKind::Viewer3d:
        return "viewer3d";
    }
    return "label";
}

Control::Control(Form& form, std::string name, std::optional<int> index, ControlKind kind)
    : m_form(form), m_name(std::move(name)), m_index(index),
      m_kind(kind), m_font{"MS Sans Serif", 8.0, false}, m_z(form.nextControlZ()) {}

void Control::changed() {
    m_form.invalidate();
}

template <typename T> static bool assign(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

void Control::setVisible(bool visible) {
    if (assign(m_visible, visible)) {
        changed();
    }
}

void Control::setLeft(Twips left) {
    if (assign(m_left, left)) {
        changed();
    }
}

void Control::setTop(Twips top) {
    if (assign(m_top, top)) {
        changed();
    }
}

void Control::setWidth(Twips width) {
    if (assign(m_width, width)) {
        changed();
    }
}

void Control::setHeight(Twips height) {
    if (assign(m_height, height)) {
        changed();
    }
}

void Control::move(Twips left, Twips top, Twips width, Twips height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

bool Control::contains(Twips x, Twips y) const {
    return x >= m_left && y >= m_top && x < m_left + m_width && y < m_top + m_height;
}

void Control::setText(std::string text) {
    if (assign(m_text, std::move(text))) {
        fitToText();
        changed();
    }
}

void Control::setFont(FontSpec font) {
    if (assign(m_font, std::move(font))) {
        fitToText();
        changed();
    }
}

void Control::setFontName(std::string name) {
    FontSpec font = m_font;
    font.name = std::move(name);
    setFont(std::move(font));
}

void Control::setFontSize(double points) {
    FontSpec font = m_font;
    font.size = points;
    setFont(std::move(font));
}

void Control::setBold(bool bold) {
    FontSpec font = m_font;
    font.bold = bold;
    setFont(std::move(font));
}

void Control::setForeColour(Colour colour) {
    if (assign(m_foreColour, colour)) {
        changed();
    }
}

void Control::setBackColour(Colour colour) {
    if (assign(m_backColour, colour)) {
        changed();
    }
}

void Control::setOpaque(bool opaque) {
    if (assign(m_opaque, opaque)) {
        changed();
    }
}

void Control::setAlignment(TextAlignment alignment) {
    if (assign(m_alignment, alignment)) {
        changed();
    }
}

void Control::setWordWrap(bool wordWrap) {
    if (assign(m_wordWrap, wordWrap)) {
        changed();
    }
}

void Control::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    fitToText();
}

TextExtent Control::measureText() const {
    return m_form.desktop().textMeasurer().measureText(m_font, m_text);
}

void Control::fitToText() {
    if (!m_autoSize) {
        return;
    }
    const TextExtent extent = measureText();
    m_width = extent.width;
    m_height = extent.height;
}

void Control::setPicture(std::shared_ptr<const Picture> picture, std::string source) {
    m_picture = std::move(picture);
    m_pictureSource = std::move(source);
    if (m_picture && !m_stretch && m_kind == ControlKind::Image) {
        m_width = m_picture->widthPixels() * kTwipsPerPixel;
        m_height = m_picture->heightPixels() * kTwipsPerPixel;
    }
    changed();
}

void Control::clearPicture() {
    m_picture.reset();
    m_pictureSource.clear();
    changed();
}

void Control::setStretch(bool stretch) {
    if (assign(m_stretch, stretch)) {
        changed();
    }
}

void Control::setBorderColour(Colour colour) {
    if (assign(m_borderColour, colour)) {
        changed();
    }
}

void Control::setBorderWidth(int pixels) {
    if (assign(m_borderWidth, pixels)) {
        changed();
    }
}

void Control::setFilled(bool filled) {
    if (assign(m_filled, filled)) {
        changed();
    }
}

void Control::addItem(std::string item) {
    m_items.push_back(std::move(item));
}

void Control::clearItems() {
    m_items.clear();
    m_listIndex = -1;
}

void Control::setListIndex(int index) {
    m_listIndex = (index >= 0 && index < static_cast<int>(m_items.size())) ? index : -1;
}

void Control::copyPropertiesFrom(const Control& source) {
    m_visible = source.m_visible;
    m_enabled = source.m_enabled;
    m_left = source.m_left;
    m_top = source.m_top;
    m_width = source.m_width;
    m_height = source.m_height;
    m_text = source.m_text;
    m_font = source.m_font;
    m_foreColour = source.m_foreColour;
    m_backColour = source.m_backColour;
    m_opaque = source.m_opaque;
    m_alignment = source.m_alignment;
    m_wordWrap = source.m_wordWrap;
    m_autoSize = source.m_autoSize;
    m_picture = source.m_picture;
    m_pictureSource = source.m_pictureSource;
    m_stretch = source.m_stretch;
    m_borderColour = source.m_borderColour;
    m_borderWidth = source.m_borderWidth;
    m_filled = source.m_filled;
    m_tag = source.m_tag;
    changed();
}

void Control::bringToFront() {
    m_z = m_form.nextControlZ();
    changed();
}

void Control::sendToBack() {
    m_z = m_form.bottomControlZ();
    changed();
}

void Control::setZ(int z) {
    if (assign(m_z, z)) {
        changed();
    }
}

} // namespace arv::ui
