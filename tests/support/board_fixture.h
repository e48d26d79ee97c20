// SPDX-License-Identifier: MIT
// CBoardFixture: a board wired to recording fakes and the real opponent, with the window's sizes.
#pragma once

#include <string>
#include <vector>

#include "ai/shape_opponent.h"
#include "core/board.h"
#include "tests/support/recording_services.h"

// Answers the board at once with the shape opponent, as the game does at levels 0 to 2, and
// counts what the board told.
class CAnsweringListener : public CBoardListener {
  public:
    void StonePlaced() override { ++stones; }
    void AnswerWanted(Colour colour) override {
        ++answersWanted;
        if (answers) board->PlayAnswerAt(opponent.ChooseMove(board->Position(), colour, level));
    }
    void TurnEnded() override { ++turnsEnded; }

    CBoard* board = nullptr;
    CShapeOpponent opponent;
    AiLevel level = AiLevel::Normal;
    // Off: the test plays the answer itself.
    bool answers = true;
    int stones = 0;
    int answersWanted = 0;
    int turnsEnded = 0;
};

struct CBoardFixture {
    CTrace trace;
    CFakeCue cue{trace};
    CFakeWait wait{trace};
    CFakeCanvas canvas{trace};
    CAnsweringListener listener;
    CBoard board{cue, wait, listener};

    CBoardFixture() { listener.board = &board; }

    void Attach() { board.AttachCanvas(canvas); }
    // Starts a game in a mode and forgets what that drew, played and told.
    void Start(GameMode mode, AiLevel level = AiLevel::Normal) {
        Attach();
        board.SetMode(mode);
        board.SetLevel(level);
        listener.level = level;
        board.NewGame();
        trace.Take();
        listener.stones = listener.answersWanted = listener.turnsEnded = 0;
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
