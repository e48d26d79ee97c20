// SPDX-License-Identifier: MIT
// The corpus is played out by the opponent itself, so it follows the moves it is meant to check.
#include "tests/ai/bench_corpus.h"

#include <memory>

#include "ai/opponent_factory.h"
#include "ai/shape_opponent.h"

namespace {

// Plays an opponent against itself to fill a fixed list of positions, then folds the moves chosen
// on them into one number. Openings and edge positions are drawn from one seeded source, so the
// order of the draws is part of what fixes the list. The list is built at the first call of
// BenchCorpus and kept, and SignatureOf runs a new opponent for each level over it.
std::vector<CSample> MakeCorpus() {
    CShapeOpponent opponent;
    CPositionSource source(20261222);
    std::vector<CSample> corpus;
    while (corpus.size() < 160) {
        CSample p;
        for (int i = 0; i < 3; ++i) {
            const int cell = CellIndex(4 + source.Below(7), 4 + source.Below(7));
            p.position.Put(cell / BoardSize, cell % BoardSize,
                           i % 2 == 0 ? Stone::White : Stone::Black);
        }
        for (int ply = 0; ply < 60 && corpus.size() < 160; ++ply) {
            p.colour = ply % 2 == 0 ? Colour::White : Colour::Black;
            // Stored before the move is made, so the sample is the position that the side p.colour
            // has to answer.
            corpus.push_back(p);
            const BoardPoint m = opponent.ChooseMove(p.position, p.colour, p.level);
            if (p.position.At(m.x, m.y) != Stone::Empty) break;
            p.position.Put(m.x, m.y, StoneOf(p.colour));
            if (p.position.FindFive(p.colour, m.x, m.y)) break;
        }
    }
    // Kinds 0 to 3 come up seven times, kinds 4 and 5 six times.
    for (int i = 0; i < 40; ++i) corpus.push_back(source.Edge(i % 6));
    return corpus;
}

}  // namespace

const std::vector<CSample>& BenchCorpus() {
    static const std::vector<CSample> corpus = MakeCorpus();
    return corpus;
}

std::uint64_t SignatureOf(std::initializer_list<AiLevel> levels) {
    std::uint64_t hash = 1469598103934665603ull;
    for (AiLevel level : levels) {
        const std::unique_ptr<COpponent> opponent = MakeOpponent(level, 20261225);
        for (const CSample& p : BenchCorpus()) {
            const BoardPoint m = ChooseNow(*opponent, p.position, p.colour);
            // Multiplying after each xor makes the order of the moves count, not just their set.
            hash = (hash ^ static_cast<std::uint64_t>(CellIndex(m.x, m.y))) * 1099511628211ull;
        }
    }
    return hash;
}

std::uint64_t BenchSignature() {
    return SignatureOf({AiLevel::Weak, AiLevel::Normal, AiLevel::Smart});
}
