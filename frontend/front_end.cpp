// The front end's process: its start and its part of the scene dump.
#include "frontend/front_end.h"

#include "frontend/startup/app_dir_lock.h"

#include "platform/ui/scene_dump.h"

namespace arv::frontend {

namespace {

void writePlayer(ui::JsonWriter& writer, const char* name, const media::MediaPlayer& player) {
    writer.key(name).beginObject();
    writer.key("fileName").string(player.fileName());
    writer.key("playState").number(static_cast<int>(player.playState()));
    writer.key("volume").number(player.volume());
    writer.endObject();
}

} // namespace

FrontEnd::FrontEnd(const FrontEndServices& services, std::string appDir)
    : m_parts(services, std::move(appDir)) {}

void FrontEnd::start() {
    const FrontEndServices& services = m_parts.services;
    const std::string& appDir = m_parts.AppDir;
    if (services.folderLock && !lockAppDir(*services.folderLock, appDir, services.desktop)) {
        services.loop.quit(ui::kErrorExitStatus);
        return;
    }
    if (QuitSignals* quitSignals = services.quitSignals) {
        quitSignals->watch();
        services.loop.watchForQuitRequest([quitSignals] { return quitSignals->requested(); },
                                          [this] { m_parts.exitSequence.exitOnRequest(); });
    }
    m_parts.blanker.show();
}

void FrontEnd::writeState(ui::JsonWriter& writer) const {
    const FrontEndServices& services = m_parts.services;
    const BrowsingState& browsing = m_parts.browsing;
    const BookKeeping& bookKeeping = m_parts.bookKeeping;
    writer.key("currentDirectory").number(browsing.selection.directory());
    writer.key("currentRow").number(browsing.selection.row());
    writer.key("lastDirectory").number(browsing.lastDirectory);
    writer.key("launchBusy").boolean(browsing.launchBusy);
    writer.key("idleCountdown").number(bookKeeping.idleCountdown);
    writer.key("idleDelay").number(bookKeeping.idleDelay);
    writer.key("soundMuted").boolean(bookKeeping.soundMuted);
    writer.key("shiftHeld").boolean(browsing.shiftHeld);
    writer.key("infoPage").number(browsing.infoPage);
    writer.key("CurrentSkin").string(bookKeeping.CurrentSkin);
    ui::writeMessages(writer, services.desktop);
    writer.key("players").beginObject();
    writePlayer(writer, "mpBg", services.mpBg);
    writePlayer(writer, "mpFX", services.mpFX);
    writePlayer(writer, "mpIntro", services.mpIntro);
    writer.endObject();
}

} // namespace arv::frontend
