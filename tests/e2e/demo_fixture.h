// Tests on the demo AppDir as a newcomer gets it: made by the demo script from the build in
// the test's folder.
#pragma once

#include <string>
#include <vector>

#include "platform/posix/posix_process_launcher.h"
#include "tests/e2e/program_test.h"

namespace arv::test {

class DemoTest : public ProgramTest {
protected:
    // Makes the demo in the test's folder, which the front end then takes as its AppDir.
    void SetUp() override {
        ProgramTest::SetUp();
        LaunchRequest request;
        request.program = "/bin/bash";
        request.arguments = {request.program, ARV_MAKE_DEMO_SCRIPT, root(), ARV_BUILD_DIR};
        const std::vector<std::string> options = extraMameOptions();
        request.arguments.insert(request.arguments.end(), options.begin(), options.end());
        request.outputFile = path("make-demo.txt");
        request.errors = ErrorOutput::WithOutput;
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        ASSERT_TRUE(result.started) << result.error;
        ASSERT_EQ(result.exitCode, 0) << readFile("make-demo.txt");
    }

    // Options added to the demo's MAME command line.
    virtual std::vector<std::string> extraMameOptions() const { return {}; }
};

} // namespace arv::test
