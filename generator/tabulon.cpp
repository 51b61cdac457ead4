// One generate run at a time: the run lets events through while it parses, so a click that
// arrives meanwhile is ignored rather than starting a run inside the run.
#include "generator/tabulon.h"

#include "common/text_compare.h"
#include "platform/ui/scene_dump.h"

namespace arv::generator {

namespace {

constexpr int kRunFailedStatus = 1;

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) {
            text += ' ';
        }
        text += argument;
    }
    return text;
}

} // namespace

bool selectsAutoMode(const std::vector<std::string>& arguments) {
    const std::string commandLine = joined(arguments);
    const auto dash = commandLine.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    return equalsIgnoreCase(trimSpaces(std::string_view(commandLine).substr(dash + 1)), "S");
}

Tabulon::Tabulon(GeneratorServices services, ui::EventLoop& loop, bool isAutoMode)
    : autoMode(isAutoMode), m_services(std::move(services)), m_loop(loop),
      m_listtest(loop, m_services.fs, m_services.generatorFolder) {
    m_listtest.onGenerate = [this] { Command1_Click(); };
    m_listtest.onAutoStart = [this] { Timer1_Timer(); };
}

void Tabulon::start() {
    m_listtest.load();
    m_listtest.arrange(autoMode ? WindowMode::Unattended : WindowMode::Interactive);
    m_listtest.show();
}

void Tabulon::Command1_Click() {
    if (m_running) {
        return;
    }
    m_running = true;
    m_lastError.clear();
    if (!generateList(m_services, m_listtest, &m_lastError)) {
        m_listtest.setStatus(m_lastError);
    }
    m_running = false;
}

void Tabulon::Timer1_Timer() {
    Command1_Click();
    m_loop.quit(m_lastError.empty() ? 0 : kRunFailedStatus);
}

void Tabulon::writeState(ui::JsonWriter& writer) const {
    writer.key("autoMode").boolean(autoMode);
    writer.key("running").boolean(m_running);
    writer.key("caption").string(m_listtest.caption());
    writer.key("lastError").string(m_lastError);
    ui::writeMessages(writer, m_listtest.desktop());
}

} // namespace arv::generator
