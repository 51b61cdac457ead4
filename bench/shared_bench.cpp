// Timings of the bulk paths: the list generator's many profile writes and master-list parsing.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "shared/profile_file.h"
#include "shared/record_line.h"
#include "shared/text_lines.h"

namespace arv {
namespace {

// Each benchmark handles 20000 keys or lines per iteration; SetItemsProcessed multiplies the
// iteration count by it, so the report gives a rate per key or per line.
constexpr int kCount = 20000;

std::string keyName(int index) {
    return "set" + std::to_string(index);
}

// Each iteration starts from a fresh profile holding only an [Other] section, so none of the 20000
// Category keys exists before its own write.
void writeProfileKeys(benchmark::State& state) {
    for (auto _ : state) {
        ProfileFile profile("[Other]\r\nx=1\r\n\r\n");
        for (int index = 0; index < kCount; ++index) {
            profile.write("Category", keyName(index), "Maze / Collect");
        }
        // Asking for the whole text after the writes keeps them from being optimised away.
        benchmark::DoNotOptimize(profile.text());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(writeProfileKeys)->Unit(benchmark::kMillisecond);

void parseAndReadProfileKeys(benchmark::State& state) {
    // The source text is built once, outside the timed loop, so only parsing the text and the
    // 20000 reads are timed.
    ProfileFile source;
    for (int index = 0; index < kCount; ++index) {
        source.write("Category", keyName(index), "Maze / Collect");
    }
    const std::string text = source.text();
    for (auto _ : state) {
        const ProfileFile profile(text);
        for (int index = 0; index < kCount; ++index) {
            benchmark::DoNotOptimize(profile.read("category", keyName(index)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(parseAndReadProfileKeys)->Unit(benchmark::kMillisecond);

// Each line has pipe-separated fields ending in an empty field and CRLF, with the set name both
// first and fifth; 20000 such lines make one text.
std::string makeMasterList() {
    std::string text;
    for (int index = 0; index < kCount; ++index) {
        const std::string name = keyName(index);
        text += name + "|Game number " + std::to_string(index) + "|1985|Maker|" + name +
                "|MAME|Maze / Collect|0.37b5||good|raster horizontal "
                "224x288|joy4way 1p 2b|driver.c|\r\n";
    }
    return text;
}

void parseMasterList(benchmark::State& state) {
    const std::string text = makeMasterList();
    for (auto _ : state) {
        std::vector<GameRecord> records;
        // Reserving the full count keeps vector growth out of the parsing time.
        records.reserve(kCount);
        for (const std::string_view line : splitTextLines(text)) {
            records.push_back(parseRecordLine(line));
        }
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    // Bytes processed lets the report show parsing throughput over the whole text as well as per
    // record.
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(parseMasterList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace arv
