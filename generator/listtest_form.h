// Form `listtest`: the generator's window. Interactive it lists the files in dats\ under a
// "&Generate List" button; unattended it is a black screen with white labels. Either way it
// shows the game being parsed and how far the run is.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "generator/run_display.h"
#include "platform/file_system.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"

namespace arv::generator {

enum class WindowMode { Interactive, Unattended };

class ListtestForm final : public ui::Form, public RunDisplay {
public:
    ListtestForm(ui::EventLoop& loop, FileSystem& fs, std::string generatorFolder);

    // Lays the window out for the mode; the unattended one arms `Timer1`.
    void arrange(WindowMode mode);
    const std::string& caption() const { return m_caption; }

    void setCaption(std::string_view text) override;
    void setStatus(std::string_view text) override;
    void showGame(const GameRecord& record, double progress) override;
    void hideFileList() override;
    void refreshFileList() override;

    // A click on `Command1` or Enter in the interactive window.
    std::function<void()> onGenerate;
    // The first tick of `Timer1`.
    std::function<void()> onAutoStart;

private:
    void addLabels();
    void addLabel(const char* name, ui::Twips top, ui::Twips left = kLabelLeft);
    void arrangeInteractive();
    void arrangeUnattended();
    void placeProgress();
    void processEvents();

    static constexpr ui::Twips kLabelLeft = 120;

    ui::EventLoop& m_loop;
    FileSystem& m_fs;
    std::string m_generatorFolder;
    std::string m_caption;
    ui::Timer& m_Timer1;
    std::optional<ui::Milliseconds> m_lastDrawn;
};

} // namespace arv::generator
