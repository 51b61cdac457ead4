// The per-directory list cache AppDir\lists\ " <n>.lst": what start-up shows instead of
// building the directories again.
#include "frontend/catalogue/list_cache.h"

#include "common/paths.h"
#include "frontend/catalogue/number_text.h"
#include "shared/record_line.h"
#include "shared/text_lines.h"

namespace arv::frontend {

namespace {

constexpr const char* kListsFolder = "lists";

} // namespace

std::string listCachePath(const std::string& appDir, int directory) {
    return joinPath(joinPath(appDir, kListsFolder), signedNumberText(directory) + ".lst");
}

bool writeListCache(FileSystem& fs, const std::string& appDir, int directory,
                    const DirectoryList& list) {
    std::string contents;
    for (std::size_t row = 0; row < list.size(); ++row) {
        for (std::size_t field = 0; field < GameRecord::kFieldCount; ++field) {
            if (field > 0) {
                contents.push_back('|');
            }
            contents += list.field(row, field);
        }
        contents += "\r\n";
    }
    const std::string folder = joinPath(appDir, kListsFolder);
    return fs.createDirectory(folder) &&
           fs.writeFileAtomic(listCachePath(appDir, directory), contents);
}

DirectoryList readListCache(FileSystem& fs, const std::string& appDir, int directory) {
    DirectoryList list;
    const auto text = fs.readFile(listCachePath(appDir, directory));
    if (!text) {
        return list;
    }
    for (const std::string_view line : splitTextLines(*text)) {
        const GameRecord record = parseRecordLine(line);
        if (record.romName.empty() || list.full()) {
            break;
        }
        list.append(record);
    }
    return list;
}

} // namespace arv::frontend
