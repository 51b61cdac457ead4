// A control on a form: label, image, shape, picture box, list box and the rest. One class
// with the properties all of them share, so forms can build control arrays at run time and
// the scene dump can describe any of them the same way.
#include "platform/ui/control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/control_component.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/text_layout.h"

namespace arv::ui {

// Name used for the kind in the scene dump; a value outside the enumeration falls back to "label".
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

// Dump name of the figure; a value outside the enumeration falls back to "rectangle".
const char* shapeTypeName(ShapeType type) {
    switch (type) {
    case ShapeType::Rectangle:
        return "rectangle";
    case ShapeType::Oval:
        return "oval";
    case ShapeType::Circle:
        return "circle";
    }
    return "rectangle";
}

// Dump name of the mode; a value outside the enumeration falls back to "copy".
const char* drawModeName(DrawMode mode) {
    switch (mode) {
    case DrawMode::Copy:
        return "copy";
    case DrawMode::Or:
        return "or";
    case DrawMode::Xor:
        return "xor";
    }
    return "copy";
}

// Starts with 8-point MS Sans Serif as both the asked and the drawn font, and takes the form's
// next z, as bringToFront does.
Control::Control(Form& form, std::string name, std::optional<int> index, ControlKind kind)
    : m_form(form), m_name(std::move(name)), m_index(index),
      m_kind(kind), m_askedFont{"MS Sans Serif", 8.0, false}, m_font(m_askedFont),
      m_z(form.nextControlZ()) {}

// Any visible change asks the whole form to be redrawn.
void Control::changed() {
    m_form.invalidate();
}

// Stores the value only when it differs and reports whether it did, so the setters do no refit and
// no redraw for a value already held.
template <typename T> static bool assign(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

void Control::setVisible(bool visible) {
    // The component hears only a real change, after the form has been invalidated.
    if (assign(m_visible, visible)) {
        changed();
        if (m_component) {
            m_component->visibilityChanged();
        }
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
        // A wrapped text breaks at the width and a shrunk font depends on it, so the text is
        // fitted again; a self-sizing label may then change its height.
        if (m_wordWrap || m_fontFit == FontFit::ShrinkToFit) {
            fitToText();
        }
        changed();
    }
}

void Control::setHeight(Twips height) {
    if (assign(m_height, height)) {
        // Height matters only to the shrinking font; wrapping does not depend on it.
        if (m_fontFit == FontFit::ShrinkToFit) {
            fitToText();
        }
        changed();
    }
}

void Control::move(Twips left, Twips top, Twips width, Twips height) {
    // Each part goes through its own setter, so refitting and redrawing happen once per part that
    // changed.
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

bool Control::contains(Twips x, Twips y) const {
    // Half-open: the left and top edges are inside, the right and bottom edges outside; a zero
    // width or height contains no point.
    return x >= m_left && y >= m_top && x < m_left + m_width && y < m_top + m_height;
}

void Control::setText(std::string text) {
    if (assign(m_text, std::move(text))) {
        // The caret goes to the end of the new text, counted in bytes.
        m_caret = static_cast<int>(m_text.size());
        fitToText();
        changed();
    }
}

void Control::setFont(FontSpec font) {
    if (assign(m_askedFont, std::move(font))) {
        fitToText();
        changed();
    }
}

void Control::setFontName(std::string name) {
    // These three change one part of the asked font, not the drawn one, so a shrunk font is fitted
    // again from the asked size.
    FontSpec font = m_askedFont;
    font.name = std::move(name);
    setFont(std::move(font));
}

void Control::setFontSize(double points) {
    FontSpec font = m_askedFont;
    font.size = points;
    setFont(std::move(font));
}

void Control::setBold(bool bold) {
    FontSpec font = m_askedFont;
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
        fitToText();
        changed();
    }
}

void Control::setAutoSize(bool autoSize) {
    // Not compared first: setting the same value again still refits and redraws.
    m_autoSize = autoSize;
    fitToText();
    changed();
}

void Control::setFontFit(FontFit fit) {
    if (assign(m_fontFit, fit)) {
        fitToText();
        changed();
    }
}

Twips Control::wrapWidth() const {
    // Zero means the lines are not broken at any width.
    return m_wordWrap ? m_width : 0;
}

// A button's caption marks its access key with "&" ("&Next"), which is not shown; "&&" shows one
// "&". Other texts show every "&": a game may well be called "Tom & Jerry".
std::string Control::shownText() const {
    if (m_kind != ControlKind::Button && m_kind != ControlKind::CheckBox) {
        return m_text;
    }
    std::string shown;
    shown.reserve(m_text.size());
    for (std::size_t at = 0; at < m_text.size(); ++at) {
        // "&Next" shows "Next" and "A&&B" shows "A&B"; a lone "&" at the very end is kept, having
        // no character after it to stand for.
        if (m_text[at] == '&' && at + 1 < m_text.size()) {
            ++at;
        }
        shown += m_text[at];
    }
    return shown;
}

const std::vector<std::string>& Control::lines() const {
    // Laid out once and kept until fitToText or copyPropertiesFrom drops the cache.
    if (!m_lines) {
        m_lines = layOutLines(m_form.desktop().textMeasurer(), m_font, shownText(), wrapWidth());
    }
    return *m_lines;
}

TextExtent Control::measureText() const {
    return measureLines(m_form.desktop().textMeasurer(), m_font, lines());
}

bool Control::fitsWithin(const FontSpec& font) const {
    TextMeasurer& measurer = m_form.desktop().textMeasurer();
    // Lays the text out again in the candidate font, leaving the cached lines of the current font
    // untouched.
    const TextExtent extent =
        measureLines(measurer, font, layOutLines(measurer, font, shownText(), wrapWidth()));
    // Fits when both width and height are within the control's, equal sizes included.
    return extent.width <= m_width && extent.height <= m_height;
}

// Whole points are tried from the largest down by halving the range; a text that does not
// fit even at one point gets one point.
FontSpec Control::fittingFont() const {
    FontSpec font = m_askedFont;
    // Empty text, a size of one point or less, or a text that already fits keeps the asked font
    // unchanged, a fractional size included.
    if (m_text.empty() || font.size <= 1 || fitsWithin(font)) {
        return font;
    }
    int fitting = 1;
    int low = 2;
    // A size from a skin may be beyond any int; no text needs more points than an int holds.
    constexpr double kLargestTried = std::numeric_limits<int>::max();
    const double largest = font.size < kLargestTried ? font.size : kLargestTried;
    // Sizes from 2 up to just below the asked size are searched: asked 12.5 gives 2 to 12, asked
    // 12 gives 2 to 11; the asked size itself was tried above.
    int high = static_cast<int>(std::ceil(largest)) - 1;
    while (low <= high) {
        // Written this way so low plus high cannot overflow near the int maximum.
        const int middle = low + (high - low) / 2;
        font.size = middle;
        // The halving relies on a text that fits at one size also fitting at every smaller size.
        if (fitsWithin(font)) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.size = fitting;
    return font;
}

void Control::fitToText() {
    // The drawn font is worked out from the asked one every time, so shrinking never builds on an
    // earlier shrink.
    m_font = m_fontFit == FontFit::ShrinkToFit ? fittingFont() : m_askedFont;
    m_lines.reset();
    // Without self-sizing only the font and the line cache change.
    if (!m_autoSize) {
        return;
    }
    // With word wrap the width stays and only the height follows the wrapped text.
    if (!m_wordWrap) {
        // Written directly, not through setWidth, so setWidth does not call back into this
        // fitting; the caller redraws.
        m_width = measureText().width;
        // The cache is dropped before the height is measured, so the height comes from lines laid
        // out anew.
        m_lines.reset();
    }
    m_height = measureText().height;
}

void Control::setPicture(std::shared_ptr<const Picture> picture, std::string source) {
    m_picture = std::move(picture);
    m_pictureSource = std::move(source);
    // Only an unstretched image takes its picture's size, converted to twips; a picture box, a
    // stretched image or a null picture keeps the rectangle it has.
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

void Control::setShapeType(ShapeType type) {
    if (assign(m_shapeType, type)) {
        changed();
    }
}

void Control::setDrawMode(DrawMode mode) {
    if (assign(m_drawMode, mode)) {
        changed();
    }
}

void Control::addItem(std::string item) {
    // Adding an item requests no redraw.
    m_items.push_back(std::move(item));
}

void Control::clearItems() {
    m_items.clear();
    // A cleared list has nothing selected.
    m_listIndex = -1;
}

void Control::setListIndex(int index) {
    // Any index outside the items, such as 5 with three items, selects nothing.
    m_listIndex = (index >= 0 && index < static_cast<int>(m_items.size())) ? index : -1;
}

void Control::setCaret(int position) {
    // Clamped to 0 through the text length, so Left at 0 or Right at the end changes nothing and
    // does not redraw.
    if (assign(m_caret, std::clamp(position, 0, static_cast<int>(m_text.size())))) {
        changed();
    }
}

bool Control::takesFocus() const {
    return m_visible && m_enabled &&
           (m_kind == ControlKind::TextBox || m_kind == ControlKind::Button);
}

void Control::copyPropertiesFrom(const Control& source) {
    // Fields are written directly, without setters, so nothing is refitted: the drawn font is
    // copied as it is and only the line cache is dropped. Items, list index, caret and the default
    // and cancel flags are not copied.
    m_visible = source.m_visible;
    m_enabled = source.m_enabled;
    m_left = source.m_left;
    m_top = source.m_top;
    m_width = source.m_width;
    m_height = source.m_height;
    m_text = source.m_text;
    m_askedFont = source.m_askedFont;
    m_font = source.m_font;
    m_foreColour = source.m_foreColour;
    m_backColour = source.m_backColour;
    m_opaque = source.m_opaque;
    m_alignment = source.m_alignment;
    m_wordWrap = source.m_wordWrap;
    m_autoSize = source.m_autoSize;
    m_fontFit = source.m_fontFit;
    m_lines.reset();
    m_picture = source.m_picture;
    m_pictureSource = source.m_pictureSource;
    m_stretch = source.m_stretch;
    m_borderColour = source.m_borderColour;
    m_borderWidth = source.m_borderWidth;
    m_filled = source.m_filled;
    m_shapeType = source.m_shapeType;
    m_drawMode = source.m_drawMode;
    m_tag = source.m_tag;
    changed();
}

void Control::bringToFront() {
    // Takes the form's next z, as a newly made control does.
    m_z = m_form.nextControlZ();
    changed();
}

void Control::sendToBack() {
    // Takes the z the form gives for its bottom.
    m_z = m_form.bottomControlZ();
    changed();
}

void Control::setZ(int z) {
    if (assign(m_z, z)) {
        changed();
    }
}

} // namespace arv::ui
