// SPDX-License-Identifier: MIT
// CBoard: the one game of five-in-a-row, with its turns, their pauses and its drawing.
#pragma once

#include <cstdint>

#include "core/cue_service.h"
#include "core/draw_target.h"
#include "core/position.h"
#include "core/surface.h"
#include "core/types.h"
#include "core/wait_service.h"

// What the board's owner hears while a turn goes on through its pauses.
class CBoardListener {
  public:
    virtual ~CBoardListener() = default;
    // A stone is down and drawn.
    virtual void StonePlaced() = 0;
    // A one-player move is down without five: the computer answers it with `colour`, through
    // PlayAnswerAt.
    virtual void AnswerWanted(Colour colour) = 0;
    // The stones that a PlayAt, PlayAnswerAt, Redo or NewGame began are down (or refused after
    // their pause); the board takes the next command.
    virtual void TurnEnded() = 0;
};

class CBoard : private CPauseListener {
  public:
    // The board starts the stone cue, makes its pause and tells the listener of its turns through
    // these for its whole life.
    CBoard(CCueService& cue, CWaitService& wait, CBoardListener& listener);
    ~CBoard() override;
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // Setting up: the pictures and the target, the mode and level of the next game.
    void AttachSurfaces(const CSurface& background, const CSurface& blackStone,
                        const CSurface& whiteStone, const CSurface& stoneMask,
                        const CSurface& winMark, CDrawTarget& target);
    void SetMode(GameMode mode) { m_mode = mode; }
    void SetLevel(AiLevel level) { m_level = level; }
    // The rule of the game on the board and the games after it; its owner changes it between
    // games.
    void SetRule(GameRule rule) { m_position.SetRule(rule); }

    // A new game; in computer-first mode the computer's opening stone goes on the centre, with
    // its pause, and TurnEnded follows it. True when that stone is on its way.
    bool NewGame();
    // Five-in-a-row test through (x, y); records the winner and the line when it finds one.
    bool CheckFive(Colour colour, int x, int y);

    // Every stone is cued and paused for before it shows: black's cue before the pause, white's
    // after it. Each call below is refused at once (false, nothing heard) or begins stones that
    // end in AnswerWanted or TurnEnded; only one turn runs at a time.
    //
    // The human's move: in the one-player modes AnswerWanted follows a stone without five.
    // Refused on a point the rule forbids the side to move (ForbiddenAt).
    bool PlayAt(int x, int y);
    // The computer's answer at the point its opponent chose; refused once the game is over, when
    // no point was found, and on a point the rule forbids the computer's side.
    bool PlayAnswerAt(BoardPoint answer);
    // The side whose stone PlayAt would place now.
    Colour ColourToPlay() const;
    // True when (x, y) is an empty point of the board that the rule forbids `colour`.
    bool ForbiddenAt(int x, int y, Colour colour) const {
        return OnBoard(x, y) && m_position.At(x, y) == Stone::Empty &&
               m_position.Forbidden(x, y, colour);
    }
    // The human's side in the one-player modes.
    Colour HumanColour() const {
        return m_mode == GameMode::ComputerFirst ? Colour::White : Colour::Black;
    }
    void Undo();
    // Plays again what Undo took back, one Undo's worth at a time and in the order first played,
    // with the cues and pauses of a move; false when there is nothing to redo or the game is over.
    // Any new stone of PlayAt, and every new game, forgets what could be redone.
    bool Redo();
    bool CanRedo() const { return m_redoCount > 0 && m_turn != TurnState::Over; }
    // A game set up from its stones in the order played, black first, without cues, pauses or
    // redo list: a saved game going on, or a record looked at. In computer-first mode the first
    // stone is the computer's opening and is not recorded. The five test runs on the last stone.
    // False (and an empty board) when a point is off the board or taken twice.
    bool SetUpGame(const BoardPoint* stones, int count);

    // A stone in its pause: true until its TurnEnded, AnswerWanted or a cancel.
    bool Placing() const { return m_placing != EPlacing::None; }
    // Puts the stone in its pause down now, as its pause's end would.
    void FinishPlacing();
    // Drops the stone in its pause: it never goes down, and nothing more is heard of its turn.
    void CancelPlacing();

    // Drawing.
    void DrawStone(int x, int y, Colour colour);
    void Redraw();

    // Setting up a position to play on, as a saved game or a test needs it: a stone goes
    // straight on the grid (or off it) without a cue, a pause, drawing, a record or a step.
    void PutStone(int x, int y, Stone stone) { m_position.Put(x, y, stone); }
    void PushMove(int x, int y, Colour colour) { m_position.PushMove(x, y, colour); }
    void SetTurn(TurnState turn) { m_turn = turn; }

    // What the window shows and the records are kept from.
    const CPosition& Position() const { return m_position; }
    Stone At(int x, int y) const { return m_position.At(x, y); }
    const StoneGrid& Grid() const { return m_position.Grid(); }
    int MoveCount() const { return m_position.MoveCount(); }
    const MoveList& Moves() const { return m_position.Moves(); }
    bool HasMoves() const { return m_position.HasMoves(); }
    TurnState Turn() const { return m_turn; }
    // Stone::Empty while nobody has five.
    Stone Winner() const { return m_winner; }
    // The last five found; meaningful while Winner() names a side.
    const FiveLine& WinLine() const { return m_winLine; }
    GameMode Mode() const { return m_mode; }
    AiLevel Level() const { return m_level; }
    GameRule Rule() const { return m_position.Rule(); }
    // Stones placed in this game, the computer's opening stone included.
    int Steps() const { return m_steps; }
    bool Ready() const { return m_ready; }

  private:
    // What the stone in its pause is.
    enum class EPlacing : std::uint8_t { None, Opening, Human, Answer, Redo };

    void PauseEnded() override;
    void DrawMasked(int x, int y, const CSurface& picture);
    void BackgroundCopy();
    void RestoreSquare(int x, int y);
    bool SettleStone(int x, int y, Colour colour);
    void BeginStone(EPlacing what, Colour colour, int x, int y);
    void BeginRedoStone();
    // Records a placed stone and ends the game when it makes five; two-player turns follow it.
    void Record(int x, int y, Colour colour);

    CCueService& m_cue;
    CWaitService& m_wait;
    CBoardListener& m_listener;

    CPosition m_position;
    TurnState m_turn = TurnState::BlackToMove;
    Stone m_winner = Stone::Empty;
    FiveLine m_winLine{};
    AiLevel m_level = AiLevel::Normal;
    // Any mode but ComputerFirst keeps the board empty when the window first opens.
    GameMode m_mode = GameMode::HumanFirst;
    std::int32_t m_steps = 0;
    // What Undo took back, the earliest of the game on top.
    std::array<MoveRecord, PointCount> m_redo{};
    std::int32_t m_redoCount = 0;
    // The stones a Redo has still to play after the one in its pause.
    std::int32_t m_redoLeft = 0;
    EPlacing m_placing = EPlacing::None;
    Colour m_placingColour = Colour::Black;
    BoardPoint m_placingAt{};

    // Not owned: the window keeps the pictures and its target alive as long as the board.
    const CSurface* m_background = nullptr;
    const CSurface* m_blackStone = nullptr;
    const CSurface* m_whiteStone = nullptr;
    const CSurface* m_stoneMask = nullptr;
    const CSurface* m_winMark = nullptr;
    CDrawTarget* m_target = nullptr;
    // Set by AttachSurfaces; until then the board neither draws nor places stones.
    bool m_ready = false;
};
