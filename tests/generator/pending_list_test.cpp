// Tests of the master list's order and line form.
#include "generator/pending_list.h"

#include <gtest/gtest.h>

namespace arv::generator {
namespace {

// Builds a record with the fields the master list needs; the emulator is always MAME and the year
// defaults to 1980.
GameRecord record(std::string romName, std::string description, std::string year = "1980") {
    GameRecord game;
    game.romName = std::move(romName);
    game.description = std::move(description);
    game.year = std::move(year);
    game.emulator = "MAME";
    return game;
}

TEST(PendingListTest, SortedWithoutRegardToCaseThenBySetName) {
    PendingList pending;
    pending.add(record("zeta", "beta"));
    pending.add(record("b2", "Alpha", "1981"));
    pending.add(record("b1", "alpha", "1981"));
    pending.add(record("a", "alpha", "1980"));
    pending.add(record("", "aaa nameless"));
    // Descriptions compare without regard to case, so alpha and Alpha tie and the set names b1 and
    // b2 decide their order. The record with an empty set name writes no line. Each line is
    // pipe-separated and ends in CR LF.
    EXPECT_EQ(pending.masterListText(), "a|alpha|1980|||MAME||||||||\r\n"
                                        "b1|alpha|1981|||MAME||||||||\r\n"
                                        "b2|Alpha|1981|||MAME||||||||\r\n"
                                        "zeta|beta|1980|||MAME||||||||\r\n");
}

TEST(PendingListTest, CaretInAValueKeepsTheLineWhole) {
    PendingList pending;
    pending.add(record("up", "Up^Down"));
    // A ^ inside a description is written as it is, without splitting the line or the field.
    EXPECT_EQ(pending.masterListText(), "up|Up^Down|1980|||MAME||||||||\r\n");
}

} // namespace
} // namespace arv::generator
