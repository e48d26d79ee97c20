// SPDX-License-Identifier: MIT
// The master's board taken back stone by stone holds what a board set up afresh holds, under
// every rule and on the smallest and the largest board.
#include "ai/master/master_board.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

namespace {

// Every cell's threat and value for both sides, the counts, the sums and the key; the line
// counts also against a count of the lines themselves.
void ExpectSame(const CMasterBoard& got, const CMasterBoard& want, const char* when) {
    ASSERT_EQ(got.Hash(), want.Hash()) << when;
    ASSERT_EQ(got.StoneCount(), want.StoneCount()) << when;
    for (Colour colour : {Colour::White, Colour::Black}) {
        ASSERT_EQ(got.ValueSum(colour), want.ValueSum(colour)) << when;
        // The line counts against a count of every empty cell's lines.
        std::array<int, 8> lines{};
        for (int cell : want.Points())
            if (want.IsEmpty(cell))
                for (int d = 0; d < DirectionCount; ++d) ++lines[want.Line(colour, cell, d)];
        for (int p = LineDeadTwo; p <= LineFive; ++p)
            ASSERT_EQ(got.LineCount(colour, static_cast<LinePattern>(p)), lines[p])
                << when << " pattern " << p;
        for (int t = 0; t < ThreatKinds; ++t)
            ASSERT_EQ(got.ThreatCount(colour, static_cast<PointThreat>(t)),
                      want.ThreatCount(colour, static_cast<PointThreat>(t)))
                << when;
        for (int cell : want.Points()) {
            ASSERT_EQ(got.At(cell), want.At(cell)) << when;
            if (!want.IsEmpty(cell)) continue;
            ASSERT_EQ(got.Threat(colour, cell), want.Threat(colour, cell)) << when << " " << cell;
            ASSERT_EQ(got.Value(colour, cell), want.Value(colour, cell)) << when << " " << cell;
        }
    }
}

TEST(MasterBoard, TakenBackHoldsWhatABoardSetUpAfreshHolds) {
    for (GameRule rule : {GameRule::Freestyle, GameRule::Standard, GameRule::Renju}) {
        for (int size : {15, 20}) {
            SCOPED_TRACE(testing::Message()
                         << "rule " << static_cast<int>(rule) << " size " << size);
            std::mt19937 random(static_cast<unsigned>(size * 7 + static_cast<int>(rule)));
            auto played = std::make_unique<CMasterBoard>();
            auto fresh = std::make_unique<CMasterBoard>();
            for (int game = 0; game < 6; ++game) {
                played->Reset(size, rule);
                std::vector<BoardPoint> stones;
                // Stones packed near the centre, so that lines of every length meet.
                const int moves = 30 + game * 10;
                while (static_cast<int>(stones.size()) < moves) {
                    std::uniform_int_distribution<int> near(size / 2 - 5, size / 2 + 5);
                    const BoardPoint p{near(random), near(random)};
                    const int cell = played->Cell(p.x, p.y);
                    if (!played->IsEmpty(cell)) continue;
                    played->Play(cell);
                    stones.push_back(p);
                }
                ASSERT_NO_FATAL_FAILURE(ExpectSame(*played, *played, "after playing"));
                // Back a few stones at a time, each time against a board set up afresh.
                while (!stones.empty()) {
                    const int back = std::min<int>(1 + game % 3, static_cast<int>(stones.size()));
                    for (int i = 0; i < back; ++i) {
                        played->Undo();
                        stones.pop_back();
                    }
                    fresh->Reset(size, rule);
                    Colour colour = Colour::Black;
                    for (const BoardPoint p : stones) {
                        fresh->PlaceStone(p.x, p.y, colour);
                        colour = Other(colour);
                    }
                    fresh->SetSideToMove(colour);
                    ASSERT_NO_FATAL_FAILURE(ExpectSame(*played, *fresh, "after taking back"));
                }
            }
        }
    }
}

}  // namespace
