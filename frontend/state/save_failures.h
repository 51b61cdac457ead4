// Saves that did not reach the disk: a full disk, a read-only AppDir, a file in the way. Each
// is said once per file, on the screen and on standard error with the file and the reason,
// and the exit then ends with the error status.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace arv::frontend {

// What a failure asks of the front end above: to be put on the screen.
struct SaveFailureHooks {
    std::function<void(const std::string& text)> show;
};

class SaveFailures final {
public:
    SaveFailures() = default;
    explicit SaveFailures(const SaveFailureHooks& hooks) : m_hooks(&hooks) {}

    // Runs `save`, which gives its reason in the error text when it fails; a failure is said
    // as "`what`: reason" unless this `what` failed before. True when it saved.
    bool attempt(const std::string& what, const std::function<bool(std::string* error)>& save);
    bool any() const { return !m_said.empty(); }

private:
    const SaveFailureHooks* m_hooks = nullptr;
    std::set<std::string> m_said;
};

// What each save is called when it fails.
inline constexpr const char* kSettingsNotSaved = "Settings not saved";
inline constexpr const char* kHistoryNotSaved = "Play history not saved";
inline constexpr const char* kListsNotSaved = "Game lists not saved, the old ones stay";
inline constexpr const char* kLaunchLogNotSaved = "Launch log not saved";

} // namespace arv::frontend
