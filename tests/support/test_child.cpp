// A stand-in child program for process tests. It prints its current folder and then each
// argument on its own line to standard output, and, given "--write FILE", also writes the
// same lines to FILE. "--exit N" sets its exit status.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    std::ostringstream report;
    report << std::filesystem::current_path().string() << "\n";
    std::string writeTo;
    int exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        report << argument << "\n";
        if (argument == "--write" && i + 1 < argc) {
            writeTo = argv[i + 1];
        } else if (argument == "--exit" && i + 1 < argc) {
            exitCode = std::atoi(argv[i + 1]);
        }
    }
    std::cout << report.str();
    if (!writeTo.empty()) {
        std::ofstream(writeTo, std::ios::binary) << report.str();
    }
    return exitCode;
}
