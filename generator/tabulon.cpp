// One generate run at a time: the run lets events through while it parses, so a click that
// arrives meanwhile is ignored rather than starting a run inside the run.
#include "generator/tabulon.h"

#include "common/paths.h"
#include "common/text_compare.h"
#include "generator/generator_paths.h"
#include "platform/ui/scene_dump.h"
#include "shared/list_generator_status.h"
#include "shared/screen_rotation_setting.h"

namespace arv::generator {

namespace {

// Joins the arguments with single spaces, so the auto-mode test sees one command line.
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

// Only the first "-" counts, and everything after it must trim to "S" in any case. {"-s"} and
// {"x", "- S "} select auto mode; {"-S", "extra"} gives "S extra" and does not, nor does "a-b -S",
// which leaves "b -S".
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
    // The form's generate button and its auto-start tick both lead into the same guarded run.
    m_listtest.onGenerate = [this] { Command1_Click(); };
    m_listtest.onAutoStart = [this] { Timer1_Timer(); };
}

// The window turns with the front end's picture, on the same monitor.
void Tabulon::start() {
    // The rotation is read from arvello.ini in the application folder derived from the generator
    // folder.
    const std::string settings = joinPath(appDirOf(m_services.generatorFolder), "arvello.ini");
    m_loop.desktop().setRotation(readScreenRotation(m_services.fs, settings));
    m_listtest.load();
    m_listtest.arrange(autoMode ? WindowMode::Unattended : WindowMode::Interactive);
    m_listtest.show();
}

// Ignored while a run is already going, since the run lets events through while it parses.
void Tabulon::Command1_Click() {
    if (m_running) {
        return;
    }
    m_running = true;
    // The previous run's messages are cleared first, so none outlives a later run.
    m_lastError.clear();
    m_withoutMame.clear();
    m_notes.clear();
    std::string message;
    m_summary.clear();
    m_outcome = generateList(m_services, m_listtest, &message, &m_notes, &m_summary);
    // The returned message means the failure when the old list was kept, and the reason MAME was
    // left out when the list was written without it. After a plain write it is dropped.
    if (m_outcome == RunOutcome::Kept) {
        m_lastError = message;
        m_listtest.setStatus(m_lastError);
    } else if (m_outcome == RunOutcome::WrittenWithoutMame) {
        m_withoutMame = message;
    }
    m_running = false;
}

void Tabulon::Timer1_Timer() {
    // The program quits with the status of whatever outcome the run left behind.
    Command1_Click();
    m_loop.quit(exitStatus());
}

int Tabulon::exitStatus() const {
    switch (m_outcome) {
    case RunOutcome::Written:
        return kListWrittenStatus;
    case RunOutcome::WrittenWithoutMame:
        return kListWrittenWithoutMameStatus;
    case RunOutcome::Kept:
        return kListKeptStatus;
    }
    // Reached only for a value outside the enumerators; it is treated as a kept list.
    return kListKeptStatus;
}

void Tabulon::writeState(ui::JsonWriter& writer) const {
    writer.key("autoMode").boolean(autoMode);
    writer.key("running").boolean(m_running);
    writer.key("caption").string(m_listtest.caption());
    writer.key("lastError").string(m_lastError);
    writer.key("withoutMame").string(m_withoutMame);
    writer.key("notes").beginArray();
    for (const std::string& note : m_notes) {
        writer.string(note);
    }
    writer.endArray();
    ui::writeMessages(writer, m_listtest.desktop());
}

} // namespace arv::generator
