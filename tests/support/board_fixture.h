// SPDX-License-Identifier: MIT
// CBoardFixture: a board wired to recording fakes and the real opponent, with the window's sizes.
#pragma once

#include <string>
#include <vector>

#include "ai/shape_opponent.h"
#include "core/board.h"
#include "tests/support/recording_services.h"

struct CBoardFixture {
    CTrace trace;
    CFakeCue cue{trace};
    CFakeWait wait{trace};
    CFakeSurface boardPicture{"board", 446, 446};
    CFakeSurface black{"black", 27, 27};
    CFakeSurface white{"white", 27, 27};
    CFakeSurface mask{"mask", 27, 27};
    CFakeSurface mark{"mark", 27, 27};
    CFakeTarget target{trace};
    CShapeOpponent opponent;
    CBoard board{cue, wait, opponent};

    void Attach() { board.AttachSurfaces(boardPicture, black, white, mask, mark, target); }
    // Starts a game in a mode and forgets what that drew and played.
    void Start(GameMode mode, AiLevel level = AiLevel::Normal) {
        Attach();
        board.SetMode(mode);
        board.SetLevel(level);
        board.NewGame();
        trace.Take();
    }
    // Puts stones straight on the grid, without cues or drawing.
    void Put(Colour colour, const std::vector<BoardPoint>& points) {
        for (BoardPoint p : points) board.PutStone(p.x, p.y, StoneOf(colour));
    }
};

// The move list as "x,y colour" lines, for comparing whole lists.
inline std::vector<std::string> MoveRecordTexts(const CBoard& board) {
    std::vector<std::string> out;
    for (int i = 0; i < board.MoveCount(); ++i) {
        const MoveRecord& r = board.Moves()[i];
        out.push_back(std::to_string(r.x) + "," + std::to_string(r.y) +
                      (r.colour == Colour::Black ? " black" : " white"));
    }
    return out;
}
