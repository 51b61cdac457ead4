// A stand-in child program for process tests. It prints its current folder and then each
// argument on its own line to standard output, and, given "--write FILE", also writes the
// same lines to FILE. "--exit N" sets its exit status; "--sleep MS" makes it wait that long
// before it ends and "--fork" has a copy of it do the same, for time limits; "--ignore-term"
// makes it deaf to a request to end, as a hung program is. "--orphan" ends it at once while a
// copy carries on, as a launcher script that starts the game and exits does.
// "--signal-parent SIG" and "--signal-parent-group SIG" (TERM, HUP or INT) send that signal to
// the program that started it, or to that program's whole process group, as a logout does.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

int signalNamed(const std::string& name) {
    if (name == "HUP") {
        return SIGHUP;
    }
    if (name == "INT") {
        return SIGINT;
    }
    return SIGTERM;
}

} // namespace

int main(int argc, char** argv) {
    std::ostringstream report;
    report << std::filesystem::current_path().string() << "\n";
    std::string writeTo;
    int exitCode = 0;
    long sleepMilliseconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        report << argument << "\n";
        if (argument == "--write" && i + 1 < argc) {
            writeTo = argv[i + 1];
        } else if (argument == "--exit" && i + 1 < argc) {
            exitCode = std::atoi(argv[i + 1]);
        } else if (argument == "--sleep" && i + 1 < argc) {
            sleepMilliseconds = std::atol(argv[i + 1]);
        } else if (argument == "--fork") {
            fork();
        } else if (argument == "--ignore-term") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (argument == "--orphan") {
            if (fork() > 0) {
                std::cout << report.str() << std::flush;
                return exitCode;
            }
        } else if (argument == "--signal-parent" && i + 1 < argc) {
            kill(getppid(), signalNamed(argv[i + 1]));
        } else if (argument == "--signal-parent-group" && i + 1 < argc) {
            kill(-getpgid(getppid()), signalNamed(argv[i + 1]));
        }
    }
    std::cout << report.str() << std::flush;
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMilliseconds));
    if (!writeTo.empty()) {
        std::ofstream(writeTo, std::ios::binary) << report.str();
    }
    return exitCode;
}
