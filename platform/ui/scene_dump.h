// The scene dump: every loaded form with its controls and timers, plus the program's own
// state, as one JSON object that tests and outside checks read by field name.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/json_writer.h"

namespace arv::ui {

// Writes the members of the dump's "state" object; each program has its own fields.
using StateWriter = std::function<void(JsonWriter&)>;

// Writes the whole dump object: "timeMs", "forms" and "state".
void writeSceneDump(JsonWriter& writer, const Desktop& desktop, Milliseconds timeMs,
                    const StateWriter& writeState);
std::string sceneDumpText(const Desktop& desktop, Milliseconds timeMs,
                          const StateWriter& writeState);
// Writes the dump to a temporary file beside `path` and renames it over `path`, so a reader
// never sees half a dump.
bool writeSceneDumpFile(const std::string& path, const Desktop& desktop, Milliseconds timeMs,
                        const StateWriter& writeState, std::string* error = nullptr);

// Writes the "messages" member: the text of every message box shown so far.
void writeMessages(JsonWriter& writer, const Desktop& desktop);

} // namespace arv::ui
