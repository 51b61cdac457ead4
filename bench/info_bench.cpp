// Opening the information panel's history page on the last entry of a generated 40 MB
// history.dat: with the offset index (built once, then a seek), and by scanning the file the
// way the item reader does. The index's one-time build is measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/info/dat_index.h"
#include "frontend/info/dat_items.h"
#include "platform/posix/posix_file_system.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTargetBytes = 40u * 1024u * 1024u;

std::string gameName(int index) {
    return "game" + std::to_string(index);
}

// Entries of about 800 bytes each, with commas in the text as real files have.
class HistoryFile final {
public:
    HistoryFile() : m_path(fs::temp_directory_path() / "arv-info-bench-history.dat") {
        if (fs::exists(m_path) && fs::file_size(m_path) >= kTargetBytes) {
            countEntries();
            return;
        }
        std::ofstream out(m_path, std::ios::binary);
        out << "# history of generated games\r\n";
        std::size_t written = 0;
        for (m_entries = 0; written < kTargetBytes; ++m_entries) {
            std::ostringstream entry;
            entry << "$info=" << gameName(m_entries) << ",\r\n$bio\r\n\r\n";
            for (int line = 0; line < 10; ++line) {
                entry << "Line " << line << " of the story, with a comma, and some more words "
                      << "about the machine.\r\n";
            }
            entry << "$end\r\n\r\n";
            written += entry.str().size();
            out << entry.str();
        }
    }
    std::string path() const { return m_path.string(); }
    std::string lastGame() const { return gameName(m_entries - 1); }

private:
    void countEntries() {
        std::ifstream in(m_path, std::ios::binary);
        std::string line;
        m_entries = 0;
        while (std::getline(in, line)) {
            m_entries += line.rfind("$info=", 0) == 0 ? 1 : 0;
        }
    }

    fs::path m_path;
    int m_entries = 0;
};

const HistoryFile& historyFile() {
    static const HistoryFile file;
    return file;
}

void BM_OpenLastEntryIndexed(benchmark::State& state) {
    arv::PosixFileSystem fileSystem;
    arv::frontend::DatIndex index;
    const HistoryFile& file = historyFile();
    benchmark::DoNotOptimize(index.entryText(fileSystem, file.path(), file.lastGame()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.entryText(fileSystem, file.path(), file.lastGame()));
    }
}

void BM_OpenLastEntryScanned(benchmark::State& state) {
    arv::PosixFileSystem fileSystem;
    const HistoryFile& file = historyFile();
    for (auto _ : state) {
        const auto text = fileSystem.readFile(file.path());
        const auto start = arv::frontend::findEntry(*text, file.lastGame());
        std::istringstream in(*text);
        in.seekg(static_cast<std::streamoff>(*start));
        benchmark::DoNotOptimize(arv::frontend::entryTextFrom(in));
    }
}

// The first opening after the file changed: the whole file is scanned once.
void BM_BuildIndex(benchmark::State& state) {
    arv::PosixFileSystem fileSystem;
    const HistoryFile& file = historyFile();
    for (auto _ : state) {
        fs::remove(file.path() + ".idx");
        arv::frontend::DatIndex index;
        benchmark::DoNotOptimize(index.entryText(fileSystem, file.path(), file.lastGame()));
    }
}

// The first opening of a later run: the index saved beside the file is read back.
void BM_LoadSavedIndex(benchmark::State& state) {
    arv::PosixFileSystem fileSystem;
    const HistoryFile& file = historyFile();
    arv::frontend::DatIndex().entryText(fileSystem, file.path(), file.lastGame());
    for (auto _ : state) {
        arv::frontend::DatIndex index;
        benchmark::DoNotOptimize(index.entryText(fileSystem, file.path(), file.lastGame()));
    }
}

BENCHMARK(BM_OpenLastEntryIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenLastEntryScanned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSavedIndex)->Unit(benchmark::kMillisecond);

} // namespace
