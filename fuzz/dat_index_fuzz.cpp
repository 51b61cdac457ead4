// The saved offset index of a game information file beside the file it describes: a lookup
// through any index, whatever it holds, reads inside the file, and one built afresh too.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include "common/ignore_failure.h"
#include "frontend/info/dat_index.h"
#include "fuzz/memory_file_system.h"

using namespace arv;

namespace {

// The reader seeks in the host file, so the files are kept on disk too, in a folder of the run's
// own that goes when the run ends.
struct HostFolder {
    std::string path =
        (std::filesystem::temp_directory_path() / ("arv-fuzz-dat-" + std::to_string(getpid())))
            .string();
    ~HostFolder() {
        std::error_code failure;
        ignoreFailure([&] { return std::filesystem::remove_all(path, failure); });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const HostFolder host;
    const std::string& hostFolder = host.path;
    FuzzedDataProvider input(data, size);
    const std::string setName = input.ConsumeRandomLengthString(64);
    const std::string dat = input.ConsumeRandomLengthString();
    const std::string indexBody = input.ConsumeRemainingBytesAsString();
    const std::string path = "/app/dats/history.dat";
    fuzz::MemoryFileSystem fs(hostFolder);
    fs.put(path, dat);
    // The index names the file by its size and time, as the saved one would.
    fs.put(path + ".idx", "arv-dat-index-1 " + std::to_string(dat.size()) + " 0\n" + indexBody);
    frontend::DatIndex index;
    index.entryText(fs, path, setName);
    fs.removeFile(path + ".idx");
    frontend::DatIndex fresh;
    fresh.entryText(fs, path, setName);
    return 0;
}
