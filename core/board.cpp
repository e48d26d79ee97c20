// SPDX-License-Identifier: MIT
// Every stone is cued and paused for before it shows, the pause heard through its listener.
#include "core/board.h"

#include <cassert>

namespace {

constexpr int StonePause = 200;

// Reduces a difference to a one-square step, so Sign(-4) is -1, Sign(0) is 0 and Sign(4) is 1.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

CBoard::CBoard(CCueService& cue, CWaitService& wait, CBoardListener& listener)
    : m_cue(cue), m_wait(wait), m_listener(listener) {}

// The wait service was given this board as its listener, so a pause still running has to be
// withdrawn before the board goes.
CBoard::~CBoard() {
    CancelPlacing();
}

// Keeps only the addresses and draws nothing; m_ready is what lets later calls follow these
// pointers.
void CBoard::AttachSurfaces(const CSurface& background, const CSurface& blackStone,
                            const CSurface& whiteStone, const CSurface& stoneMask,
                            const CSurface& winMark, CDrawTarget& target) {
    m_background = &background;
    m_blackStone = &blackStone;
    m_whiteStone = &whiteStone;
    m_stoneMask = &stoneMask;
    m_winMark = &winMark;
    m_target = &target;
    m_ready = true;
}

bool CBoard::NewGame() {
    CancelPlacing();
    m_steps = 0;
    // Without surfaces BackgroundCopy would follow null pointers, so the call stops before it.
    if (!m_ready) return false;
    m_position.Clear();
    BackgroundCopy();
    m_winner = Stone::Empty;
    m_turn = TurnState::BlackToMove;
    m_redoCount = 0;
    if (m_mode != GameMode::ComputerFirst) return false;
    BeginStone(EPlacing::Opening, Colour::Black, 7, 7);
    return true;
}

// First half of every cued stone: it stores what is to be placed and starts the pause, and
// PauseEnded does the rest. The caller has checked that the point is on the board and that no
// other stone is waiting, since there is room for one only.
void CBoard::BeginStone(EPlacing what, Colour colour, int x, int y) {
    assert(OnBoard(x, y) && !Placing());
    m_placing = what;
    m_placingColour = colour;
    m_placingAt = {x, y};
    if (colour == Colour::Black) m_cue.PlayCue(ECue::Stone);
    // PauseEnded takes no arguments and reads the stored fields, so they must be filled before the
    // wait starts.
    m_wait.Wait(StonePause, *this);
}

void CBoard::PauseEnded() {
    const EPlacing what = m_placing;
    const Colour colour = m_placingColour;
    const auto [x, y] = m_placingAt;
    // Cleared before the listener hears anything: PlayAnswerAt refuses while a stone is waiting,
    // and BeginStone asserts that none is. The stone's details were copied out first because a new
    // stone begun from here overwrites them.
    m_placing = EPlacing::None;
    if (colour == Colour::White) m_cue.PlayCue(ECue::Stone);
    const bool settled = SettleStone(x, y, colour);
    switch (what) {
        case EPlacing::Human:
            if (!settled) break;
            // A new stone makes another game of it: what was taken back cannot come again.
            m_redoCount = 0;
            if (m_mode == GameMode::TwoPlayers) {
                Record(x, y, colour);
                break;
            }
            if (CheckFive(colour, x, y)) m_turn = TurnState::Over;
            m_position.PushMove(x, y, colour);
            if (m_turn == TurnState::Over) break;
            m_listener.StonePlaced();
            m_listener.AnswerWanted(Other(colour));
            // Leaves without TurnEnded, because the turn goes on with the computer's answer;
            // StonePlaced was already heard above.
            return;
        case EPlacing::Answer:
            if (!settled) break;
            m_position.PushMove(x, y, colour);
            if (CheckFive(colour, x, y)) m_turn = TurnState::Over;
            break;
        case EPlacing::Redo:
            // Only Undo fills the list and any new stone empties it, so the point is free.
            assert(settled);
            Record(x, y, colour);
            // A one-player Redo wants two stones but stops early if Undo found only one move to
            // take back, or if the first stone makes five. While stones remain, TurnEnded is held
            // back until the last one.
            if (m_redoLeft > 0 && m_redoCount > 0 && m_turn != TurnState::Over) {
                m_listener.StonePlaced();
                BeginRedoStone();
                return;
            }
            break;
        // The opening stone is drawn and counted in m_steps but not pushed as a move, so Undo has
        // no record of it to take back.
        case EPlacing::Opening:
        case EPlacing::None:
            break;
    }
    if (settled) m_listener.StonePlaced();
    m_listener.TurnEnded();
}

void CBoard::FinishPlacing() {
    if (!Placing()) return;
    // The wait is cancelled first so that the same pause does not end a second time after the
    // direct call.
    m_wait.Cancel();
    PauseEnded();
}

void CBoard::CancelPlacing() {
    if (!Placing()) return;
    m_wait.Cancel();
    m_placing = EPlacing::None;
}

// What a placement does once its cue and pause are behind it.
bool CBoard::SettleStone(int x, int y, Colour colour) {
    if (!m_ready || m_position.At(x, y) != Stone::Empty) return false;
    ++m_steps;
    m_position.Put(x, y, StoneOf(colour));
    DrawStone(x, y, colour);
    return true;
}

// Finding no five leaves an earlier winner and line untouched; NewGame, Undo and SetUpGame are
// what clear the winner.
bool CBoard::CheckFive(Colour colour, int x, int y) {
    const std::optional<FiveLine> line = m_position.FindFive(colour, x, y);
    if (!line) return false;
    m_winner = StoneOf(colour);
    m_winLine = *line;
    return true;
}

void CBoard::Record(int x, int y, Colour colour) {
    // A record may go on past its five; the game stays won by the first.
    if (m_turn == TurnState::Over) {
        m_position.PushMove(x, y, colour);
        return;
    }
    if (m_mode == GameMode::TwoPlayers)
        m_turn = colour == Colour::White ? TurnState::BlackToMove : TurnState::WhiteToMove;
    // Comes after the turn has passed to the other side, so that Over is the value that stays.
    if (CheckFive(colour, x, y)) m_turn = TurnState::Over;
    m_position.PushMove(x, y, colour);
}

Colour CBoard::ColourToPlay() const {
    if (m_mode != GameMode::TwoPlayers) return HumanColour();
    return m_turn == TurnState::WhiteToMove ? Colour::White : Colour::Black;
}

// An occupied point is not refused here, as ForbiddenAt is false for it. The call returns true,
// the pause runs, SettleStone then declines, and the listener hears TurnEnded without StonePlaced.
bool CBoard::PlayAt(int x, int y) {
    if (Placing() || !OnBoard(x, y) || m_turn == TurnState::Over) return false;
    if (m_mode != GameMode::TwoPlayers && m_mode != GameMode::HumanFirst &&
        m_mode != GameMode::ComputerFirst)
        return false;
    const Colour colour = ColourToPlay();
    if (ForbiddenAt(x, y, colour)) return false;
    BeginStone(EPlacing::Human, colour, x, y);
    return true;
}

bool CBoard::PlayAnswerAt(BoardPoint answer) {
    // An opponent finds no point once the board is full.
    if (Placing() || !OnBoard(answer.x, answer.y) || m_turn == TurnState::Over) return false;
    const Colour colour = Other(HumanColour());
    if (ForbiddenAt(answer.x, answer.y, colour)) return false;
    BeginStone(EPlacing::Answer, colour, answer.x, answer.y);
    return true;
}

void CBoard::Undo() {
    assert(!Placing());
    if (!HasMoves()) return;
    const bool twoPlayers = m_mode == GameMode::TwoPlayers;
    // One player's turn is a pair, the human's stone and the computer's answer; the loop stops
    // sooner if the record runs out.
    const int takeBack = twoPlayers ? 1 : 2;
    for (int i = 0; i < takeBack && m_position.HasMoves(); ++i) {
        const MoveRecord record = m_position.PopMove();
        --m_steps;
        // The side whose stone it was is to move again.
        if (twoPlayers)
            m_turn =
                record.colour == Colour::White ? TurnState::WhiteToMove : TurnState::BlackToMove;
        RestoreSquare(record.x, record.y);
        // Pushed newest first, so the list reads backwards: taking back move 6 and then move 5
        // leaves 5 on top, and Redo plays 5 before 6.
        m_redo[m_redoCount++] = record;
    }
    if (m_winner != Stone::Empty) {
        // Must precede Redraw, which would otherwise paint the win marks again. Restoring single
        // squares is not enough here, since the marks also lie on stones that stay.
        m_winner = Stone::Empty;
        Redraw();
    }
}

bool CBoard::Redo() {
    if (Placing() || !CanRedo()) return false;
    m_redoLeft = m_mode == GameMode::TwoPlayers ? 1 : 2;
    BeginRedoStone();
    return true;
}

void CBoard::BeginRedoStone() {
    --m_redoLeft;
    const MoveRecord& record = m_redo[--m_redoCount];
    BeginStone(EPlacing::Redo, record.colour, record.x, record.y);
}

bool CBoard::SetUpGame(const BoardPoint* stones, int count) {
    assert(count >= 0 && count <= PointCount);
    CancelPlacing();
    m_steps = 0;
    m_position.Clear();
    m_winner = Stone::Empty;
    m_turn = TurnState::BlackToMove;
    m_redoCount = 0;
    // A board without surfaces skips the loop and ends empty with false; with surfaces, a count of
    // 0 is a valid empty game.
    bool valid = m_ready;
    Colour colour = Colour::Black;
    for (int i = 0; i < count && valid; ++i, colour = Other(colour)) {
        const BoardPoint p = stones[i];
        if (!OnBoard(p.x, p.y) || m_position.At(p.x, p.y) != Stone::Empty) {
            valid = false;
            break;
        }
        m_position.Put(p.x, p.y, StoneOf(colour));
        ++m_steps;
        // Matches the opening of NewGame: on the grid and in m_steps, but not among the moves. The
        // loop's colour change still runs, so the next stone is white.
        if (i == 0 && m_mode == GameMode::ComputerFirst) continue;
        Record(p.x, p.y, colour);
    }
    if (!valid) {
        m_steps = 0;
        m_position.Clear();
        m_turn = TurnState::BlackToMove;
        m_winner = Stone::Empty;
    }
    Redraw();
    return valid;
}

// Needs the surfaces attached; the callers check m_ready. Where the mask is 0 the first transfer
// sets the target to all ones and the second leaves exactly the picture. Where the mask is all
// ones the first changes nothing, and the second keeps the board only if the picture is all ones
// there too. The order cannot be swapped.
void CBoard::DrawMasked(int x, int y, const CSurface& picture) {
    const int px = SquareLeft(x);
    const int py = SquareLeft(y);
    m_target->BitBlt(px, py, StoneSquare, StoneSquare, *m_stoneMask, 0, 0, RopMergePaint);
    m_target->BitBlt(px, py, StoneSquare, StoneSquare, picture, 0, 0, RopSrcAnd);
}

void CBoard::DrawStone(int x, int y, Colour colour) {
    if (!m_ready || !OnBoard(x, y)) return;
    DrawMasked(x, y, colour == Colour::Black ? *m_blackStone : *m_whiteStone);
}

void CBoard::BackgroundCopy() {
    const auto [w, h] = m_background->GetSize();
    m_target->BitBlt(0, 0, w, h, *m_background, 0, 0, RopSrcCopy);
}

void CBoard::RestoreSquare(int x, int y) {
    if (!m_ready) return;
    const int px = SquareLeft(x);
    const int py = SquareLeft(y);
    // Source and target share the same offset, so the piece of background put back is the one that
    // belongs under that square.
    m_target->BitBlt(px, py, StoneSquare, StoneSquare, *m_background, px, py, RopSrcCopy);
}

void CBoard::Redraw() {
    if (!m_ready) return;
    BackgroundCopy();
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const Stone cell = m_position.At(x, y);
            if (cell == Stone::White) DrawStone(x, y, Colour::White);
            if (cell == Stone::Black) DrawStone(x, y, Colour::Black);
        }
    }
    if (m_winner == Stone::Empty) return;
    const FiveLine& line = m_winLine;
    // The line is walked from its start by unit steps: from (3,7) to (7,3) gives dx 1 and dy -1,
    // marking (3,7), (4,6), (5,5), (6,4) and (7,3). The marks come last so that they lie over the
    // stones.
    const int dx = Sign(line.end.x - line.start.x);
    const int dy = Sign(line.end.y - line.start.y);
    for (int i = 0; i < 5; ++i)
        DrawMasked(line.start.x + i * dx, line.start.y + i * dy, *m_winMark);
}
