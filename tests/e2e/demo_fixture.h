// Tests on the demo AppDir as a newcomer gets it: made by the demo script from the build, once
// per build and set of MAME options, and copied into the test's folder.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/program_test.h"
#include "tests/e2e/shared_demo.h"

namespace arv::test {

class DemoTest : public ProgramTest {
protected:
    // Puts the demo in the test's folder, which the front end then takes as its AppDir; the
    // demo script's output is in make-demo.txt.
    void SetUp() override {
        ProgramTest::SetUp();
        std::string error;
        ASSERT_TRUE(copySharedDemo(extraMameOptions(), root(), path("make-demo.txt"), error))
            << error;
    }

    // Options added to the demo's MAME command line.
    virtual std::vector<std::string> extraMameOptions() const { return {}; }
};

} // namespace arv::test
