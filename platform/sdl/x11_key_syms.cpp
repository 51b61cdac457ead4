// Letters, digits and function keys map by range; everything else by table.
#include "platform/sdl/x11_key_syms.h"

#include <array>

#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/ui/keys.h"

namespace arv::sdl {

namespace {

struct KeySyms {
    int keyCode;
    KeySym main;
    KeySym other;
};

constexpr std::array<KeySyms, 46> kKeySymTable{{
    {ui::vk::kBack, XK_BackSpace, NoSymbol},
    {ui::vk::kTab, XK_Tab, NoSymbol},
    {ui::vk::kReturn, XK_Return, XK_KP_Enter},
    {ui::vk::kShift, XK_Shift_L, XK_Shift_R},
    {ui::vk::kControl, XK_Control_L, XK_Control_R},
    {ui::vk::kMenu, XK_Alt_L, XK_Alt_R},
    {ui::vk::kPause, XK_Pause, NoSymbol},
    {ui::vk::kCapital, XK_Caps_Lock, NoSymbol},
    {ui::vk::kEscape, XK_Escape, NoSymbol},
    {ui::vk::kSpace, XK_space, NoSymbol},
    {ui::vk::kPrior, XK_Prior, NoSymbol},
    {ui::vk::kNext, XK_Next, NoSymbol},
    {ui::vk::kEnd, XK_End, NoSymbol},
    {ui::vk::kHome, XK_Home, NoSymbol},
    {ui::vk::kLeft, XK_Left, NoSymbol},
    {ui::vk::kUp, XK_Up, NoSymbol},
    {ui::vk::kRight, XK_Right, NoSymbol},
    {ui::vk::kDown, XK_Down, NoSymbol},
    {ui::vk::kInsert, XK_Insert, NoSymbol},
    {ui::vk::kDelete, XK_Delete, NoSymbol},
    {ui::vk::kMultiply, XK_KP_Multiply, NoSymbol},
    {ui::vk::kAdd, XK_KP_Add, NoSymbol},
    {ui::vk::kSubtract, XK_KP_Subtract, NoSymbol},
    {ui::vk::kDecimal, XK_KP_Decimal, NoSymbol},
    {ui::vk::kDivide, XK_KP_Divide, NoSymbol},
    {ui::vk::kOemSemicolon, XK_semicolon, NoSymbol},
    {ui::vk::kOemPlus, XK_equal, NoSymbol},
    {ui::vk::kOemComma, XK_comma, NoSymbol},
    {ui::vk::kOemMinus, XK_minus, NoSymbol},
    {ui::vk::kOemPeriod, XK_period, NoSymbol},
    {ui::vk::kOemSlash, XK_slash, NoSymbol},
    {ui::vk::kOemTilde, XK_grave, NoSymbol},
    {ui::vk::kOemOpenBracket, XK_bracketleft, NoSymbol},
    {ui::vk::kOemBackslash, XK_backslash, NoSymbol},
    {ui::vk::kOemCloseBracket, XK_bracketright, NoSymbol},
    {ui::vk::kOemQuote, XK_apostrophe, NoSymbol},
    {ui::vk::kNumpad0, XK_KP_0, XK_KP_Insert},
    {ui::vk::kNumpad0 + 1, XK_KP_1, XK_KP_End},
    {ui::vk::kNumpad0 + 2, XK_KP_2, XK_KP_Down},
    {ui::vk::kNumpad0 + 3, XK_KP_3, XK_KP_Next},
    {ui::vk::kNumpad0 + 4, XK_KP_4, XK_KP_Left},
    {ui::vk::kNumpad0 + 5, XK_KP_5, XK_KP_Begin},
    {ui::vk::kNumpad0 + 6, XK_KP_6, XK_KP_Right},
    {ui::vk::kNumpad0 + 7, XK_KP_7, XK_KP_Home},
    {ui::vk::kNumpad0 + 8, XK_KP_8, XK_KP_Up},
    {ui::vk::kNumpad0 + 9, XK_KP_9, XK_KP_Prior},
}};

constexpr int kFunctionKeys = 24;

} // namespace

std::vector<unsigned long> keySymsFor(int keyCode) {
    if (keyCode >= ui::vk::kA && keyCode <= ui::vk::kA + 25) {
        return {XK_a + static_cast<KeySym>(keyCode - ui::vk::kA)};
    }
    if (keyCode >= ui::vk::k0 && keyCode <= ui::vk::k0 + 9) {
        return {XK_0 + static_cast<KeySym>(keyCode - ui::vk::k0)};
    }
    if (keyCode >= ui::vk::kF1 && keyCode < ui::vk::kF1 + kFunctionKeys) {
        return {XK_F1 + static_cast<KeySym>(keyCode - ui::vk::kF1)};
    }
    for (const KeySyms& entry : kKeySymTable) {
        if (entry.keyCode == keyCode) {
            if (entry.other == NoSymbol) {
                return {entry.main};
            }
            return {entry.main, entry.other};
        }
    }
    return {};
}

} // namespace arv::sdl
