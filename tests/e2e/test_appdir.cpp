// The AppDir an end-to-end test starts a program on, field by field: skin, settings, the MAME
// set-up, the directory list and the cached lists of its directories.
#include "tests/e2e/test_appdir.h"

namespace arv::test {

namespace {

// Each directory becomes one [PATH] block between [STARTVD] and [/STARTVD]. For kAllGames that is
// "[PATH]\r\nlogo=all.png\r\nname=All Games\r\nclones=1\r\nentries:5=MAME\r\nfilters:\r\n".
std::string dirsIni(const TestAppDir& appDir) {
    std::string text = "[Dirs]\r\nroms=" + appDir.roms +
                       "\r\nPrimary Artwork Dir=" + appDir.artwork +
                       "\r\nAdditional AW Dirs=\r\n[STARTVD]\r\n";
    for (const TestDirectory& directory : appDir.directories) {
        text += "[PATH]\r\nlogo=" + directory.logo + "\r\nname=" + directory.name +
                "\r\nclones=" + (directory.clones ? "1" : "0") +
                "\r\nentries:" + directory.entries + "\r\nfilters:\r\n";
    }
    return text + "[/STARTVD]\r\n";
}

} // namespace

// Only fields that are set give files. dirs.ini is written only when there are directories, so
// `roms` and `artwork` alone write nothing.
std::map<std::string, std::string> TestAppDir::files() const {
    std::map<std::string, std::string> files;
    if (skin) {
        files["themes/Arvello/skin.ini"] = *skin;
        files["themes/Arvello/scheme.cfg"] = "\"DejaVu Sans\",14,0,16777215,65535,200,0\r\n";
    }
    if (settings) {
        files["arvello.ini"] = *settings;
    }
    if (mameConfig) {
        files["cfgs/MAME.cfg"] = *mameConfig;
    }
    if (!directories.empty()) {
        files["dirs.ini"] = dirsIni(*this);
    }
    for (std::size_t index = 0; index < lists.size(); ++index) {
        // The names have a space before the index, as in "lists/ 0.lst".
        files["lists/ " + std::to_string(index) + ".lst"] = lists[index];
    }
    return files;
}

std::string listRow(const std::string& romName, const std::string& description) {
    return romName + "|" + description + "|1981|Maker|" + romName + "|MAME|Maze|0.30|0|good|" +
           "raster|joy4way||\r\n";
}

} // namespace arv::test
