// The characters keys type on a US keyboard, both ways: what a key press puts into a text
// box, and which key press types a given character (scripts type text as key presses).
#include "platform/ui/key_text.h"

#include "platform/ui/keys.h"

namespace arv::ui {

namespace {

struct KeyCharacters {
    int keyCode;
    char plain;
    char shifted;
};

// Keys other than letters, whose shifted character is not simply the upper case.
constexpr KeyCharacters kKeys[] = {
    {vk::kSpace, ' ', ' '},           {vk::k0, '0', ')'},
    {vk::k0 + 1, '1', '!'},           {vk::k0 + 2, '2', '@'},
    {vk::k0 + 3, '3', '#'},           {vk::k0 + 4, '4', '$'},
    {vk::k0 + 5, '5', '%'},           {vk::k0 + 6, '6', '^'},
    {vk::k0 + 7, '7', '&'},           {vk::k0 + 8, '8', '*'},
    {vk::k0 + 9, '9', '('},           {vk::kOemSemicolon, ';', ':'},
    {vk::kOemPlus, '=', '+'},         {vk::kOemComma, ',', '<'},
    {vk::kOemMinus, '-', '_'},        {vk::kOemPeriod, '.', '>'},
    {vk::kOemSlash, '/', '?'},        {vk::kOemTilde, '`', '~'},
    {vk::kOemOpenBracket, '[', '{'},  {vk::kOemBackslash, '\\', '|'},
    {vk::kOemCloseBracket, ']', '}'}, {vk::kOemQuote, '\'', '"'},
};

// The number pad types the same with or without Shift.
std::optional<char> numpadCharacter(int keyCode) {
    if (keyCode >= vk::kNumpad0 && keyCode <= vk::kNumpad0 + 9) {
        return static_cast<char>('0' + (keyCode - vk::kNumpad0));
    }
    switch (keyCode) {
    case vk::kMultiply:
        return '*';
    case vk::kAdd:
        return '+';
    case vk::kSubtract:
        return '-';
    case vk::kDecimal:
        return '.';
    case vk::kDivide:
        return '/';
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<char> characterFor(int keyCode, int shiftMask) {
    if ((shiftMask & (kCtrlMask | kAltMask)) != 0) {
        return std::nullopt;
    }
    const bool shift = (shiftMask & kShiftMask) != 0;
    if (keyCode >= vk::kA && keyCode <= vk::kA + 25) {
        return static_cast<char>((shift ? 'A' : 'a') + (keyCode - vk::kA));
    }
    for (const KeyCharacters& key : kKeys) {
        if (key.keyCode == keyCode) {
            return shift ? key.shifted : key.plain;
        }
    }
    return numpadCharacter(keyCode);
}

std::optional<KeyStroke> keyStrokeFor(char character) {
    if (character >= 'a' && character <= 'z') {
        return KeyStroke{vk::kA + (character - 'a'), false};
    }
    if (character >= 'A' && character <= 'Z') {
        return KeyStroke{vk::kA + (character - 'A'), true};
    }
    for (const KeyCharacters& key : kKeys) {
        if (key.plain == character) {
            return KeyStroke{key.keyCode, false};
        }
        if (key.shifted == character) {
            return KeyStroke{key.keyCode, true};
        }
    }
    return std::nullopt;
}

} // namespace arv::ui
