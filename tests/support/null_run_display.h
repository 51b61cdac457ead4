// A generate run's display that shows nothing, for runs timed or fuzzed without a screen.
#pragma once

#include "generator/run_display.h"

namespace arv::test {

class NullRunDisplay final : public generator::RunDisplay {
public:
    void setCaption(std::string_view) override {}
    void setStatus(std::string_view) override {}
    void showGame(const GameRecord&, double) override {}
    void hideFileList() override {}
    void refreshFileList() override {}
};

} // namespace arv::test
