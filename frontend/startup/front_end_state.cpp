// The front end's part of the scene dump: the shared browsing state and the three players.
#include "frontend/startup/front_end_state.h"

#include "frontend/startup/front_end.h"
#include "platform/ui/scene_dump.h"

namespace arv::frontend {

namespace {

// Writes one player as an object under the given name, holding its file name, its play state as
// the enum's integer value, and its volume.
void writePlayer(ui::JsonWriter& writer, const char* name, const media::MediaPlayer& player) {
    writer.key(name).beginObject();
    writer.key("fileName").string(player.fileName());
    writer.key("playState").number(static_cast<int>(player.playState()));
    writer.key("volume").number(player.volume());
    writer.endObject();
}

} // namespace

// Writes its values as keys straight into an object the caller has already opened; it neither
// opens nor closes one itself.
void writeFrontEndState(ui::JsonWriter& writer, const FrontEnd& frontEnd) {
    const BookKeeping& bookKeeping = frontEnd.bookKeeping;
    writer.key("currentDirectory").number(frontEnd.currentDirectory);
    // The current row is read from List1's selection, not from a stored field.
    writer.key("currentRow").number(frontEnd.main.control("List1").listIndex());
    writer.key("lastDirectory").number(frontEnd.lastDirectory);
    writer.key("launchBusy").boolean(frontEnd.launchBusy);
    writer.key("idleCountdown").number(bookKeeping.idleCountdown);
    writer.key("idleDelay").number(bookKeeping.idleDelay);
    writer.key("soundMuted").boolean(bookKeeping.soundMuted);
    writer.key("shiftHeld").boolean(frontEnd.shiftHeld);
    writer.key("infoPage").number(frontEnd.infoPage);
    writer.key("CurrentSkin").string(bookKeeping.CurrentSkin);
    ui::writeMessages(writer, frontEnd.services.desktop);
    // The three players are nested under "players", each keyed by its service name.
    writer.key("players").beginObject();
    writePlayer(writer, "mpBg", frontEnd.services.mpBg);
    writePlayer(writer, "mpFX", frontEnd.services.mpFX);
    writePlayer(writer, "mpIntro", frontEnd.services.mpIntro);
    writer.endObject();
}

} // namespace arv::frontend
