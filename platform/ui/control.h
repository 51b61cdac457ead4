// A control on a form: label, image, shape, picture box, list box and the rest. One class
// with the properties all of them share, so forms can build control arrays at run time and
// the scene dump can describe any of them the same way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphics.h"
#include "platform/ui/keys.h"

namespace arv::ui {

class ControlComponent;
class Form;

enum class ControlKind {
    Label,
    Image,
    Shape,
    PictureBox,
    ListBox,
    TextBox,
    Button,
    CheckBox,
    Video,
    Viewer3d,
};

const char* controlKindName(ControlKind kind);

enum class TextAlignment { Left, Right, Centre };

// The figure a shape draws in its rectangle; a circle is centred, as wide as the shorter side.
enum class ShapeType { Rectangle, Oval, Circle };
// How a shape's pixels meet the screen under them: copied, or combined bit by bit.
enum class DrawMode { Copy, Or, Xor };

const char* shapeTypeName(ShapeType type);
const char* drawModeName(DrawMode mode);

// Whether a label keeps the font size it was given or shrinks it until its text fits the label.
enum class FontFit { Fixed, ShrinkToFit };

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    int shiftMask = 0;
    Twips x = 0; // relative to the control
    Twips y = 0;
};

class Control final {
public:
    Control(Form& form, std::string name, std::optional<int> index, ControlKind kind);

    Form& form() const { return m_form; }
    const std::string& name() const { return m_name; }
    std::optional<int> index() const { return m_index; }
    ControlKind kind() const { return m_kind; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    Twips left() const { return m_left; }
    Twips top() const { return m_top; }
    Twips width() const { return m_width; }
    Twips height() const { return m_height; }
    void setLeft(Twips left);
    void setTop(Twips top);
    void setWidth(Twips width);
    void setHeight(Twips height);
    void move(Twips left, Twips top, Twips width, Twips height);
    bool contains(Twips x, Twips y) const;

    // Caption of a label or button, text of a text box.
    const std::string& text() const { return m_text; }
    void setText(std::string text);
    // The font the text is drawn in: the one given, or smaller when it is shrunk to fit.
    const FontSpec& font() const { return m_font; }
    void setFont(FontSpec font);
    void setFontName(std::string name);
    void setFontSize(double points);
    void setBold(bool bold);
    Colour foreColour() const { return m_foreColour; }
    void setForeColour(Colour colour);
    Colour backColour() const { return m_backColour; }
    void setBackColour(Colour colour);
    // A transparent back style draws no background (labels over artwork).
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap);
    // A self-sizing label takes the size of its text whenever text or font change; with word
    // wrap it keeps its width and takes the height of the wrapped text.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    // With ShrinkToFit the font, from the size given down in whole points, is the largest at
    // which the (wrapped) text fits the control, refitted whenever text, font or size change.
    FontFit fontFit() const { return m_fontFit; }
    void setFontFit(FontFit fit);
    // The lines drawn: the text as shown broken at its line breaks and, with word wrap, at the
    // width.
    const std::vector<std::string>& lines() const;
    // The size of those lines in the control's font.
    TextExtent measureText() const;

    // Picture of an image or picture box; `source` is the file it came from, as built.
    const std::shared_ptr<const Picture>& picture() const { return m_picture; }
    const std::string& pictureSource() const { return m_pictureSource; }
    void setPicture(std::shared_ptr<const Picture> picture, std::string source);
    void clearPicture();
    // Off: an image takes its picture's natural size; on: the picture fills the control.
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // Shapes: outline and fill.
    Colour borderColour() const { return m_borderColour; }
    void setBorderColour(Colour colour);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    bool filled() const { return m_filled; }
    void setFilled(bool filled);
    ShapeType shapeType() const { return m_shapeType; }
    void setShapeType(ShapeType type);
    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode mode);

    // List boxes: entries and the selected one (-1 for none).
    const std::vector<std::string>& items() const { return m_items; }
    void addItem(std::string item);
    void clearItems();
    int listIndex() const { return m_listIndex; }
    void setListIndex(int index);

    // Text boxes: where typing goes, 0 before the first character; a new text puts it at the
    // end.
    int caret() const { return m_caret; }
    void setCaret(int position);
    // Buttons: the form's default button answers Enter and its cancel button Escape, wherever
    // the focus is.
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault) { m_default = isDefault; }
    bool isCancel() const { return m_cancel; }
    void setCancel(bool isCancel) { m_cancel = isCancel; }
    // Text boxes and buttons can hold the focus, while visible and enabled.
    bool takesFocus() const;

    // Free text the layout code may read (the scaling tag).
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }

    // Order among the form's controls; larger is nearer the front.
    int z() const { return m_z; }
    void bringToFront();
    void sendToBack();
    void setZ(int z);

    // Everything but name, index, z, handlers and component: how a control array grows.
    void copyPropertiesFrom(const Control& source);

    // The outside component drawn in this control (a viewer), or null; it hears visibility
    // changes and writes its own members in the scene dump. Components attach themselves.
    ControlComponent* component() const { return m_component; }
    void attachComponent(ControlComponent* component) { m_component = component; }

    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

private:
    void changed();
    // Text, font, size or wrapping changed: the lines are laid out anew and the self-sizing
    // and the shrinking font follow.
    void fitToText();
    Twips wrapWidth() const;
    bool fitsWithin(const FontSpec& font) const;
    FontSpec fittingFont() const;
    std::string shownText() const;

    Form& m_form;
    std::string m_name;
    std::optional<int> m_index;
    ControlKind m_kind;
    bool m_visible = true;
    bool m_enabled = true;
    Twips m_left = 0;
    Twips m_top = 0;
    Twips m_width = 0;
    Twips m_height = 0;
    std::string m_text;
    FontSpec m_askedFont;
    FontSpec m_font;
    Colour m_foreColour = 0;
    Colour m_backColour = rgb(255, 255, 255);
    bool m_opaque = false;
    TextAlignment m_alignment = TextAlignment::Left;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    FontFit m_fontFit = FontFit::Fixed;
    mutable std::optional<std::vector<std::string>> m_lines;
    std::shared_ptr<const Picture> m_picture;
    std::string m_pictureSource;
    bool m_stretch = false;
    Colour m_borderColour = 0;
    int m_borderWidth = 1;
    bool m_filled = false;
    ShapeType m_shapeType = ShapeType::Rectangle;
    DrawMode m_drawMode = DrawMode::Copy;
    std::vector<std::string> m_items;
    int m_listIndex = -1;
    int m_caret = 0;
    bool m_default = false;
    bool m_cancel = false;
    std::string m_tag;
    int m_z = 0;
    ControlComponent* m_component = nullptr;
};

} // namespace arv::ui
