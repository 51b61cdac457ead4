// Desktop virtual-key codes, modifier masks and mouse buttons, as the key bindings and
// settings files store them.
#pragma once

namespace arv::ui {

namespace vk {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18; // Alt
inline constexpr int kPause = 19;
inline constexpr int kCapital = 20;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPrior = 33; // Page Up
inline constexpr int kNext = 34;  // Page Down
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int k0 = 48;       // '0'..'9' are 48..57
inline constexpr int kA = 65;       // 'A'..'Z' are 65..90
inline constexpr int kNumpad0 = 96; // numpad 0..9 are 96..105
inline constexpr int kMultiply = 106;
inline constexpr int kAdd = 107;
inline constexpr int kSubtract = 109;
inline constexpr int kDecimal = 110;
inline constexpr int kDivide = 111;
inline constexpr int kF1 = 112; // F1..F24 are 112..135
inline constexpr int kOemSemicolon = 186;
inline constexpr int kOemPlus = 187;
inline constexpr int kOemComma = 188;
inline constexpr int kOemMinus = 189;
inline constexpr int kOemPeriod = 190;
inline constexpr int kOemSlash = 191;
inline constexpr int kOemTilde = 192;
inline constexpr int kOemOpenBracket = 219;
inline constexpr int kOemBackslash = 220;
inline constexpr int kOemCloseBracket = 221;
inline constexpr int kOemQuote = 222;
} // namespace vk

// The modifier mask of key and mouse events.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

} // namespace arv::ui
