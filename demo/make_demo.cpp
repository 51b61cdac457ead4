// arv_make_demo: writes the demo's own files into an installed AppDir: skin, artwork, video
// previews, the intro, logos, sounds, music and the holiday tunes, settings, directories, emulator
// files, texts and ROM placeholders. Usage: arv_make_demo APPDIR [--mame PROGRAM] [--mame-options
// TEXT] [--without-mame]
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_artwork.h"
#include "demo/demo_cabinet.h"
#include "demo/demo_catalogue.h"
#include "demo/demo_intro.h"
#include "demo/demo_sounds.h"
#include "demo/demo_texts.h"
#include "demo/demo_tunes.h"
#include "demo/demo_videos.h"
#include "demo/ffmpeg_command.h"
#include "platform/sdl/sdl_text_measurer.h"

namespace {

using namespace arv::demo;

constexpr const char* kDefaultMame = "/usr/games/mame";

// Takes one positional APPDIR and options in any order. A second positional argument, an unknown
// option, or --mame or --mame-options with no value after it makes it return false. E.g. "out
// --mame /opt/mame" gives appDir "<cwd>/out/" and mameProgram "/opt/mame".
bool parseArguments(int argc, char** argv, DemoSetup& setup) {
    // The default is set before the loop so that a later --mame replaces it.
    setup.mameProgram = kDefaultMame;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if ((argument == "--mame" || argument == "--mame-options") && index + 1 < argc) {
            (argument == "--mame" ? setup.mameProgram : setup.mameOptions) = argv[++index];
        } else if (argument == "--without-mame") {
            setup.mameInstalled = false;
        } else if (setup.appDir.empty() && !argument.starts_with("--")) {
            // Stored absolute and lexically normalised, so "demo/../out" becomes "<cwd>/out".
            setup.appDir = std::filesystem::absolute(argument).lexically_normal().string();
        } else {
            return false;
        }
    }
    // Every path below is built by appending to appDir, so it must end in a slash.
    if (!setup.appDir.empty() && !setup.appDir.ends_with('/')) {
        setup.appDir += '/';
    }
    return !setup.appDir.empty();
}

ArtworkSubject subjectOf(const DemoGame& game) {
    return {game.romName, game.title, game.year, game.maker, game.colour, game.scene};
}

ArtworkSubject subjectOf(const DemoProgram& program) {
    return {program.name,  program.title,  program.year,
            program.maker, program.colour, program.scene};
}

bool drawPictures(arv::sdl::SdlTextMeasurer& fonts, const DemoSetup& setup,
                  const std::string& skinFolder, std::string* error) {
    // && stops at the first failure, so once one picture fails the later ones are not drawn.
    bool drawn = drawSkinPictures(fonts, skinFolder);
    int slide = 0;
    for (const DemoGame& game : kDemoGames) {
        // Slides are numbered from 1 in the order of kDemoGames, and each game's artwork is drawn
        // before its slide.
        drawn = drawn && drawArtwork(fonts, setup.appDir + "artwork/", subjectOf(game)) &&
                drawTitleScreen(
                    fonts, setup.appDir + "programs/slides/" + std::to_string(++slide) + ".png",
                    subjectOf(game));
    }
    for (const DemoProgram& program : kDemoPrograms) {
        drawn = drawn && drawArtwork(fonts, setup.appDir + "programs/artwork/", subjectOf(program));
    }
    // Spans let one loop give logos to both directory tables in the same way.
    for (const std::span<const DemoDirectory> directories :
         {std::span<const DemoDirectory>(kDemoDirectories),
          std::span<const DemoDirectory>(kHistoryDirectories)}) {
        for (const DemoDirectory& directory : directories) {
            drawn = drawn && drawLogo(fonts, setup.appDir + "logos/" + std::string(directory.logo),
                                      directory.caption, directory.colour);
        }
    }
    if (!drawn) {
        *error = "a picture could not be written";
        return false;
    }
    // SDL writes no GIF, so the thumbnail placeholder goes through ffmpeg.
    const std::string notFound = skinFolder + "NotFound.png";
    // The PNG is removed whether or not the conversion worked, and on failure error holds
    // convertWithFfmpeg's message.
    const bool converted = convertWithFfmpeg(notFound, skinFolder + "NotFound.gif", {}, error);
    std::filesystem::remove(notFound);
    return converted;
}

// The vertical skin shares everything with the demo's own skin but its layout and its
// background.
bool writeVerticalSkin(arv::sdl::SdlTextMeasurer& fonts, const std::string& skinFolder,
                       const std::string& verticalFolder) {
    namespace fs = std::filesystem;
    std::error_code failure;
    // overwrite_existing lets a rerun replace an earlier copy, and the error_code form reports a
    // failure instead of throwing.
    fs::copy(skinFolder, verticalFolder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, failure);
    // The copied background and layout are then overwritten with the vertical skin's own versions.
    return !failure && drawBackground(fonts, verticalFolder, kVerticalSkin) &&
           writeSkinLayout(verticalFolder, kVerticalSkin);
}

} // namespace

int main(int argc, char** argv) {
    DemoSetup setup;
    if (!parseArguments(argc, argv, setup)) {
        std::cerr << "usage: arv_make_demo APPDIR [--mame PROGRAM] [--mame-options TEXT] "
                     "[--without-mame]\n";
        // Status 2 means bad usage; status 1 means a write failed.
        return 2;
    }
    const std::string skinFolder = setup.appDir + "themes/Arvello/";
    // The skin folder must exist before any picture or sound is written into it.
    std::filesystem::create_directories(skinFolder);
    arv::sdl::SdlTextMeasurer fonts;
    std::string error;
    std::vector<std::string> music;
    // The steps run in order and stop at the first failure, whose message is left in error.
    // writeSounds fills music, which the text writers below need.
    if (!drawPictures(fonts, setup, skinFolder, &error) ||
        !writePreviewVideos(setup.appDir, &error) || !writeSounds(skinFolder, music, &error) ||
        !writeIntro(setup.appDir, skinFolder, &error) || !writeHolidayTunes(setup.appDir, &error)) {
        std::cerr << "arv_make_demo: " << error << "\n";
        return 1;
    }
    const std::string models = setup.appDir + "dswmedia/models/";
    std::filesystem::create_directories(models);
    // These steps give no message, so one general line covers all of them. The vertical skin comes
    // last because it copies the finished Arvello folder, texts included.
    if (!writeSkinTexts(skinFolder, music) || !writeAppDirTexts(setup, music) ||
        !writeUprightCabinet(models + std::string(kCabinetModel)) ||
        !writeVerticalSkin(fonts, skinFolder, setup.appDir + "themes/Vertical/")) {
        std::cerr << "arv_make_demo: cannot write the demo's files into " << setup.appDir << "\n";
        return 1;
    }
    std::cout << "arv_make_demo: demo written into " << setup.appDir << "\n";
    return 0;
}
