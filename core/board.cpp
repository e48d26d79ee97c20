// SPDX-License-Identifier: MIT
// Every stone is paused for and cued before it shows; the turn text follows the mode.
#include "core/board.h"

#include <cassert>

namespace {

constexpr int StonePause = 200;

// Turn texts set by a placement, by mode: after a white stone, after a black stone.
constexpr const char* TextPlayer = "该玩家下子了!";
constexpr const char* TextComputer = "该电脑下子了!";
constexpr const char* TextBlackToMove = "该黑子下子了!";
constexpr const char* TextWhiteToMove = "该白子下子了!";

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

CBoard::CBoard(CCueService& cue, CWaitService& wait, COpponent& opponent)
    : m_cue(cue), m_wait(wait), m_opponent(opponent) {}

CBoard::~CBoard() = default;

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

void CBoard::NewGame() {
    m_steps = 0;
    if (!m_ready) return;
    m_position.Clear();
    BackgroundCopy();
    m_winner = Stone::Empty;
    m_turn = TurnState::BlackToMove;
    m_redoCount = 0;
    if (m_mode == GameMode::ComputerFirst) PlaceBlack(7, 7);
}

void CBoard::SetTurnText(Colour placed) {
    const bool white = placed == Colour::White;
    switch (m_mode) {
        case GameMode::HumanFirst:
            m_turnText = white ? TextPlayer : TextComputer;
            break;
        case GameMode::ComputerFirst:
            m_turnText = white ? TextComputer : TextPlayer;
            break;
        case GameMode::TwoPlayers:
            m_turnText = white ? TextBlackToMove : TextWhiteToMove;
            break;
        default:
            break;
    }
}

bool CBoard::PlaceWhite(int x, int y) {
    assert(OnBoard(x, y));
    m_wait.Wait(StonePause);
    m_cue.PlayCue(ECue::Stone);
    return SettleStone(x, y, Colour::White);
}

bool CBoard::PlaceBlack(int x, int y) {
    assert(OnBoard(x, y));
    m_cue.PlayCue(ECue::Stone);
    m_wait.Wait(StonePause);
    return SettleStone(x, y, Colour::Black);
}

// What a placement does once its cue and pause are under way.
bool CBoard::SettleStone(int x, int y, Colour colour) {
    if (!m_ready || m_position.At(x, y) != Stone::Empty) return false;
    ++m_steps;
    SetTurnText(colour);
    m_position.Put(x, y, StoneOf(colour));
    DrawStone(x, y, colour);
    return true;
}

void CBoard::PushMove(int x, int y, Colour colour) {
    m_position.PushMove(x, y, colour);
}

bool CBoard::CheckFive(Colour colour, int x, int y) {
    const std::optional<FiveLine> line = m_position.FindFive(colour, x, y);
    if (!line) return false;
    m_winner = StoneOf(colour);
    m_winLine = *line;
    return true;
}

BoardPoint CBoard::ChooseMove(Colour colour) {
    return m_opponent.ChooseMove(m_position, colour, m_level);
}

bool CBoard::Place(Colour colour, int x, int y) {
    return colour == Colour::White ? PlaceWhite(x, y) : PlaceBlack(x, y);
}

void CBoard::Record(int x, int y, Colour colour) {
    // A record may go on past its five; the game stays won by the first.
    if (m_turn == TurnState::Over) {
        PushMove(x, y, colour);
        return;
    }
    if (m_mode == GameMode::TwoPlayers)
        m_turn = colour == Colour::White ? TurnState::BlackToMove : TurnState::WhiteToMove;
    if (CheckFive(colour, x, y)) m_turn = TurnState::Over;
    PushMove(x, y, colour);
}

void CBoard::PlayAt(int x, int y) {
    if (!OnBoard(x, y) || m_turn == TurnState::Over) return;
    const auto place = [this](Colour colour, int px, int py) {
        const bool placed = Place(colour, px, py);
        // A new stone makes another game of it: what was taken back cannot come again.
        if (placed) m_redoCount = 0;
        return placed;
    };
    if (m_mode == GameMode::TwoPlayers) {
        const Colour colour = m_turn == TurnState::WhiteToMove ? Colour::White : Colour::Black;
        if (!place(colour, x, y)) return;
        Record(x, y, colour);
        return;
    }
    if (m_mode != GameMode::HumanFirst && m_mode != GameMode::ComputerFirst) return;

    const Colour human = m_mode == GameMode::HumanFirst ? Colour::Black : Colour::White;
    const Colour computer = Other(human);
    if (!place(human, x, y)) return;
    if (CheckFive(human, x, y)) {
        m_turn = TurnState::Over;
        PushMove(x, y, human);
        return;
    }
    const BoardPoint answer = ChooseMove(computer);
    PushMove(x, y, human);
    if (place(computer, answer.x, answer.y)) {
        PushMove(answer.x, answer.y, computer);
        if (CheckFive(computer, answer.x, answer.y)) m_turn = TurnState::Over;
    }
}

void CBoard::Undo() {
    if (!HasMoves()) return;
    const bool twoPlayers = m_mode == GameMode::TwoPlayers;
    const int takeBack = twoPlayers ? 1 : 2;
    for (int i = 0; i < takeBack && m_position.HasMoves(); ++i) {
        const MoveRecord record = m_position.PopMove();
        --m_steps;
        // The side whose stone it was is to move again.
        if (twoPlayers)
            m_turn =
                record.colour == Colour::White ? TurnState::WhiteToMove : TurnState::BlackToMove;
        RestoreSquare(record.x, record.y);
        m_redo[m_redoCount++] = record;
    }
    if (m_winner != Stone::Empty) {
        m_winner = Stone::Empty;
        Redraw();
    }
}

bool CBoard::Redo() {
    if (!CanRedo()) return false;
    const int playBack = m_mode == GameMode::TwoPlayers ? 1 : 2;
    for (int i = 0; i < playBack && m_redoCount > 0 && m_turn != TurnState::Over; ++i) {
        const MoveRecord record = m_redo[--m_redoCount];
        // Only Undo fills the list and any new stone empties it, so the point is free.
        const bool placed = Place(record.colour, record.x, record.y);
        assert(placed);
        if (!placed) return false;
        Record(record.x, record.y, record.colour);
    }
    return true;
}

bool CBoard::SetUpGame(const BoardPoint* stones, int count) {
    assert(count >= 0 && count <= PointCount);
    m_steps = 0;
    m_position.Clear();
    m_winner = Stone::Empty;
    m_turn = TurnState::BlackToMove;
    m_redoCount = 0;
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
        SetTurnText(colour);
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
    const int dx = Sign(line.end.x - line.start.x);
    const int dy = Sign(line.end.y - line.start.y);
    for (int i = 0; i < 5; ++i)
        DrawMasked(line.start.x + i * dx, line.start.y + i * dy, *m_winMark);
}
