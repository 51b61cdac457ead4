// The selection: quiet moves, the shown list's say on which rows exist, and one drawing per
// show in the followers' order.
#include "frontend/state/selection.h"

#include <string>

#include <gtest/gtest.h>

namespace arv::frontend {
namespace {

TEST(SelectionTest, MovesAreQuietTheListRefusesRowsItHasNotAndShowDrawsInOrder) {
    Selection selection;
    std::string drawn;
    selection.mirrorRowsInto([](int row) { return row >= 0 && row < 3 ? row : -1; });
    selection.follow([&] { drawn += "page "; });
    selection.follow([&] { drawn += "artwork "; });

    selection.setDirectory(2);
    selection.setRow(1);
    EXPECT_EQ(drawn, "") << "a move draws nothing by itself";
    selection.show();
    EXPECT_EQ(drawn, "page artwork ");
    EXPECT_EQ(selection.directory(), 2);
    EXPECT_EQ(selection.row(), 1);

    selection.setRow(3);
    EXPECT_EQ(selection.row(), -1) << "a row the shown list does not have is no row";
}

} // namespace
} // namespace arv::frontend
