// Letters, digits and function keys map by range; everything else by table.
#include "platform/sdl/sdl_key_map.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ui/keys.h"

namespace arv::sdl {

namespace {

// virtualKeyFor searches this table in order. Left and right Shift, Ctrl and Alt share one code
// each, keypad Enter maps like Return, and keypad digits are offsets from kNumpad0.
constexpr std::array<std::pair<SDL_Keycode, int>, 56> kKeyTable{{
    {SDLK_BACKSPACE, ui::vk::kBack},
    {SDLK_TAB, ui::vk::kTab},
    {SDLK_RETURN, ui::vk::kReturn},
    {SDLK_KP_ENTER, ui::vk::kReturn},
    {SDLK_LSHIFT, ui::vk::kShift},
    {SDLK_RSHIFT, ui::vk::kShift},
    {SDLK_LCTRL, ui::vk::kControl},
    {SDLK_RCTRL, ui::vk::kControl},
    {SDLK_LALT, ui::vk::kMenu},
    {SDLK_RALT, ui::vk::kMenu},
    {SDLK_PAUSE, ui::vk::kPause},
    {SDLK_CAPSLOCK, ui::vk::kCapital},
    {SDLK_ESCAPE, ui::vk::kEscape},
    {SDLK_SPACE, ui::vk::kSpace},
    {SDLK_PAGEUP, ui::vk::kPrior},
    {SDLK_PAGEDOWN, ui::vk::kNext},
    {SDLK_END, ui::vk::kEnd},
    {SDLK_HOME, ui::vk::kHome},
    {SDLK_LEFT, ui::vk::kLeft},
    {SDLK_UP, ui::vk::kUp},
    {SDLK_RIGHT, ui::vk::kRight},
    {SDLK_DOWN, ui::vk::kDown},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, ui::vk::kInsert},
    {SDLK_DELETE, ui::vk::kDelete},
    {SDLK_LGUI, 91},
    {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93},
    {SDLK_KP_0, ui::vk::kNumpad0},
    {SDLK_KP_1, ui::vk::kNumpad0 + 1},
    {SDLK_KP_2, ui::vk::kNumpad0 + 2},
    {SDLK_KP_3, ui::vk::kNumpad0 + 3},
    {SDLK_KP_4, ui::vk::kNumpad0 + 4},
    {SDLK_KP_5, ui::vk::kNumpad0 + 5},
    {SDLK_KP_6, ui::vk::kNumpad0 + 6},
    {SDLK_KP_7, ui::vk::kNumpad0 + 7},
    {SDLK_KP_8, ui::vk::kNumpad0 + 8},
    {SDLK_KP_9, ui::vk::kNumpad0 + 9},
    {SDLK_KP_MULTIPLY, ui::vk::kMultiply},
    {SDLK_KP_PLUS, ui::vk::kAdd},
    {SDLK_KP_MINUS, ui::vk::kSubtract},
    {SDLK_KP_PERIOD, ui::vk::kDecimal},
    {SDLK_KP_DIVIDE, ui::vk::kDivide},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, ui::vk::kOemSemicolon},
    {SDLK_EQUALS, ui::vk::kOemPlus},
    {SDLK_COMMA, ui::vk::kOemComma},
    {SDLK_MINUS, ui::vk::kOemMinus},
    {SDLK_PERIOD, ui::vk::kOemPeriod},
    {SDLK_SLASH, ui::vk::kOemSlash},
    {SDLK_BACKQUOTE, ui::vk::kOemTilde},
    {SDLK_LEFTBRACKET, ui::vk::kOemOpenBracket},
    {SDLK_BACKSLASH, ui::vk::kOemBackslash},
    {SDLK_RIGHTBRACKET, ui::vk::kOemCloseBracket},
    {SDLK_QUOTE, ui::vk::kOemQuote},
}};

} // namespace

// The range checks rely on SDL's codes being contiguous for a..z and 0..9, so SDLK_c gives kA + 2
// and SDLK_7 gives k0 + 7.
int virtualKeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return ui::vk::kA + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return ui::vk::k0 + (key - SDLK_0);
    }
    // F1..F12 and F13..F24 are two runs of SDL codes but one run of desktop codes.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return ui::vk::kF1 + (key - SDLK_F1);
    }
    if (key >= SDLK_F13 && key <= SDLK_F24) {
        // F13 becomes kF1 + 12, the code just after F12, so the desktop sees one run from F1 to
        // F24.
        return ui::vk::kF1 + 12 + (key - SDLK_F13);
    }
    const auto found = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                    [key](const auto& entry) { return entry.first == key; });
    // Keys in neither the ranges nor the table give 0, which SdlInput::key then ignores.
    return found == kKeyTable.end() ? 0 : found->second;
}

// SDL's KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover both left and right keys, so either side
// sets the bit.
int modifierMaskFor(Uint16 modifiers) {
    int mask = 0;
    if (modifiers & KMOD_SHIFT) {
        mask |= ui::kShiftMask;
    }
    if (modifiers & KMOD_CTRL) {
        mask |= ui::kCtrlMask;
    }
    if (modifiers & KMOD_ALT) {
        mask |= ui::kAltMask;
    }
    return mask;
}

// Pressing Shift while SDL's state does not yet show it still reports the Shift bit; releasing it
// reports no Shift bit even if the state still holds it.
int eventModifierMask(int virtualKey, Uint16 modifiers, bool pressed) {
    int own = 0;
    if (virtualKey == ui::vk::kShift) {
        own = ui::kShiftMask;
    } else if (virtualKey == ui::vk::kControl) {
        own = ui::kCtrlMask;
    } else if (virtualKey == ui::vk::kMenu) {
        own = ui::kAltMask;
    }
    const int mask = modifierMaskFor(modifiers);
    // For any key that is not a modifier, own is 0, so the mask is SDL's state unchanged.
    return pressed ? (mask | own) : (mask & ~own);
}

} // namespace arv::sdl
