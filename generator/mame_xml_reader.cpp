// Only the machine element and a few of its direct children matter; everything else (ROMs,
// DIP switches, ports, slots) is skipped without copying.
#include "generator/mame_xml_reader.h"

#include <charconv>

#include "common/paths.h"
#include "common/text_compare.h"
#include "generator/latin1.h"

namespace arv::generator {

namespace {

// A missing attribute yields an empty string; a present one is converted from UTF-8 to Latin-1.
std::string attribute(const XmlAttributes& attributes, std::string_view name) {
    const auto value = attributes.find(name);
    return value ? utf8ToLatin1(*value) : std::string();
}

// True only when the attribute is present and exactly "yes". An absent attribute, or another
// spelling such as "Yes" or "1", gives false.
bool isYes(const XmlAttributes& attributes, std::string_view name) {
    return attributes.find(name) == std::optional<std::string_view>("yes");
}

// An absent or non-numeric attribute yields 0, since from_chars leaves `value` untouched when it
// fails. Leading digits are still taken, so "4x" gives 4.
int number(const XmlAttributes& attributes, std::string_view name) {
    const auto text = attributes.find(name);
    int value = 0;
    if (text) {
        std::from_chars(text->data(), text->data() + text->size(), value);
    }
    return value;
}

std::string trimmed(const std::string& text) {
    return std::string(trimSpaces(text));
}

} // namespace

MameXmlReader::MameXmlReader(GameHandler onGame) : m_onGame(std::move(onGame)) {}

// Outside a machine, only a "machine" or "game" start tag matters, and the root or other elements
// are ignored. Inside, every element is counted even for unlisted machines, so the machine's own
// end tag can be found. A direct child reaches depth 1 and a grandchild depth 2.
void MameXmlReader::startElement(std::string_view name, const XmlAttributes& attributes) {
    if (!m_inMachine) {
        if (name == "machine" || name == "game") {
            startMachine(attributes);
        }
        return;
    }
    ++m_depth;
    if (m_listed) {
        startInMachine(name, attributes);
    }
}

// A machine is listed unless isdevice or isbios is "yes" or runnable is "no"; a missing runnable
// counts as runnable. The per-machine members are reused from machine to machine, so each is reset
// here before children arrive.
void MameXmlReader::startMachine(const XmlAttributes& attributes) {
    m_inMachine = true;
    m_depth = 0;
    m_listed = !isYes(attributes, "isdevice") && !isYes(attributes, "isbios") &&
               attributes.find("runnable") != std::optional<std::string_view>("no");
    if (!m_listed) {
        return;
    }
    m_game = ListedGame();
    m_game.romName = attribute(attributes, "name");
    m_game.cloneOf = attribute(attributes, "cloneof");
    // Older detail listings named the driver file alone, without its folder.
    m_game.driverSource = fileNameOf(attribute(attributes, "sourcefile"));
    m_hasDisplay = false;
    m_display = DisplayFacts();
    m_hasInput = false;
    m_inInput = false;
    m_input = InputFacts();
    m_hasDriver = false;
    m_driver.clear();
}

void MameXmlReader::startInMachine(std::string_view name, const XmlAttributes& attributes) {
    // A control counts only as a direct child of an open input element: in
    // <machine><input><control/>, input sits at depth 1 and control at depth 2.
    if (m_depth == 2 && m_inInput && name == "control") {
        m_input.controls.push_back({attribute(attributes, "type"), attribute(attributes, "ways"),
                                    number(attributes, "buttons")});
        return;
    }
    if (m_depth != 1) {
        return;
    }
    if (name == "description") {
        m_text = TextField::Description;
    } else if (name == "year") {
        m_text = TextField::Year;
    } else if (name == "manufacturer") {
        m_text = TextField::Manufacturer;
    } else if (name == "display" && !m_hasDisplay) {
        m_hasDisplay = true;
        m_display = {attribute(attributes, "type"), attribute(attributes, "rotate"),
                     attribute(attributes, "width"), attribute(attributes, "height"),
                     attribute(attributes, "refresh")};
    } else if (name == "input") {
        m_hasInput = true;
        m_inInput = true;
        m_input.players = attribute(attributes, "players");
        m_input.coins = attribute(attributes, "coins");
        m_input.service = isYes(attributes, "service");
        m_input.tilt = isYes(attributes, "tilt");
    } else if (name == "driver") {
        m_hasDriver = true;
        // Every attribute of the driver element is kept as a Latin-1 name/value pair in document
        // order, for driverWords to pick from.
        for (std::size_t index = 0; index < attributes.size(); ++index) {
            m_driver.emplace_back(utf8ToLatin1(attributes.name(index)),
                                  utf8ToLatin1(attributes.value(index)));
        }
    }
}

void MameXmlReader::endElement(std::string_view name) {
    if (!m_inMachine) {
        return;
    }
    // Depth 0 here means the closing tag is the machine's own; its name is not checked.
    if (m_depth == 0) {
        endMachine();
        return;
    }
    // Closing a direct child ends text capture, so text that follows </description> inside the
    // machine is not appended to the description.
    if (m_depth == 1) {
        m_text = TextField::None;
        if (name == "input") {
            m_inInput = false;
        }
    }
    --m_depth;
}

// Description, year and manufacturer are collected as raw UTF-8 across several characters() calls
// and converted and trimmed only once whole. Video, input and driver stay unset when their
// elements were absent, and buildGameRecord later turns those into "na".
void MameXmlReader::endMachine() {
    m_inMachine = false;
    if (!m_listed) {
        return;
    }
    m_game.description = trimmed(utf8ToLatin1(m_game.description));
    m_game.year = trimmed(utf8ToLatin1(m_game.year));
    m_game.manufacturer = trimmed(utf8ToLatin1(m_game.manufacturer));
    if (m_hasDisplay) {
        m_game.video = videoWords(m_display);
    }
    if (m_hasInput) {
        m_game.input = inputWords(m_input);
    }
    if (m_hasDriver) {
        m_game.driver = driverWords(m_driver);
    }
    m_onGame(std::move(m_game));
}

// Nullptr when no captured field is open, so text in any other element is dropped.
std::string* MameXmlReader::textTarget() {
    switch (m_text) {
    case TextField::Description:
        return &m_game.description;
    case TextField::Year:
        return &m_game.year;
    case TextField::Manufacturer:
        return &m_game.manufacturer;
    case TextField::None:
        break;
    }
    return nullptr;
}

void MameXmlReader::characters(std::string_view text) {
    if (std::string* target = textTarget()) {
        target->append(text);
    }
}

} // namespace arv::generator
