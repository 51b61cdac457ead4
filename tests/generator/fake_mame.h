// A stand-in for MAME: answers each listing option with a chosen exit status and output, and
// records how it was started.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/process_launcher.h"

namespace arv::generator::test {

struct MameAnswer {
    int exitCode = 0;
    std::string output;
};

class FakeMame final : public ProcessLauncher {
public:
    struct Call {
        std::vector<std::string> arguments;
        std::string currentFolder;
        std::string outputFile;
    };

    LaunchResult runAndWait(const LaunchRequest& request) override {
        calls.push_back({request.arguments, std::filesystem::current_path().string(),
                         request.outputFile.value_or("")});
        if (onRun) {
            onRun();
        }
        const std::string option = request.arguments.size() > 1 ? request.arguments[1] : "";
        const MameAnswer answer = answers[option];
        if (request.outputFile) {
            std::ofstream(*request.outputFile, std::ios::binary) << answer.output;
        }
        return {true, answer.exitCode, ""};
    }

    std::map<std::string, MameAnswer> answers;
    std::vector<Call> calls;
    std::function<void()> onRun;
};

} // namespace arv::generator::test
