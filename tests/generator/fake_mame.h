// A stand-in for MAME: answers each listing option with a chosen exit status and output, and
// records how it was started. Output that is not redirected to a file is handed over in small
// pieces, as a pipe may give it.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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
        bool outputHandled = false; // the output went to the request's handler
    };

    LaunchResult runAndWait(const LaunchRequest& request) override {
        calls.push_back({request.arguments, std::filesystem::current_path().string(),
                         request.outputFile.value_or(""), request.onOutput != nullptr});
        if (onRun) {
            onRun();
        }
        const std::string option = request.arguments.size() > 1 ? request.arguments[1] : "";
        const MameAnswer answer = answers[option];
        if (request.outputFile) {
            std::ofstream(*request.outputFile, std::ios::binary) << answer.output;
        } else if (request.onOutput) {
            for (std::size_t at = 0; at < answer.output.size(); at += kPiece) {
                request.onOutput(std::string_view(answer.output).substr(at, kPiece));
            }
        }
        return {true, answer.exitCode, ""};
    }

    std::map<std::string, MameAnswer> answers;
    std::vector<Call> calls;
    std::function<void()> onRun;

private:
    static constexpr std::size_t kPiece = 7;
};

} // namespace arv::generator::test
