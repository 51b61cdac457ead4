// One demo per set of MAME options in the build folder, made under a lock (tests run in
// parallel), then copied and moved to the test's folder.
#include "tests/e2e/shared_demo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/posix/posix_process_launcher.h"
#include "tests/support/build_paths.h"

namespace arv::test {

namespace {

namespace stdfs = std::filesystem;

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word + " ";
    }
    return text;
}

std::string sharedDemoFolder(const std::vector<std::string>& mameOptions) {
    const std::size_t key = std::hash<std::string>{}(joined(mameOptions));
    return buildFolder() + "/e2e-demo/" + std::to_string(key);
}

bool run(LaunchRequest request, std::string& error) {
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    if (!result.started || result.exitCode != 0) {
        error = request.arguments.front() + " failed: " + result.error;
        return false;
    }
    return true;
}

// Held while a test brings the shared demo up to date and copies it: tests run in parallel.
class FolderLock {
public:
    explicit FolderLock(const std::string& path)
        : m_descriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_descriptor >= 0) {
            ::flock(m_descriptor, LOCK_EX);
        }
    }
    ~FolderLock() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Brings the shared demo up to date, its script's output in `log`: a run that found the demo
// up to date says only that, so the output of the run that made it is kept beside it.
bool makeSharedDemo(const std::string& folder, const std::vector<std::string>& mameOptions,
                    const std::string& log, std::string& error) {
    LaunchRequest request;
    request.program = "/bin/bash";
    request.arguments = {request.program, checkoutScript("make-demo"), folder, buildFolder()};
    request.arguments.insert(request.arguments.end(), mameOptions.begin(), mameOptions.end());
    request.outputFile = log;
    request.errors = ErrorOutput::WithOutput;
    if (!run(request, error)) {
        error += "\n" + readAll(log);
        return false;
    }
    const stdfs::copy_options replace = stdfs::copy_options::overwrite_existing;
    if (readAll(log).find("is up to date") == std::string::npos) {
        stdfs::copy_file(log, folder + ".log", replace);
    } else {
        stdfs::copy_file(folder + ".log", log, replace);
    }
    return true;
}

// Rewrites every file that names the shared demo's folder to name `appDir` instead.
void moveFolderNames(const std::string& from, const std::string& appDir) {
    for (const stdfs::directory_entry& entry : stdfs::recursive_directory_iterator(appDir)) {
        if (!entry.is_regular_file() || entry.is_symlink()) {
            continue;
        }
        std::string text;
        {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
        }
        if (text.find(from) == std::string::npos) {
            continue;
        }
        std::string moved;
        std::size_t start = 0;
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, start)) {
            moved.append(text, start, at - start).append(appDir);
            start = at + from.size();
        }
        moved.append(text, start);
        const stdfs::file_time_type written = stdfs::last_write_time(entry.path());
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << moved;
        stdfs::last_write_time(entry.path(), written);
    }
}

} // namespace

bool copySharedDemo(const std::vector<std::string>& mameOptions, const std::string& appDir,
                    const std::string& log, std::string& error) {
    const std::string folder = sharedDemoFolder(mameOptions);
    stdfs::create_directories(stdfs::path(folder).parent_path());
    const FolderLock lock(folder + ".lock");
    if (!makeSharedDemo(folder, mameOptions, log, error)) {
        return false;
    }
    LaunchRequest copy;
    copy.program = "/bin/cp";
    copy.arguments = {copy.program, "-a", folder + "/.", appDir};
    if (!run(copy, error)) {
        return false;
    }
    // The demo names its folder without a final separator; root() has one.
    std::string target = appDir;
    while (target.size() > 1 && target.back() == '/') {
        target.pop_back();
    }
    moveFolderNames(folder, target);
    return true;
}

} // namespace arv::test
