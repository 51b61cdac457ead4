// A stand-in for the artwork screensaver in front-end tests: each run appends its arguments
// as one line to screensaver_runs.txt in the current folder and ends at once.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        line += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    std::ofstream("screensaver_runs.txt", std::ios::app) << line << "\n";
    return 0;
}
