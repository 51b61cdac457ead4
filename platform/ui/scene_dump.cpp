// The scene dump: every loaded form with its controls and timers, plus the program's own
// state, as one JSON object that tests and outside checks read by field name.
#include "platform/ui/scene_dump.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/ui/control_component.h"
#include "platform/ui/form.h"

namespace arv::ui {

namespace {

// Writes four members into whatever object is currently open, so the caller must have begun one;
// forms and controls both use it, which gives them the same geometry field names.
void writeGeometry(JsonWriter& writer, Twips left, Twips top, Twips width, Twips height) {
    writer.key("left").number(left);
    writer.key("top").number(top);
    writer.key("width").number(width);
    writer.key("height").number(height);
}

// Writes a bare JSON array of the texts in order; an empty vector gives an empty array, not a
// missing member.
void writeStrings(JsonWriter& writer, const std::vector<std::string>& texts) {
    writer.beginArray();
    for (const std::string& text : texts) {
        writer.string(text);
    }
    writer.endArray();
}

// Every control gets the common members; list boxes, shapes and text boxes then add members of
// their own to the same object, so the set of keys depends on `kind`.
void writeControl(JsonWriter& writer, const Control& control) {
    writer.beginObject();
    writer.key("name").string(control.name());
    // The key is always written and gets null when the control has no index, so readers can look
    // up "index" on every control.
    writer.key("index");
    if (control.index()) {
        writer.number(*control.index());
    } else {
        writer.null();
    }
    writer.key("kind").string(controlKindName(control.kind()));
    writer.key("visible").boolean(control.visible());
    writeGeometry(writer, control.left(), control.top(), control.width(), control.height());
    writer.key("text").string(control.text());
    writer.key("foreColour").number(control.foreColour());
    writer.key("backColour").number(control.backColour());
    writer.key("font").string(control.font().name);
    writer.key("fontSize").number(control.font().size);
    writer.key("bold").boolean(control.font().bold);
    writer.key("picture").string(control.pictureSource());
    writer.key("stretch").boolean(control.stretch());
    writer.key("z").number(control.z());
    if (control.kind() == ControlKind::ListBox) {
        writer.key("items");
        writeStrings(writer, control.items());
        writer.key("listIndex").number(control.listIndex());
    }
    if (control.kind() == ControlKind::Shape) {
        writer.key("shape").string(shapeTypeName(control.shapeType()));
        writer.key("borderColour").number(control.borderColour());
        writer.key("borderWidth").number(control.borderWidth());
        writer.key("filled").boolean(control.filled());
        writer.key("drawMode").string(drawModeName(control.drawMode()));
    }
    // The component writes into the already open control object, so it must add only key and value
    // pairs and must not open or close the object itself.
    if (const ControlComponent* component = control.component()) {
        component->writeDumpFields(writer);
    }
    if (control.kind() == ControlKind::TextBox) {
        writer.key("caret").number(control.caret());
        // Compares addresses: true only when the form's active control is this very control, not
        // merely one with the same name.
        writer.key("focused").boolean(control.form().activeControl() == &control);
    }
    writer.endObject();
}

void writeTimer(JsonWriter& writer, const Timer& timer) {
    writer.beginObject();
    writer.key("name").string(timer.name());
    writer.key("enabled").boolean(timer.enabled());
    writer.key("interval").number(timer.interval());
    writer.endObject();
}

void writeForm(JsonWriter& writer, const Desktop& desktop, const Form& form) {
    writer.beginObject();
    writer.key("name").string(form.name());
    writer.key("shown").boolean(form.shown());
    writer.key("active").boolean(form.active());
    // The desktop's z-order, which is the same value that `loadedForms` sorts the forms by.
    writer.key("z").number(desktop.zOf(form));
    writeGeometry(writer, form.left(), form.top(), form.width(), form.height());
    writer.key("backColour").number(form.backColour());
    writer.key("controls").beginArray();
    for (const auto& control : form.controls()) {
        writeControl(writer, *control);
    }
    writer.endArray();
    writer.key("timers").beginArray();
    for (const auto& timer : form.timers()) {
        writeTimer(writer, *timer);
    }
    writer.endArray();
    writer.endObject();
}

// Loaded forms from back to front; forms that were never loaded or are unloaded are left
// out, hidden ones stay.
std::vector<const Form*> loadedForms(const Desktop& desktop) {
    std::vector<const Form*> forms;
    for (const Form* form : desktop.allForms()) {
        if (form->loaded()) {
            forms.push_back(form);
        }
    }
    // A stable sort keeps the `allForms` order among forms with equal z; for example, with z
    // values 2, 0 and 2 the result is the second form, then the first, then the third.
    std::stable_sort(forms.begin(), forms.end(), [&](const Form* a, const Form* b) {
        return desktop.zOf(*a) < desktop.zOf(*b);
    });
    return forms;
}

} // namespace

// Members come in a fixed order: "timeMs", "forms", then "state", whose program fields come before
// the optional "rotate".
void writeSceneDump(JsonWriter& writer, const Desktop& desktop, Milliseconds timeMs,
                    const StateWriter& writeState) {
    writer.beginObject();
    writer.key("timeMs").number(timeMs);
    writer.key("forms").beginArray();
    for (const Form* form : loadedForms(desktop)) {
        writeForm(writer, desktop, *form);
    }
    writer.endArray();
    writer.key("state").beginObject();
    // An empty StateWriter is skipped, leaving "state" empty or holding only "rotate".
    if (writeState) {
        writeState(writer);
    }
    // Only a turned screen says so, so dumps of an upright one stay as they were.
    if (desktop.rotation() != ScreenRotation::Upright) {
        writer.key("rotate").number(degreesOf(desktop.rotation()));
    }
    writer.endObject();
    writer.endObject();
}

std::string sceneDumpText(const Desktop& desktop, Milliseconds timeMs,
                          const StateWriter& writeState) {
    JsonWriter writer;
    writeSceneDump(writer, desktop, timeMs, writeState);
    // The dump text ends in a newline.
    return writer.text() + "\n";
}

bool writeSceneDumpFile(const std::string& path, const Desktop& desktop, Milliseconds timeMs,
                        const StateWriter& writeState, std::string* error) {
    const std::string text = sceneDumpText(desktop, timeMs, writeState);
    // The temporary file sits beside the target, for example "scene.json.tmp" for "scene.json", so
    // the rename stays within one directory.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing before the check makes a failure while flushing the last bytes show up in the
        // stream state as well.
        out.close();
        if (!out) {
            if (error) {
                *error = "cannot write " + temporary;
            }
            return false;
        }
    }
    std::error_code failure;
    // The error_code overload reports a failure in `failure` instead of throwing; on success the
    // complete file replaces any earlier dump in one step.
    std::filesystem::rename(temporary, path, failure);
    if (failure) {
        if (error) {
            *error = "cannot replace " + path + ": " + failure.message();
        }
        // The result of this removal is not checked; the message already set describes the failed
        // rename.
        std::filesystem::remove(temporary, failure);
        return false;
    }
    return true;
}

// Writes a key and then an array, so it must be called inside an open object, such as from a
// StateWriter while "state" is being written.
void writeMessages(JsonWriter& writer, const Desktop& desktop) {
    writer.key("messages");
    writeStrings(writer, desktop.messages());
}

} // namespace arv::ui
