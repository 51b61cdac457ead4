// Drives a program from a script instead of a person: input commands, waits on the virtual
// clock, scene dumps and screen shots, taken one by one whenever the event loop is idle.
#include "platform/ui/script_driver.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <variant>

#include "platform/ui/desktop.h"
#include "platform/ui/key_text.h"
#include "platform/ui/keys.h"
#include "platform/ui/scene_dump.h"

namespace arv::ui {

namespace script {

// How far the virtual clock runs before the next command. The parser accepts 0 up to 2^40
// milliseconds.
struct Wait {
    Milliseconds duration = 0;
};

enum class KeyAction { Down, Repeat, Up };

// After parsing, keyCode is 1..255. flags holds only the modifiers named on the line; pressKey ORs
// in the modifiers already held when it sends the key.
struct Key {
    KeyAction action = KeyAction::Down;
    int keyCode = 0;
    int flags = 0; // the modifiers written on the line
};

// parseMouseTarget fills either `at` alone, or form and control (with index when written).
// useMouse tests `at` first to pick which one applies.
struct Mouse {
    MouseAction action = MouseAction::Click;
    MouseButton button = MouseButton::Left;
    std::string form;
    std::string control;
    std::optional<int> index;
    // `@X,Y`: whatever is drawn at this physical screen pixel, instead of a named control.
    std::optional<PixelPoint> at;
};

// Screen pixels within ±kFarthestPixel, passed to the desktop's mouseMovedTo unchanged.
struct MouseMove {
    int x = 0;
    int y = 0;
};

struct Joy {
    JoystickState state;
};

struct Dump {
    std::string path;
};

struct Shot {
    std::string path;
};

// One stroke per character, looked up at parse time, so a character with no key rejects the whole
// script before anything runs.
struct Type {
    std::vector<KeyStroke> strokes;
};

struct Date {
    CalendarDate date;
};

struct Quit {};

using Action = std::variant<Wait, Key, Mouse, MouseMove, Joy, Type, Date, Dump, Shot, Quit>;

// Keeps the line number and trimmed text, so a failure while running names the line the same way a
// parse error does.
struct Command {
    int lineNumber = 0;
    std::string text;
    Action action;
};

} // namespace script

namespace {

using namespace script;

// Merges the lambdas into one callable, so std::visit picks the handler by the type of the
// variant's alternative.
template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
// Spelled out for compilers without aggregate deduction (clang 14).
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// '\n' is not listed because fromText splits lines at it before anything else. '\r' is listed so
// that trim strips it from CRLF scripts.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A run of blanks counts as one separator, and leading or trailing blanks give no empty word. For
// example, "  key  down 65 " yields key, down, 65.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !isSpace(text[at])) {
            ++at;
        }
        if (at > start) {
            words.push_back(text.substr(start, at - start));
        }
    }
    return words;
}

// The whole word as an integer within [low, high].
template <typename T> std::optional<T> parseNumber(std::string_view word, T low, T high) {
    T value{};
    // from_chars takes no leading '+' or blank, so "+5" and " 5" fail. The pointer check rejects
    // trailing text such as "5x". An out-of-range value fails on its error code.
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

// The text after the command word, which may hold spaces.
std::string_view restAfterWord(std::string_view line) {
    // A line with no blank has no argument and gives an empty view. Blanks inside the argument are
    // kept, so "dump my out.json" gives "my out.json".
    const std::size_t end = line.find_first_of(" \t");
    return end == std::string_view::npos ? std::string_view() : trim(line.substr(end));
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// An empty name is rejected, so "Main." or ".ok" never names a target.
bool isName(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!isNameChar(c)) {
            return false;
        }
    }
    return true;
}

// Bounds both coordinates of `@X,Y` and of `mouse move` to -100000..100000.
constexpr int kFarthestPixel = 100000;

// @X,Y in physical screen pixels.
bool parseMousePoint(std::string_view word, Mouse& command) {
    // The word starts with '@', so X lies between it and the comma. For example, "@-12,40" gives x
    // -12 and y 40. "@,5" leaves X empty, and the parse fails.
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos) {
        return false;
    }
    const auto x = parseNumber(word.substr(1, comma - 1), -kFarthestPixel, kFarthestPixel);
    const auto y = parseNumber(word.substr(comma + 1), -kFarthestPixel, kFarthestPixel);
    if (!x || !y) {
        return false;
    }
    command.at = PixelPoint{static_cast<double>(*x), static_cast<double>(*y)};
    return true;
}

// FORM.CONTROL, FORM.CONTROL(INDEX) or @X,Y.
bool parseMouseTarget(std::string_view word, Mouse& command) {
    if (word.starts_with('@')) {
        return parseMousePoint(word, command);
    }
    // Only the first dot splits. "Main.ok.x" gives the control "ok.x", which isName then rejects.
    const std::size_t dot = word.find('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string_view control = word.substr(dot + 1);
    const std::size_t open = control.find('(');
    if (open != std::string_view::npos) {
        // The index must close the word. "List(3)x" fails here because its last character is not
        // ')'.
        if (control.back() != ')') {
            return false;
        }
        // The index text lies between the parentheses. For "List(3)", size 7 and open 4 give
        // substr(5, 1), which is "3". "()" leaves it empty and fails.
        command.index =
            parseNumber<int>(control.substr(open + 1, control.size() - open - 2), 0, 1 << 30);
        if (!command.index) {
            return false;
        }
        control = control.substr(0, open);
    }
    command.form = word.substr(0, dot);
    command.control = control;
    // The fields are filled before this check, so a false result leaves them set; the caller then
    // drops the command.
    return isName(command.form) && isName(command.control);
}

std::optional<MouseAction> parseMouseAction(std::string_view word) {
    if (word == "down") {
        return MouseAction::Down;
    }
    if (word == "up") {
        return MouseAction::Up;
    }
    if (word == "click") {
        return MouseAction::Click;
    }
    if (word == "dblclick") {
        return MouseAction::DblClick;
    }
    return std::nullopt;
}

std::optional<MouseButton> parseMouseButton(std::string_view word) {
    if (word == "left") {
        return MouseButton::Left;
    }
    if (word == "right") {
        return MouseButton::Right;
    }
    if (word == "middle") {
        return MouseButton::Middle;
    }
    return std::nullopt;
}

std::optional<int> parseModifier(std::string_view word) {
    if (word == "shift") {
        return kShiftMask;
    }
    if (word == "ctrl") {
        return kCtrlMask;
    }
    if (word == "alt") {
        return kAltMask;
    }
    return std::nullopt;
}

// A parsed line, or the reason it cannot be read.
struct Parsed {
    // action is empty only on rejection, and reason then holds the message for the line.
    std::optional<Action> action;
    std::string reason;
};

Parsed rejected(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// Needs exactly two words; "wait 500" gives Wait{500}.
Parsed parseWait(const std::vector<std::string_view>& words) {
    const auto duration = words.size() == 2
                              ? parseNumber<Milliseconds>(words[1], 0, Milliseconds{1} << 40)
                              : std::nullopt;
    if (!duration) {
        return rejected("wait needs a whole number of milliseconds");
    }
    return {Wait{*duration}, {}};
}

std::optional<KeyAction> parseKeyAction(std::string_view word) {
    if (word == "down") {
        return KeyAction::Down;
    }
    if (word == "repeat") {
        return KeyAction::Repeat;
    }
    if (word == "up") {
        return KeyAction::Up;
    }
    return std::nullopt;
}

Parsed parseKey(const std::vector<std::string_view>& words) {
    static const char* const kUsage = "key needs down, repeat or up, a key code 1..255 and "
                                      "optionally shift, ctrl, alt";
    // words[1] is read only when it exists. The empty fallback leaves action empty, so a short
    // line and a bad action get the same usage message.
    const std::optional<KeyAction> action = parseKeyAction(words.size() > 1 ? words[1] : "");
    if (words.size() < 3 || !action) {
        return rejected(kUsage);
    }
    Key command;
    command.action = *action;
    const auto code = parseNumber(words[2], 1, 255);
    if (!code) {
        return rejected(kUsage);
    }
    command.keyCode = *code;
    // Every word after the code must be a modifier. For example, "key down 65 shift ctrl" gives
    // flags kShiftMask|kCtrlMask. A repeated modifier is ORed in again with no change.
    for (std::size_t i = 3; i < words.size(); ++i) {
        const auto modifier = parseModifier(words[i]);
        if (!modifier) {
            return rejected(kUsage);
        }
        command.flags |= *modifier;
    }
    return {command, {}};
}

Parsed parseMouse(const std::vector<std::string_view>& words) {
    // "move" is tested first because it takes X and Y in place of an action, a button and a
    // target.
    if (words.size() >= 2 && words[1] == "move") {
        const auto x = words.size() == 4 ? parseNumber(words[2], -kFarthestPixel, kFarthestPixel)
                                         : std::nullopt;
        const auto y = words.size() == 4 ? parseNumber(words[3], -kFarthestPixel, kFarthestPixel)
                                         : std::nullopt;
        if (!x || !y) {
            return rejected("mouse move needs X and Y in screen pixels");
        }
        return {MouseMove{*x, *y}, {}};
    }
    const auto action = words.size() == 4 ? parseMouseAction(words[1]) : std::nullopt;
    const auto button = words.size() == 4 ? parseMouseButton(words[2]) : std::nullopt;
    Mouse command;
    // words[3] is read only when there are exactly four words. Otherwise action is already empty
    // and || stops before parseMouseTarget.
    if (!action || !button || !parseMouseTarget(words[3], command)) {
        return rejected("mouse needs down, up, click or dblclick, then left, right or middle, "
                        "then FORM.CONTROL, FORM.CONTROL(INDEX) or @X,Y");
    }
    command.action = *action;
    command.button = *button;
    return {command, {}};
}

Parsed parseJoy(const std::vector<std::string_view>& words) {
    // Each part is parsed only with exactly four words, which keeps indexing within the vector.
    // The mask may use all 32 bits.
    const bool counted = words.size() == 4;
    const auto x = counted ? parseNumber(words[1], 0, 65535) : std::nullopt;
    const auto y = counted ? parseNumber(words[2], 0, 65535) : std::nullopt;
    const auto mask = counted ? parseNumber<std::uint32_t>(words[3], 0, 0xffffffffu) : std::nullopt;
    if (!x || !y || !mask) {
        return rejected("joy needs X and Y in 0..65535 and a button mask");
    }
    return {Joy{JoystickState{true, *x, *y, *mask}}, {}};
}

// Every character must be one a key types, so a typo in a test shows before anything runs.
Parsed parseType(std::string_view line) {
    // Takes the raw rest of the line, so blanks between words are kept and each needs a key stroke
    // like any other character.
    const std::string_view text = restAfterWord(line);
    if (text.empty()) {
        return rejected("type needs the text to type");
    }
    Type command;
    for (const char character : text) {
        const std::optional<KeyStroke> stroke = keyStrokeFor(character);
        if (!stroke) {
            return rejected("type cannot type the character \"" + std::string(1, character) + "\"");
        }
        command.strokes.push_back(*stroke);
    }
    return {command, {}};
}

Parsed parseLine(std::string_view line) {
    const std::vector<std::string_view> words = splitWords(line);
    // words is never empty here: fromText skips lines that trim to nothing, and trim and
    // splitWords treat the same characters as blanks.
    const std::string_view name = words.front();
    if (name == "wait") {
        return parseWait(words);
    }
    if (name == "key") {
        return parseKey(words);
    }
    if (name == "mouse") {
        return parseMouse(words);
    }
    if (name == "joy") {
        return parseJoy(words);
    }
    if (name == "type") {
        // Gets the whole line rather than the words, so that the text's own spacing survives.
        return parseType(line);
    }
    if (name == "date") {
        const auto date = words.size() == 2 ? parseMonthDayYear(words[1]) : std::nullopt;
        return date ? Parsed{Date{*date}, {}} : rejected("date needs a day written MM/DD/YYYY");
    }
    if (name == "dump" || name == "shot") {
        // The path is the rest of the line, so it may contain blanks.
        const std::string path(restAfterWord(line));
        if (path.empty()) {
            return rejected(std::string(name) + " needs a path");
        }
        return name == "dump" ? Parsed{Dump{path}, {}} : Parsed{Shot{path}, {}};
    }
    if (name == "quit") {
        return words.size() == 1 ? Parsed{Quit{}, {}} : rejected("quit takes nothing");
    }
    return rejected("unknown command \"" + std::string(name) + "\"");
}

std::string lineMessage(int lineNumber, const std::string& reason, std::string_view text) {
    return "script line " + std::to_string(lineNumber) + ": " + reason + ": " + std::string(text);
}

// Maps the codes of the modifier keys to their flag bits. Any other key gives 0, so pressKey
// leaves the held modifiers as they were.
int modifierMask(int keyCode) {
    switch (keyCode) {
    case vk::kShift:
        return kShiftMask;
    case vk::kControl:
        return kCtrlMask;
    case vk::kMenu:
        return kAltMask;
    default:
        return 0;
    }
}

// Rebuilds the target as written, e.g. "Main.List(3)", for the failure message.
std::string targetName(const Mouse& command) {
    std::string name = command.form + "." + command.control;
    if (command.index) {
        name += "(" + std::to_string(*command.index) + ")";
    }
    return name;
}

} // namespace

std::unique_ptr<ScriptDriver> ScriptDriver::fromText(std::string_view text, ScriptHooks hooks,
                                                     std::string* error) {
    std::vector<script::Command> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // With no final newline, the last line runs to the end of the text and the whole remainder
        // is consumed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counts every line, including blanks and '#' comments, so reported numbers match the
        // file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        Parsed parsed = parseLine(line);
        if (!parsed.action) {
            if (error) {
                *error = lineMessage(lineNumber, parsed.reason, line);
            }
            return nullptr;
        }
        commands.push_back({lineNumber, std::string(line), std::move(*parsed.action)});
    }
    // new is used directly because the constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<ScriptDriver>(new ScriptDriver(std::move(commands), std::move(hooks)));
}

std::unique_ptr<ScriptDriver> ScriptDriver::fromFile(const std::string& path, ScriptHooks hooks,
                                                     std::string* error) {
    // Binary mode reads the bytes as they are. A '\r' before each newline is removed later by
    // trim.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) {
            *error = "cannot read script " + path;
        }
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return fromText(text, std::move(hooks), error);
}

ScriptDriver::ScriptDriver(std::vector<script::Command> commands, ScriptHooks hooks)
    : m_commands(std::move(commands)), m_hooks(std::move(hooks)) {}

ScriptDriver::~ScriptDriver() = default;

// maxWait is not used: each call runs at most one command and returns at once.
bool ScriptDriver::pump(EventLoop& loop, Milliseconds) {
    if (m_next >= m_commands.size()) {
        return false;
    }
    // Step past the command before running it: its handlers may pump the next ones.
    const script::Command& command = m_commands[m_next++];
    run(loop, command);
    return true;
}

void ScriptDriver::applyOpeningDates() {
    // Stops at the first command that is not a date. For example, with date, date, wait 10, both
    // dates are applied and m_next becomes 2, so pump never runs them a second time.
    while (m_next < m_commands.size()) {
        const auto* date = std::get_if<Date>(&m_commands[m_next].action);
        if (!date) {
            return;
        }
        setDate(date->date);
        ++m_next;
    }
}

void ScriptDriver::setDate(const CalendarDate& date) {
    // Without a date hook, a date line has no effect.
    if (m_hooks.date) {
        m_hooks.date(date);
    }
}

void ScriptDriver::fail(EventLoop& loop, const script::Command& command,
                        const std::string& reason) {
    // fail only asks the loop to quit with kScriptErrorStatus. The caller must still return at
    // once, as useMouse does.
    std::ostream& out = m_hooks.errors ? *m_hooks.errors : std::cerr;
    out << lineMessage(command.lineNumber, reason, command.text) << '\n';
    loop.quit(kScriptErrorStatus);
}

void ScriptDriver::pressKey(Desktop& desktop, const script::Key& key) {
    // A modifier's own key down already counts as held, and its key up no longer does.
    switch (key.action) {
    case script::KeyAction::Down:
        m_heldModifiers |= modifierMask(key.keyCode);
        desktop.keyDown(key.keyCode, key.flags | m_heldModifiers);
        break;
    // Repeat sends the held modifiers but never changes them.
    case script::KeyAction::Repeat:
        desktop.keyRepeated(key.keyCode, key.flags | m_heldModifiers);
        break;
    case script::KeyAction::Up:
        m_heldModifiers &= ~modifierMask(key.keyCode);
        desktop.keyUp(key.keyCode, key.flags | m_heldModifiers);
        break;
    }
}

// Shift goes down around a shifted character unless a `key down 16` already holds it.
void ScriptDriver::typeText(Desktop& desktop, const script::Type& type) {
    // For a stroke with shift set and Shift not held, the sequence is Shift down, key down, key
    // up, Shift up. Going through pressKey makes the character's own events carry kShiftMask.
    for (const KeyStroke& stroke : type.strokes) {
        const bool pressShift = stroke.shift && (m_heldModifiers & kShiftMask) == 0;
        if (pressShift) {
            pressKey(desktop, script::Key{script::KeyAction::Down, vk::kShift, 0});
        }
        pressKey(desktop, script::Key{script::KeyAction::Down, stroke.keyCode, 0});
        pressKey(desktop, script::Key{script::KeyAction::Up, stroke.keyCode, 0});
        if (pressShift) {
            pressKey(desktop, script::Key{script::KeyAction::Up, vk::kShift, 0});
        }
    }
}

void ScriptDriver::useMouse(EventLoop& loop, const script::Command& command,
                            const script::Mouse& mouse) {
    // A screen point goes straight to the desktop with no form lookup. Both paths pass the
    // modifiers held at this moment.
    if (mouse.at) {
        loop.desktop().mouseAt(mouse.action, mouse.button, m_heldModifiers, mouse.at->x,
                               mouse.at->y);
        return;
    }
    Form* form = loop.desktop().findForm(mouse.form);
    // A missing form or control ends the run, and the message names the target as the script wrote
    // it.
    if (!form) {
        fail(loop, command, "no form " + mouse.form);
        return;
    }
    Control* control = form->findControl(mouse.control, mouse.index);
    if (!control) {
        fail(loop, command, "no control " + targetName(mouse));
        return;
    }
    loop.desktop().mouseOn(*control, mouse.action, mouse.button, m_heldModifiers);
}

void ScriptDriver::save(EventLoop& loop, const script::Command& command, const SaveHook& hook,
                        const std::string& path) {
    std::string error;
    // The hook fills error itself; its text is appended to the path in the message.
    if (!hook(path, &error)) {
        fail(loop, command, "cannot write " + path + ": " + error);
    }
}

void ScriptDriver::dump(EventLoop& loop, const script::Command& command, const std::string& path) {
    // A dump hook takes over entirely. The default writes the scene with only the messages as
    // state, stamped with the virtual clock's time.
    if (m_hooks.dump) {
        save(loop, command, m_hooks.dump, path);
        return;
    }
    const Desktop& desktop = loop.desktop();
    // These lambdas capture by reference, which holds because save calls them before dump returns.
    const auto messagesOnly = [&](JsonWriter& writer) { writeMessages(writer, desktop); };
    save(
        loop, command,
        [&](const std::string& target, std::string* error) {
            return writeSceneDumpFile(target, desktop, loop.clock().now(), messagesOnly, error);
        },
        path);
}

void ScriptDriver::run(EventLoop& loop, const script::Command& command) {
    std::visit(Overloaded{
                   [&](const Wait& wait) { loop.waitUntil(loop.clock().now() + wait.duration); },
                   [&](const Key& key) { pressKey(loop.desktop(), key); },
                   [&](const Mouse& mouse) { useMouse(loop, command, mouse); },
                   [&](const MouseMove& move) { loop.desktop().mouseMovedTo(move.x, move.y); },
                   [&](const Joy& joy) {
                       if (m_hooks.joystick) {
                           m_hooks.joystick(joy.state);
                       }
                   },
                   [&](const script::Type& type) { typeText(loop.desktop(), type); },
                   [&](const Date& date) { setDate(date.date); },
                   [&](const script::Dump& request) { dump(loop, command, request.path); },
                   [&](const Shot& shot) {
                       // Without a shot hook the line does nothing and does not fail.
                       if (m_hooks.shot) {
                           save(loop, command, m_hooks.shot, shot.path);
                       }
                   },
                   [&](const Quit&) { loop.quit(0); },
               },
               command.action);
}

} // namespace arv::ui
