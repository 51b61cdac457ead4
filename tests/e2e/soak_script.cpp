// Scripts of random input for the front end's soak run. The writer keeps a small model of
// where the input goes (the menu's selection, the option screens' values) so that each stretch
// leaves the way it came in.
#include "tests/e2e/soak_script.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace arv::test {

namespace {

// The default bindings.
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kNextPage = 39;
constexpr int kPrevPage = 37;
constexpr int kConfig = 9;
constexpr int kNextPath = 88;
constexpr int kPrevPath = 90;
constexpr int kSelect = 17;
constexpr int kExit = 27;
constexpr int kSearch = 18;
constexpr int kInfo = 32;
constexpr int kShift = 67;
// Bound to nothing: closes the information panel when it is open, does nothing otherwise.
constexpr int kUnbound = 65;
// The information panel ignores keys this long after it opens.
constexpr int kInfoDeafMs = 400;
// A browser built anew is handed the focus this long after the teardown; a menu opened
// before that would lose the focus to it and close.
constexpr int kHandOverMs = 2100;

// The redefine-keys screen asks for the keys in this order; pressing the defaults keeps them.
constexpr std::array kRedefineOrder{kUp,       kDown,   kNextPage, kPrevPage, kConfig, kNextPath,
                                    kPrevPath, kSelect, kExit,     kSearch,   kInfo,   kShift};

// Items of the settings menu.
constexpr int kFontSizeItem = 1;
constexpr int kGenerateItem = 2;
constexpr int kRescanItem = 3;
constexpr int kRedefineItem = 4;
constexpr int kScreensaverItem = 5;
constexpr int kSkinsItem = 6;
constexpr int kExitItem = 7;
constexpr int kMenuItems = 7;

class Writer {
public:
    explicit Writer(const SoakPlan& plan) : m_plan(plan), m_random(plan.seed) {}

    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    template <typename Container> auto oneOf(const Container& choices) {
        return choices[static_cast<std::size_t>(pick(0, static_cast<int>(choices.size()) - 1))];
    }

    void wait(int milliseconds) {
        if (milliseconds > 0) {
            m_script.text += "wait " + std::to_string(milliseconds) + "\n";
        }
    }
    void input(const std::string& line) {
        m_script.text += line + "\n";
        ++m_script.inputs;
    }
    void keyDown(int code, std::string_view flags = "") {
        input("key down " + std::to_string(code) + (flags.empty() ? "" : " ") + std::string(flags));
    }
    void keyUp(int code) { input("key up " + std::to_string(code)); }
    void press(int code, std::string_view flags = "", int heldMs = 0) {
        keyDown(code, flags);
        wait(heldMs);
        keyUp(code);
    }
    // A pixel of the screen, as "X Y".
    std::string position() {
        return std::to_string(pick(0, m_plan.screenWidth - 1)) + " " +
               std::to_string(pick(0, m_plan.screenHeight - 1));
    }
    // A pixel of the screen as a mouse target, "@X,Y".
    std::string point() {
        std::string text = "@" + position();
        text[text.find(' ')] = ',';
        return text;
    }

    std::size_t inputs() const { return m_script.inputs; }
    SoakScript finished() { return std::move(m_script); }

    // The model of the option screens' values, kept within bounds the run can live with.
    int fontSize = 0;
    int screensaverDelay = -1;

private:
    const SoakPlan& m_plan;
    std::mt19937 m_random;
    SoakScript m_script;
};

// Closes the information panel if a key opened it, and lets the browser settle.
void backToBrowser(Writer& w) {
    w.wait(kInfoDeafMs);
    w.press(kUnbound);
    w.wait(w.pick(0, 100));
}

int randomBrowserKey(Writer& w) {
    constexpr std::array kUsual{kUp,       kDown, kNextPage, kPrevPage, kNextPath,
                                kPrevPath, kInfo, kSelect,   53,        kShift};
    if (w.chance(70)) {
        return w.oneOf(kUsual);
    }
    int code = kExit;
    while (code == kExit || code == kConfig || code == kSearch) {
        code = w.pick(1, 255);
    }
    return code;
}

// Keys in the browser: short presses, held keys that repeat, page keys with a modifier (the
// flyer and cabinet pages), and the second functions while the shift key is held.
void browse(Writer& w) {
    constexpr std::array<std::string_view, 3> kModifiers{"shift", "ctrl", "alt"};
    constexpr std::array kShifted{kUp, kDown, kNextPath, kPrevPath, kNextPage, kPrevPage, kSearch};
    for (int count = w.pick(1, 6); count > 0; --count) {
        if (w.chance(15)) {
            w.keyDown(kShift);
            w.press(w.oneOf(kShifted), "", w.pick(0, 300));
            w.keyUp(kShift);
            continue;
        }
        const int code = randomBrowserKey(w);
        const bool pageKey = code == kNextPage || code == kPrevPage;
        const std::string_view flags = pageKey && w.chance(20) ? w.oneOf(kModifiers) : "";
        w.press(code, flags, w.chance(30) ? w.pick(100, 1500) : w.pick(0, 50));
        w.wait(w.pick(0, 300));
    }
    backToBrowser(w);
}

void joystick(Writer& w) {
    constexpr std::array kAxis{0, 10000, 32767, 32767, 50000, 65535};
    for (int count = w.pick(1, 4); count > 0; --count) {
        const int mask = w.chance(50) ? 0 : 1 << w.pick(0, 11);
        w.input("joy " + std::to_string(w.oneOf(kAxis)) + " " + std::to_string(w.oneOf(kAxis)) +
                " " + std::to_string(mask));
        w.wait(w.pick(50, 400));
    }
    w.input("joy 32767 32767 0");
    backToBrowser(w);
}

// Clicks, double clicks and drags anywhere on the screen: the list slots, the artwork boxes,
// the path label, the form.
void mouse(Writer& w) {
    constexpr std::array<std::string_view, 3> kButtons{"left", "right", "middle"};
    for (int count = w.pick(1, 5); count > 0; --count) {
        switch (w.pick(0, 3)) {
        case 0:
            w.input("mouse move " + w.position());
            break;
        case 1:
            w.input("mouse click " + std::string(w.oneOf(kButtons)) + " " + w.point());
            break;
        case 2:
            w.input("mouse dblclick left " + w.point());
            break;
        default: {
            const std::string button(w.oneOf(kButtons));
            w.input("mouse down " + button + " " + w.point());
            for (int moves = w.pick(1, 4); moves > 0; --moves) {
                w.wait(w.pick(50, 300));
                w.input("mouse move " + w.position());
            }
            w.input("mouse up " + button + " " + w.point());
        }
        }
        w.wait(w.pick(0, 200));
    }
    backToBrowser(w);
}

class Menu {
public:
    explicit Menu(Writer& w) : m_w(w) {
        m_w.press(kConfig);
        m_w.wait(m_w.pick(100, 300));
    }

    void moveTo(int item) {
        const int downs = (item - m_selected + kMenuItems) % kMenuItems;
        const int code = downs <= kMenuItems / 2 ? kDown : kUp;
        for (int steps = code == kDown ? downs : kMenuItems - downs; steps > 0; --steps) {
            m_w.press(code);
        }
        m_selected = item;
    }
    void choose(int item) {
        moveTo(item);
        m_w.press(kSelect);
        m_w.wait(m_w.pick(100, 300));
    }
    void wander() {
        for (int count = m_w.pick(0, 8); count > 0; --count) {
            const bool down = m_w.chance(50);
            m_w.press(down ? kDown : kUp);
            m_selected = (m_selected + (down ? 0 : kMenuItems - 2)) % kMenuItems + 1;
        }
    }
    // An option screen's exit key shows the menu anew, its first item selected.
    void backFromOptionScreen() {
        m_w.press(kExit);
        m_w.wait(m_w.pick(100, 300));
        shownAnew();
    }
    void shownAnew() { m_selected = 1; }
    void leave() {
        choose(kExitItem);
        backToBrowser(m_w);
    }

private:
    Writer& m_w;
    int m_selected = 1;
};

// Up and down on an option screen, the value kept within [lowest, highest] by steering back.
void changeValue(Writer& w, int& value, int lowest, int highest) {
    for (int count = w.pick(0, 6); count > 0; --count) {
        const bool up = value < highest && (value <= lowest || w.chance(50));
        w.press(up ? kUp : kDown);
        value = up ? value + 1 : std::max(lowest, value - 1);
        w.wait(w.pick(0, 200));
    }
}

void fontSizeScreen(Writer& w, Menu& menu) {
    menu.choose(kFontSizeItem);
    const int before = w.fontSize;
    changeValue(w, w.fontSize, 0, 24);
    if (w.chance(50)) {
        w.press(kSelect); // the browser is built anew
        w.wait(kHandOverMs);
        backToBrowser(w);
        return;
    }
    w.fontSize = before;
    menu.backFromOptionScreen();
    menu.leave();
}

void screensaverScreen(Writer& w, Menu& menu) {
    menu.choose(kScreensaverItem);
    const int before = w.screensaverDelay;
    changeValue(w, w.screensaverDelay, -1, 5);
    if (w.chance(50)) {
        w.press(kSelect); // stores the delay and shows the menu anew
        w.wait(w.pick(100, 300));
        menu.shownAnew();
    } else {
        w.screensaverDelay = before;
        menu.backFromOptionScreen();
    }
    menu.leave();
}

void skinScreen(Writer& w, Menu& menu) {
    menu.choose(kSkinsItem);
    for (int count = w.pick(0, 4); count > 0; --count) {
        w.press(w.chance(50) ? kUp : kDown);
    }
    if (w.chance(50)) {
        w.press(kSelect); // the browser is built anew with the skin shown
        w.wait(kHandOverMs);
        backToBrowser(w);
        return;
    }
    menu.backFromOptionScreen();
    menu.leave();
}

void generateScreen(Writer& w, Menu& menu) {
    menu.choose(kGenerateItem);
    if (w.chance(40)) {
        w.press(kSelect); // the list generator runs, then the rescan
        w.wait(w.pick(500, 1500));
        backToBrowser(w);
        return;
    }
    menu.backFromOptionScreen();
    menu.leave();
}

void redefineKeys(Writer& w, Menu& menu) {
    menu.choose(kRedefineItem);
    for (const int code : kRedefineOrder) {
        w.press(code);
        w.wait(w.pick(0, 200));
    }
    w.wait(300);
    backToBrowser(w);
}

void settingsMenu(Writer& w) {
    Menu menu(w);
    switch (w.pick(0, 19)) {
    case 0:
    case 1:
    case 2:
        menu.choose(kRescanItem);
        w.wait(w.pick(200, 1000));
        backToBrowser(w);
        return;
    case 3:
    case 4:
        redefineKeys(w, menu);
        return;
    case 5:
    case 6:
    case 7:
        fontSizeScreen(w, menu);
        return;
    case 8:
    case 9:
        screensaverScreen(w, menu);
        return;
    case 10:
    case 11:
    case 12:
        skinScreen(w, menu);
        return;
    case 13:
        generateScreen(w, menu);
        return;
    default:
        menu.wander();
        menu.leave();
    }
}

// The overlay's characters and cursor; it is closed with its own cancel key, the exit key,
// which it takes before the browser sees it.
void search(Writer& w) {
    constexpr std::array kKeys{kUp, kDown, kNextPage, kPrevPage};
    w.press(kSearch);
    w.wait(w.pick(100, 300));
    for (int count = w.pick(1, 10); count > 0; --count) {
        w.press(w.oneOf(kKeys));
        w.wait(w.pick(0, 100));
    }
    w.press(kExit);
    w.wait(w.pick(100, 300));
}

void launch(Writer& w) {
    w.press(kSelect);
    w.wait(w.pick(100, 600));
}

void screensaverNow(Writer& w) {
    w.keyDown(kShift);
    w.press(kInfo);
    w.keyUp(kShift);
    w.wait(w.pick(200, 600));
}

void idle(Writer& w) {
    w.wait(w.pick(200, 4000));
}

} // namespace

SoakScript soakScript(const SoakPlan& plan) {
    using Stretch = void (*)(Writer&);
    struct Weighted {
        Stretch stretch;
        int weight;
    };
    constexpr std::array kStretches{
        Weighted{browse, 35},       Weighted{mouse, 12},         Weighted{joystick, 8},
        Weighted{settingsMenu, 20}, Weighted{search, 8},         Weighted{launch, 7},
        Weighted{idle, 5},          Weighted{screensaverNow, 3},
    };
    int total = 0;
    for (const Weighted& entry : kStretches) {
        total += entry.weight;
    }
    Writer w(plan);
    w.wait(1000);
    while (w.inputs() < plan.inputs) {
        int roll = w.pick(1, total);
        for (const Weighted& entry : kStretches) {
            roll -= entry.weight;
            if (roll <= 0) {
                entry.stretch(w);
                break;
            }
        }
    }
    return w.finished();
}

} // namespace arv::test
