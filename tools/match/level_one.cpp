// SPDX-License-Identifier: MIT
#include "tools/match/level_one.h"

#include "core/board.h"

namespace {

struct CQuietCue : CCueService {
    void PlayCue(const char*) override {}
};
struct CQuietWait : CWaitService {
    void Wait(int) override {}
};

}  // namespace

// The one place that knows how the existing opponent is called.
BoardPoint LevelOneMove(const MatchGrid& grid, int colour) {
    CQuietCue cue;
    CQuietWait wait;
    CBoard board(cue, wait);
    board.m_grid = grid;
    board.m_level = LevelNormal;
    return board.ChooseMove(colour);
}
