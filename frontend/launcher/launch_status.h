// The launch's words on the status label: "Loading", "Get Ready", and a failure or a refusal
// shown for a while before the label gives the list back.
#pragma once

#include <string>

namespace arv::frontend {

class MainForm;

class LaunchStatus final {
public:
    explicit LaunchStatus(MainForm& main);

    void show(const std::string& text);
    // The status label shows `text` until timLaunchError ends it, and then shows what it showed
    // before, unless something else has written it meanwhile: a launch failure, or a save
    // that failed, is read and then gives the list back.
    void showForAWhile(const std::string& text);
    void clear();

private:
    void endShownForAWhile();

    // What the status label showed before a launch failure replaced it.
    struct StatusBefore {
        std::string text;
        bool visible = false;
    };
    StatusBefore m_statusBefore;
    std::string m_failureShown;
    MainForm& m_main;
};

} // namespace arv::frontend
