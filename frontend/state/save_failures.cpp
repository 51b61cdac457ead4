/*
 * Runs a save and reports its failure, but only the first one for each `what`: to standard error
 * and, when hooks with a `show` were given, on the screen.
 */
#include "frontend/state/save_failures.h"

#include <iostream>

namespace arv::frontend {

bool SaveFailures::attempt(const std::string& what,
                           const std::function<bool(std::string* error)>& save) {
    std::string error;
    if (save(&error)) {
        return true;
    }
    // insert answers false for a `what` already in the set, so a repeated failure returns quietly
    // and still counts in any().
    if (!m_said.insert(what).second) {
        return false;
    }
    const std::string text = what + ": " + (error.empty() ? "the file cannot be written" : error);
    std::cerr << "Arvello: " << text << "\n" << std::flush;
    if (m_hooks && m_hooks->show) {
        m_hooks->show(text);
    }
    return false;
}

} // namespace arv::frontend
