// The demo's text files: settings, directories, emulator files, the skin's layout, scheme and
// playlist, the information texts, categories, custom programs and the ROM placeholders.
#include "demo/demo_texts.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "common/paths.h"
#include "demo/demo_cabinet.h"
#include "demo/demo_catalogue.h"
#include "demo/demo_layout.h"

namespace arv::demo {

namespace {

constexpr const char* kEol = "\r\n";
constexpr std::uint32_t kBackColour = 0x1B2631;
constexpr std::uint32_t kTextColour = 0xD5DBDB;
constexpr std::uint32_t kHighlightColour = 0xF4D03F;

bool writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool writeProgram(const std::string& path, const std::string& text) {
    if (!writeText(path, text)) {
        return false;
    }
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_all | perms::group_read | perms::group_exec |
                                           perms::others_read | perms::others_exec);
    return true;
}

// Skin and scheme colours are blue × 65536 + green × 256 + red.
std::uint32_t schemeColour(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::string box(const DesignBox& b) {
    std::ostringstream text;
    text << b.top << "," << b.left << "," << b.width << "," << b.height << kEol;
    return text.str();
}

std::string skinIni(const SkinDesign& d) {
    std::ostringstream t;
    // The cabinet picture is not shown: the turning cabinet takes its place.
    t << box(d.screen) << "-1" << kEol << box(d.cabinet) << "0" << kEol << box(d.flyer) << "-1"
      << kEol << box(d.marquee) << "-1" << kEol << box(d.list) << "1" << kEol << "\"list\"" << kEol
      << d.thumbWidth << "," << d.thumbHeight << kEol << box(d.path) << "-1" << kEol << d.navTop
      << "," << d.navLeft << kEol << "-1" << kEol << "60" << kEol << "2,2"
      << kEol
      // The logo is the one rectangle written with its height before its width.
      << d.logo.top << "," << d.logo.left << "," << d.logo.height << "," << d.logo.width << kEol
      << "-1" << kEol << box(d.title) << "-1" << kEol << box(d.cabinet) << "-1"
      << kEol
      // The video previews play in the screenshot box and on the cabinet's screen.
      << "0" << kEol << "-1" << kEol << "-1" << kEol;
    return t.str();
}

std::string schemeCfg() {
    std::ostringstream t;
    t << "\"DejaVu Sans\",16," << schemeColour(kBackColour) << "," << schemeColour(kTextColour)
      << "," << schemeColour(kHighlightColour) << ",210,#FALSE#" << kEol;
    return t.str();
}

// A standard pad, its buttons numbered as SDL's game-controller layout numbers them: A
// launches, B goes back (and, written "Exit", also leaves a running game), X opens the
// information panel, Y marks a favourite, the shoulders page, Start opens the settings menu;
// the pad's left and right change directory.
std::string padBindings() {
    static constexpr const char* kBindings[][2] = {
        {"b0", "SELECT"},   {"b1", "Exit"},       {"b2", "INFO"},        {"b3", "FAVOURITE"},
        {"b4", "LEFTPAGE"}, {"b5", "RIGHTPAGE"},  {"b7", "CONFIG"},      {"up", "UP"},
        {"down", "DOWN"},   {"left", "PREVPATH"}, {"right", "NEXTPATH"},
    };
    std::string section = std::string("[Joystick]") + kEol;
    for (const auto& [key, action] : kBindings) {
        section += std::string(key) + "=" + action + kEol;
    }
    return section;
}

// Zero resolution keeps the desktop's own mode: the front end fills whatever screen it is on.
// A tap moves one row. A minute without input starts the artwork screensaver.
std::string arvelloIni() {
    return std::string("[Arvello]") + kEol + "MenuStyle=3" + kEol + "xres=0" + kEol + "yres=0" +
           kEol + "Rotate=0" + kEol + "[SpecialOptions]" + kEol + "HistoryDirectories=1" + kEol +
           "StepOnPress=1" + kEol + padBindings() + "[BookKeeping]" + kEol +
           "Current Skin=\\Arvello\\" + kEol + "ScreenSaverRate=60" + kEol + "VolRate=-600" + kEol +
           "Mute=0" + kEol;
}

// Without MAME the first directory's caption says so, where the player looks first.
std::string dirsIni(const std::string& appDir, bool mameInstalled) {
    std::ostringstream t;
    t << "[Dirs]" << kEol << "roms=" << appDir << "roms" << kEol << "Primary Artwork Dir=" << appDir
      << "artwork/" << kEol << "Additional AW Dirs=" << appDir << "programs/artwork/" << kEol
      << "[STARTVD]" << kEol;
    for (const DemoDirectory& directory : kDemoDirectories) {
        const bool first = &directory == &kDemoDirectories[0];
        t << "[PATH]" << kEol << "logo=" << directory.logo << kEol << "name=" << directory.caption
          << (first && !mameInstalled ? " - MAME is not installed" : "") << kEol << "clones=1"
          << kEol << "entries:" << directory.entries << kEol << "filters:" << kEol;
    }
    t << "[/STARTVD]" << kEol;
    return t.str();
}

std::string mameOptions(const DemoSetup& setup) {
    const std::string mame = setup.appDir + "mame/";
    std::string options = "-rompath \"" + setup.appDir + "roms\" -cfg_directory \"" + mame +
                          "cfg\" -nvram_directory \"" + mame + "nvram\" -snapshot_directory \"" +
                          mame + "snap\" -homepath \"" + mame +
                          "\" -nowindow -noswitchres -skip_gameinfo "
                          "-noconfirm_quit";
    if (!setup.mameOptions.empty()) {
        options += " " + setup.mameOptions;
    }
    return options;
}

// Line 5 is 0: MAME has no "-keyx" option, and Esc already ends it.
std::string mameCfg(const DemoSetup& setup) {
    return std::string("extension=.zip") + kEol + "path=" + parentFolderOf(setup.mameProgram) +
           kEol + "exe=" + fileNameOf(setup.mameProgram) + kEol + "fullpath=0" + kEol +
           "exitkeys=0" + kEol + "options;" + mameOptions(setup) + kEol;
}

std::string templateCfg() {
    return std::string("extension=.zip") + kEol + "path=" + kEol + "exe=" + kEol + "fullpath=1" +
           kEol + "exitkeys=0" + kEol + "options;" + kEol;
}

std::string datFile(std::string_view heading, std::string_view marker,
                    std::string_view DemoGame::*text) {
    std::string dat = "# " + std::string(heading) + kEol + kEol;
    for (const DemoGame& game : kDemoGames) {
        dat += "$info=" + std::string(game.romName) + "," + kEol + std::string(marker) + kEol;
        std::istringstream lines{std::string(game.*text)};
        for (std::string line; std::getline(lines, line);) {
            dat += line + kEol;
        }
        dat += std::string("$end") + kEol + kEol;
    }
    return dat;
}

std::string catverIni() {
    std::string ini = std::string("[Category]") + kEol;
    for (const DemoGame& game : kDemoGames) {
        ini += std::string(game.romName) + "=" + std::string(game.category) + kEol;
    }
    return ini + "[VerAdded]" + kEol;
}

std::string customList(const std::string& appDir) {
    std::string list;
    for (const DemoProgram& program : kDemoPrograms) {
        list += appDir + "programs/" + std::string(program.name) + "|" +
                std::string(program.title) + "|" + std::string(program.year) + "|" +
                std::string(program.maker) + "|" + std::string(program.name) + "|Custom|" +
                std::string(program.category) + "|||na|na|na||" + kEol;
    }
    return list;
}

// Every game is shown in the demo's own cabinet.
std::string cabinetRules() {
    return std::string("# The 3D cabinet of games without a model of their own") + kEol +
           "default=" + std::string(kCabinetModel) + kEol;
}

// The programs ignore the argument the front end gives Custom programs.
std::string pictureShow() {
    return "#!/usr/bin/env bash\n"
           "# The demo games' title screens, three seconds each, full screen; Esc ends the show.\n"
           "set -euo pipefail\n"
           "here=$(dirname \"$(readlink -f \"$0\")\")\n"
           "exec ffplay -loglevel error -fs -autoexit -window_title 'Picture Show' "
           "-framerate 1/3 \"$here/slides/%d.png\"\n";
}

std::string musicBox(const std::string& piece) {
    return "#!/usr/bin/env bash\n"
           "# One piece of the demo's music with its waveform, full screen; Esc ends it.\n"
           "set -euo pipefail\n"
           "here=$(dirname \"$(readlink -f \"$0\")\")\n"
           "exec ffplay -loglevel error -fs -autoexit -window_title 'Music Box' -showmode waves "
           "\"$here/../themes/Arvello/" +
           piece + "\"\n";
}

} // namespace

bool writeSkinTexts(const std::string& skinFolder, const std::vector<std::string>& music) {
    std::string playlist = std::string("# The demo's background music") + kEol;
    // Entries reach the music player as written, so they name the files in full.
    for (const std::string& piece : music) {
        playlist += skinFolder + piece + kEol;
    }
    return writeSkinLayout(skinFolder, kLandscapeSkin) &&
           writeText(skinFolder + "scheme.cfg", schemeCfg()) &&
           writeText(skinFolder + "background.m3u", playlist);
}

bool writeSkinLayout(const std::string& skinFolder, const SkinDesign& design) {
    return writeText(skinFolder + "skin.ini", skinIni(design));
}

bool writeAppDirTexts(const DemoSetup& setup, const std::vector<std::string>& music) {
    const std::string& dir = setup.appDir;
    bool written = writeText(dir + "arvello.ini", arvelloIni()) &&
                   writeText(dir + "dirs.ini", dirsIni(dir, setup.mameInstalled)) &&
                   writeText(dir + "cfgs/MAME.cfg", mameCfg(setup)) &&
                   writeText(dir + "cfgs/template.cfg", templateCfg()) &&
                   writeText(dir + "mamedats/mameinfo.dat",
                             datFile("Notes on the demo machines", "$mame", &DemoGame::info)) &&
                   writeText(dir + "mamedats/history.dat",
                             datFile("Stories of the demo machines", "$bio", &DemoGame::history)) &&
                   writeText(dir + "list generator/catvers/catver.ini", catverIni()) &&
                   writeText(dir + "custom.lst", customList(dir)) &&
                   writeText(dir + "3dPlugin.ini", cabinetRules()) &&
                   writeProgram(dir + "programs/pictureshow", pictureShow()) &&
                   writeProgram(dir + "programs/musicbox", musicBox(music.front()));
    // Empty archives are enough: the rescan only asks whether a ROM file is there.
    for (const DemoGame& game : kDemoGames) {
        written = written && writeText(dir + "roms/" + std::string(game.romName) + ".zip", "");
    }
    return written;
}

} // namespace arv::demo
