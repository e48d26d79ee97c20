// SPDX-License-Identifier: MIT
#include "ai/opponent_factory.h"

#include <algorithm>
#include <cassert>

#include "ai/beginner_player.h"
#include "ai/master/master_opponent.h"
#include "ai/master_player.h"
#include "ai/shape_player.h"

namespace {

// Builds the opponent for a level, limits already set, and turns its listener callback into a
// plain return value. ChooseNow passes a CCatch from its own stack, so the opponent must answer
// before StartThinking returns and must not keep the listener.
class CCatch : public COpponentListener {
  public:
    void Answered(BoardPoint point) override {
        answer = point;
        answered = true;
    }
    BoardPoint answer{-1, -1};
    bool answered = false;
};

}  // namespace

std::unique_ptr<COpponent> MakeOpponent(AiLevel level, std::uint64_t seed) {
    switch (level) {
        case AiLevel::Weak:
            return std::make_unique<CBeginnerPlayer>(seed);
        case AiLevel::Smart: {
            auto smart = std::make_unique<CMasterPlayer>(seed);
            smart->SetMemory(SmartMemory);
            // Bounded by nodes, not time, so the machine's speed does not decide the move.
            smart->SetBudget(COpponentBudget{0, SmartNodes});
            return smart;
        }
        case AiLevel::Master: {
            auto master = std::make_unique<CMasterPlayer>(seed);
            master->SetBudget(COpponentBudget{MasterTimeMs, 0});
            return master;
        }
        // Normal lands here too, so the result is never null.
        default:
            return std::make_unique<CShapePlayer>(AiLevel::Normal);
    }
}

int WindowMasterThreads() {
    // 1 core gives 1 thread, 4 give 3, 16 give 8.
    return std::clamp(CMasterOpponent::UsableCores() - 1, 1, WindowMasterMaxThreads);
}

BoardPoint ChooseNow(COpponent& opponent, const CPosition& position, Colour colour) {
    CCatch answer;
    opponent.StartThinking(position, colour, answer);
    // With NDEBUG this check vanishes, and a missing answer comes back as {-1, -1}.
    assert(answer.answered);
    return answer.answer;
}
