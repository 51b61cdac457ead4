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

bool createListsFolder(FileSystem& fs, const std::string& appDir) {
    return fs.createDirectory(joinPath(appDir, kListsFolder));
}

bool writeListCache(FileBatch& caches, const std::string& appDir, int directory,
                    const DirectoryList& list) {
    std::string contents;
    contents.reserve(list.textSize() + list.size() * (GameRecord::kFieldCount + 1));
    for (std::size_t row = 0; row < list.size(); ++row) {
        for (std::size_t field = 0; field < GameRecord::kFieldCount; ++field) {
            if (field > 0) {
                contents.push_back('|');
            }
            contents += list.field(row, field);
        }
        contents += "\r\n";
    }
    return caches.add(listCachePath(appDir, directory), contents);
}

DirectoryList readListCache(FileSystem& fs, const std::string& appDir, int directory) {
    DirectoryList list;
    const auto text = fs.readFile(listCachePath(appDir, directory));
    if (!text) {
        return list;
    }
    const std::vector<std::string_view> lines = splitTextLines(*text);
    list.reserve(lines.size(), text->size());
    for (const std::string_view line : lines) {
        const std::string clean = cleanRecordLine(line);
        const DirectoryList::Fields fields = splitRecordFields(clean);
        if (fields[0].empty()) {
            break;
        }
        list.append(fields);
    }
    return list;
}

} // namespace arv::frontend
