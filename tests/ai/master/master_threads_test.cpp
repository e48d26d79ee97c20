// SPDX-License-Identifier: MIT
// The master on several threads: the shared table under concurrent use, one thread on a node
// budget, the stop reaching every thread, and the memory of all threads within the limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "ai/master/master_board.h"
#include "ai/master/master_helpers.h"
#include "ai/master/master_listener.h"
#include "ai/master/master_opponent.h"
#include "ai/master/master_table.h"
#include "core/position.h"

namespace {

// Everything an entry holds follows from its key, so a probe can tell whether it read one
// entry whole or parts of two.
int ScoreOf(std::uint64_t key) {
    return static_cast<std::int16_t>(key >> 7);
}
int MoveOf(std::uint64_t key) {
    return static_cast<int>(key >> 23 & 0x1ff);
}
int DepthOf(std::uint64_t key) {
    return static_cast<int>(key >> 40 & 0x3f);
}

TEST(MasterTable, EntriesStoredByManyThreadsAtOnceAreNeverMixed) {
    CMasterTable table;
    table.Resize(0);  // the fewest slots, so that the threads keep meeting on the same ones
    table.Allocate();
    table.NextAge();
    constexpr int Threads = 4;
    constexpr int Rounds = 200000;
    std::vector<std::thread> threads;
    std::vector<int> mixed(Threads, 0);
    std::vector<int> found(Threads, 0);
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < Rounds; ++i) {
                const std::uint64_t key = MixBits(static_cast<std::uint64_t>(i % 5000 * 8 + t));
                table.Store(key, ScoreOf(key), MoveOf(key), DepthOf(key), BoundExact);
                // Thread 0's keys, which the others find only while it runs beside them, and
                // the thread's own last one, which it finds whenever its slot was not written
                // again in between, so that every thread reads slots the others write.
                const std::uint64_t other = MixBits(static_cast<std::uint64_t>((i * 7) % 5000 * 8));
                for (const std::uint64_t probed : {other, key}) {
                    if (const auto e = table.Probe(probed)) {
                        ++found[t];
                        mixed[t] += e->score != ScoreOf(probed) || e->move != MoveOf(probed) ||
                                    e->depth != DepthOf(probed) || e->bound != BoundExact;
                    }
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(mixed[t], 0) << "thread " << t;
        EXPECT_GT(found[t], 0) << "thread " << t;
    }
}

// Stops the search it listens to once an iteration of the depth wanted is done.
struct CStopAtDepth : CMasterListener {
    CStopAtDepth(CMasterOpponent& master, int depth) : m_master(master), m_depth(depth) {}
    void Progressed(const CMasterProgress& progress) override {
        if (progress.depth >= m_depth) m_master.RequestStop();
    }
    CMasterOpponent& m_master;
    int m_depth;
};

CPosition Stones(int size, GameRule rule, std::initializer_list<BoardPoint> black,
                 std::initializer_list<BoardPoint> white) {
    CPosition position;
    position.Reset(size);
    position.SetRule(rule);
    for (const BoardPoint& p : black) position.Put(p.x, p.y, Stone::Black);
    for (const BoardPoint& p : white) position.Put(p.x, p.y, Stone::White);
    return position;
}

TEST(MasterThreads, ANodeBudgetSearchesOnOneThreadWhateverIsSet) {
    // Move for move and node for node the game of one thread on a table of the same size: the
    // helpers' share of the memory is all that differs. The memory leaves room for all three
    // helpers within their half, so that the tables really are of one size.
    const std::size_t Memory = 8 * CMasterHelpers::BytesEach();
    auto game = [](int threads, std::size_t memory) {
        CMasterOpponent master;
        master.SetThreads(threads);
        master.SetMemory(memory);
        master.SetLimits({0, 6000});
        master.SetSeed(3);
        StoneGrid grid{};
        grid[CellIndex(7, 7)] = Stone::Black;
        Colour colour = Colour::White;
        std::vector<std::int64_t> played;
        for (int m = 0; m < 14; ++m) {
            const BoardPoint p = master.ChooseMove(grid, colour);
            grid[CellIndex(p.x, p.y)] = StoneOf(colour);
            played.push_back(CellIndex(p.x, p.y));
            played.push_back(master.LastSearch().nodes);
            colour = Other(colour);
        }
        EXPECT_EQ(master.HelperBytes(), 0u);
        return played;
    };
    EXPECT_EQ(game(4, Memory), game(1, Memory - 3 * CMasterHelpers::BytesEach()));
}

TEST(MasterThreads, AStopReachesEveryThreadAndTheMoveHoldsOnEverySizeAndRule) {
    const struct {
        const char* what;
        CPosition position;
        Colour colour;
        std::vector<BoardPoint> allowed;  // empty: any empty point
    } cases[] = {
        {"a middle game",
         Stones(15, GameRule::Freestyle, {{7, 7}, {8, 6}, {6, 8}, {9, 9}},
                {{8, 7}, {6, 6}, {5, 5}}),
         Colour::White,
         {}},
        {"an open three to stop on 20 x 20",
         Stones(20, GameRule::Freestyle, {{0, 19}}, {{15, 12}, {16, 12}, {17, 12}, {3, 3}}),
         Colour::Black,
         {{14, 12}, {18, 12}, {13, 12}, {19, 12}}},
        {"an open three to stop under renju",
         Stones(15, GameRule::Renju, {{7, 7}, {0, 14}}, {{6, 9}, {7, 9}, {8, 9}, {10, 3}}),
         Colour::Black,
         {{5, 9}, {9, 9}, {4, 9}, {10, 9}}},
        {"a middle game under standard on 17 x 17",
         Stones(17, GameRule::Standard, {{8, 8}, {9, 7}, {7, 9}}, {{9, 8}, {7, 7}}),
         Colour::White,
         {}},
    };
    for (const auto& c : cases) {
        CMasterOpponent master;
        master.SetMemory(std::size_t{8} << 20);
        master.SetThreads(3);
        master.SetLimits({0, 0});  // no limit: only the stop ends the search
        CStopAtDepth stop(master, 5);
        master.SetListener(&stop);
        // A helper that missed the stop would keep this call from returning.
        const BoardPoint move = master.ChooseMove(c.position, c.colour);
        ASSERT_TRUE(c.position.Contains(move.x, move.y)) << c.what;
        EXPECT_EQ(c.position.At(move.x, move.y), Stone::Empty) << c.what;
        EXPECT_GE(master.LastSearch().depth, 5) << c.what;
        if (!c.allowed.empty()) {
            bool ok = false;
            for (const BoardPoint& p : c.allowed) ok = ok || p == move;
            EXPECT_TRUE(ok) << c.what << ": played " << move.x << "," << move.y;
        }
        EXPECT_EQ(master.HelperBytes(), 2 * CMasterHelpers::BytesEach()) << c.what;
    }
}

TEST(MasterThreads, TheMemoryGivenCoversTheTableAndEveryThread) {
    const std::size_t each = CMasterHelpers::BytesEach();
    const struct {
        std::size_t memory;
        int threadsAsked;
        int threads;  // the helpers take at most half the memory
    } cases[] = {
        {std::size_t{16} << 20, 4, 4},
        {std::size_t{16} << 20, 8, 1 + static_cast<int>((std::size_t{8} << 20) / each)},
        {std::size_t{16} << 20, 1000, 1 + static_cast<int>((std::size_t{8} << 20) / each)},
        {std::size_t{16} << 20, 0, 1},
        {each, 4, 1},
        {std::size_t{1} << 30, 1000, CMasterOpponent::MaxThreads},
    };
    for (const auto& c : cases) {
        CMasterOpponent master;
        master.SetThreads(c.threadsAsked);
        master.SetMemory(c.memory);
        EXPECT_EQ(master.Threads(), c.threads) << c.memory << " bytes, " << c.threadsAsked;
        const std::size_t helpers = static_cast<std::size_t>(c.threads - 1) * each;
        const std::size_t table = std::min(c.memory - helpers, CMasterOpponent::MaxMemory);
        EXPECT_LE(master.TableBytes(), table) << c.memory << " bytes, " << c.threadsAsked;
        EXPECT_GT(master.TableBytes() + 16, table) << c.memory << " bytes, " << c.threadsAsked;
    }
    // Back to one thread, the table has the whole memory again.
    CMasterOpponent master;
    master.SetMemory(std::size_t{16} << 20);
    master.SetThreads(4);
    master.SetThreads(1);
    EXPECT_EQ(master.TableBytes(), std::size_t{16} << 20);
}

}  // namespace
