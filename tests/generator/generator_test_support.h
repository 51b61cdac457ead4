// What the list generator's tests share: a generator folder below a temporary AppDir, a
// display that records what the run showed, and the master-list lines read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/run_display.h"
#include "platform/posix/posix_file_system.h"
#include "shared/game_record.h"
#include "shared/record_line.h"
#include "shared/text_lines.h"
#include "tests/support/temp_folder.h"

namespace arv::generator::test {

class RecordingDisplay final : public RunDisplay {
public:
    void setCaption(std::string_view text) override { captions.emplace_back(text); }
    void setStatus(std::string_view text) override { statuses.emplace_back(text); }
    void showGame(const GameRecord&, double progress) override { progresses.push_back(progress); }
    void hideFileList() override { fileListHidden = true; }
    void refreshFileList() override { ++fileListRefreshes; }

    std::vector<std::string> captions;
    std::vector<std::string> statuses;
    std::vector<double> progresses;
    bool fileListHidden = false;
    int fileListRefreshes = 0;
};

class GeneratorTest : public arv::test::TempFolderTest {
protected:
    // The generator folder G inside the AppDir root(), as the program finds its own.
    std::string generatorFolder() const { return path("list generator/"); }
    void writeInGenerator(std::string_view relative, std::string_view contents) const {
        writeFile("list generator/" + std::string(relative), contents);
    }
    std::string readInGenerator(std::string_view relative) const {
        return readFile("list generator/" + std::string(relative));
    }
    // The records of a master-list text, in file order.
    static std::vector<GameRecord> recordsOf(std::string_view text) {
        std::vector<GameRecord> records;
        for (const std::string_view line : splitTextLines(text)) {
            records.push_back(parseRecordLine(line));
        }
        return records;
    }
    static const GameRecord* find(const std::vector<GameRecord>& records, std::string_view rom) {
        for (const GameRecord& record : records) {
            if (record.romName == rom) {
                return &record;
            }
        }
        return nullptr;
    }

    PosixFileSystem fs;
    RecordingDisplay display;
};

} // namespace arv::generator::test
