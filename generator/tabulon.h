// Tabulon, the master-list generator: its window, its mode and its generate run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/generate_run.h"
#include "generator/listtest_form.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/json_writer.h"

namespace arv::generator {

// The command line selects `autoMode` when the text after its first "-" is "S" in any case.
bool selectsAutoMode(const std::vector<std::string>& arguments);

class Tabulon final {
public:
    Tabulon(GeneratorServices services, ui::EventLoop& loop, bool autoMode);

    // Shows the window; unattended, the run starts on the first tick of `Timer1` and the
    // program ends after it.
    void start();
    // The members of the scene dump's "state".
    void writeState(ui::JsonWriter& writer) const;
    // Why the last run kept the old master list; empty after a run that wrote one.
    const std::string& lastError() const { return m_lastError; }
    // Why the last run made the list without MAME; empty when MAME took part or it failed.
    const std::string& withoutMame() const { return m_withoutMame; }
    // What the last run left out: list files and games it could not take.
    const std::vector<std::string>& notes() const { return m_notes; }
    // How many games the last list holds and where they came from; empty when none was
    // written.
    const std::string& summary() const { return m_summary; }
    // The program's exit status for the last run's outcome.
    int exitStatus() const;

    const bool autoMode;

private:
    void Command1_Click();
    void Timer1_Timer();

    GeneratorServices m_services;
    ui::EventLoop& m_loop;
    ListtestForm m_listtest;
    bool m_running = false;
    RunOutcome m_outcome = RunOutcome::Written;
    std::string m_lastError;
    std::string m_withoutMame;
    std::vector<std::string> m_notes;
    std::string m_summary;
};

} // namespace arv::generator
