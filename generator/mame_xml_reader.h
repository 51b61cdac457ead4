// Turns the events of MAME's XML listing into listed games: runnable machines only, with
// their values in the words of a ClrMamePro listing.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "generator/listed_game.h"
#include "generator/machine_words.h"
#include "generator/xml_stream.h"

namespace arv::generator {

class MameXmlReader final : public XmlEventHandler {
public:
    using GameHandler = std::function<void(ListedGame game)>;
    explicit MameXmlReader(GameHandler onGame);

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
    void endElement(std::string_view name) override;
    void characters(std::string_view text) override;

private:
    enum class TextField { None, Description, Year, Manufacturer };

    void startMachine(const XmlAttributes& attributes);
    void startInMachine(std::string_view name, const XmlAttributes& attributes);
    void endMachine();
    std::string* textTarget();

    GameHandler m_onGame;
    bool m_inMachine = false;
    // Devices, BIOS sets and machines that cannot run are read past, not listed.
    bool m_listed = false;
    int m_depth = 0; // elements open inside the machine
    TextField m_text = TextField::None;
    ListedGame m_game;
    bool m_hasDisplay = false;
    DisplayFacts m_display;
    bool m_inInput = false;
    bool m_hasInput = false;
    InputFacts m_input;
    bool m_hasDriver = false;
    std::vector<std::pair<std::string, std::string>> m_driver;
};

} // namespace arv::generator
