// The per-directory list cache AppDir\lists\ " <n>.lst": what start-up shows instead of
// building the directories again.
#include "frontend/catalogue/list_cache.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/paths.h"
#include "frontend/catalogue/number_text.h"

namespace arv::frontend {

namespace {

constexpr const char* kListsFolder = "lists";
constexpr std::string_view kLineEnd = "\r\n";

} // namespace

std::string listCachePath(const std::string& appDir, int directory) {
    return joinPath(joinPath(appDir, kListsFolder), signedNumberText(directory) + ".lst");
}

bool createListsFolder(FileSystem& fs, const std::string& appDir) {
    return fs.createDirectory(joinPath(appDir, kListsFolder));
}

bool writeListCache(FileBatch& caches, const std::string& appDir, int directory,
                    const DirectoryList& list) {
    std::size_t characters = 0;
    for (std::size_t row = 0; row < list.size(); ++row) {
        characters += list.line(row).size() + kLineEnd.size();
    }
    std::string contents;
    contents.reserve(characters);
    for (std::size_t row = 0; row < list.size(); ++row) {
        contents += list.line(row);
        contents += kLineEnd;
    }
    return caches.add(listCachePath(appDir, directory), contents);
}

// Lines the rescan wrote need no cleaning and are mostly rows already read for another
// directory, so each is first looked up as it stands, and only an unknown one is cleaned.
DirectoryList readListCache(FileSystem& fs, const std::string& appDir, int directory,
                            std::shared_ptr<RowStore> rows) {
    DirectoryList list(std::move(rows));
    const auto text = fs.readFile(listCachePath(appDir, directory));
    if (!text) {
        return list;
    }
    RowStore& store = list.store();
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Cleaning removes a CR anyway, wherever the line ends.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::optional<RowStore::Id> known = store.findLine(line);
        const RowStore::Id row = known ? *known : store.addLine(line);
        if (store.field(row, 0).empty()) {
            break;
        }
        list.append(row);
    }
    return list;
}

} // namespace arv::frontend
