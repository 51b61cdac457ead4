// What the player can ask of the browser. Keys, the joystick and the mouse are bound to these,
// so each input only says which command it gives.
#pragma once

namespace arv::frontend {

enum class BrowserCommand {
    None,
    Shift,
    Info,
    Menu,
    Search,
    Exit,
    RowUp,
    RowDown,
    DirectoryOn,
    DirectoryBack,
    PageOn,
    PageBack,
    Select,
    Favourite,
    // What some commands become while the shift key is held; the joystick binds them too.
    Random,
    Mute,
    Screensaver,
    VolumeUp,
    VolumeDown,
};

} // namespace arv::frontend
