// The saved offset index of a game information file beside the file it describes: a
// lookup through any index, whatever it holds, reads inside the file.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include "frontend/info/dat_index.h"
#include "platform/posix/posix_file_system.h"

using namespace arv;

namespace {

void writeHostFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The index names the file by its real size and time, so the targets' index is read.
    static const std::string folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("arv-fuzz-dat-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    FuzzedDataProvider input(data, size);
    const std::string setName = input.ConsumeRandomLengthString(64);
    const std::string dat = input.ConsumeRandomLengthString();
    const std::string indexBody = input.ConsumeRemainingBytesAsString();
    const std::string path = folder + "history.dat";
    writeHostFile(path, dat);
    PosixFileSystem fs;
    const std::optional<FileStamp> stamp = fs.stamp(path);
    writeHostFile(path + ".idx", "arv-dat-index-1 " + std::to_string(stamp->size) + " " +
                                     std::to_string(stamp->modifiedNanoseconds) + "\n" + indexBody);
    frontend::DatIndex index;
    index.entryText(fs, path, setName);
    std::filesystem::remove(path + ".idx");
    frontend::DatIndex fresh;
    fresh.entryText(fs, path, setName);
    return 0;
}
