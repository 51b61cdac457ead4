// The pictures the screensaver shows: every picture in the snap, flyer, marquee and cabinet
// folders of the artwork folders that the front end's dirs.ini names.
#include "screensaver/artwork_pictures.h"

#include "common/paths.h"
#include "shared/profile_file.h"

namespace arv::screensaver {

namespace {

// One pattern string holding four masks, handed unchanged to each listing, so a picture's
// extension must match one of these four.
constexpr const char* kPicturePattern = "*.png;*.jpg;*.bmp;*.pcx";
// Each name ends in a backslash, so the folder, the subfolder and a listed file name join into a
// path with no further separator; this order is the order the pictures come in within each artwork
// folder.
constexpr const char* kSubFolders[] = {"snap\\", "flyers\\", "marquees\\", "cabinets\\"};

// Keeps empty pieces: "a;;b" gives "a", "", "b"; a text with no semicolon gives one piece, itself;
// a trailing ";" gives a last empty piece.
std::vector<std::string> splitAtSemicolons(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// True for the empty text too; only spaces count as blank, so a tab makes an entry non-blank.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::vector<std::string> artworkFolders(FileSystem& fs, const std::string& dirsIni) {
    const ProfileFile profile = ProfileFile::load(fs, dirsIni);
    // Joined with ";" so one split serves both keys; an empty additional list leaves only a
    // trailing empty piece, which the blank test drops.
    const std::string list = profile.read("Dirs", "Primary Artwork Dir", "c:\\mame\\") + ";" +
                             profile.read("Dirs", "Additional AW Dirs", "c:\\visualpinball\\");
    const std::string base = parentFolderOf(dirsIni);
    std::vector<std::string> folders;
    for (const std::string& folder : splitAtSemicolons(list)) {
        if (!isBlank(folder)) {
            folders.push_back(resolvedAgainst(base, folder));
        }
    }
    return folders;
}

std::vector<std::string> artworkPictures(FileSystem& fs, const std::vector<std::string>& folders) {
    std::vector<std::string> pictures;
    for (const std::string& folder : folders) {
        // A backslash is added only when missing, so "c:\mame\" and "c:\mame" give the same root.
        const std::string root = endsWithSeparator(folder) ? folder : folder + "\\";
        for (const char* subFolder : kSubFolders) {
            const std::string listed = root + subFolder;
            for (const std::string& name : fs.listFiles(listed, kPicturePattern)) {
                pictures.push_back(listed + name);
            }
        }
    }
    return pictures;
}

} // namespace arv::screensaver
