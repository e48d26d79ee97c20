// SPDX-License-Identifier: MIT
// CBoard's state, placing, move list, five test, turn sequencing, undo and drawing.
#include "core/board.h"

#include <cassert>

namespace {

constexpr int StonePause = 200;

// Turn texts set by a placement, by mode: after a white stone, after a black stone.
constexpr const char* TextPlayer = "该玩家下子了!";
constexpr const char* TextComputer = "该电脑下子了!";
constexpr const char* TextBlackToMove = "该黑子下子了!";
constexpr const char* TextWhiteToMove = "该白子下子了!";

// The four lines through a point, in the order the five test tries them.
constexpr int LineStep[DirectionCount][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

CBoard::CBoard(CCueService& cue, CWaitService& wait) : m_cue(cue), m_wait(wait) {
    ClearShapes(m_probeShapes);
    ClearShapes(m_shapes);
}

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
    ClearShapes(m_probeShapes);
    ClearShapes(m_shapes);
    m_grid.fill(StoneEmpty);
    for (MoveRecord& record : m_moves) record.used = 0;
    BackgroundCopy();
    m_winner = 0;
    m_turn = 0;
    m_moveCount = 0;
    if (m_mode == ModeComputerFirst) PlaceBlack(7, 7);
}

bool CBoard::PlaceWhite(int x, int y) {
    assert(OnBoard(x, y));
    m_wait.Wait(StonePause);
    m_cue.PlayCue(ECue::Stone);
    if (!m_ready || m_grid[CellIndex(x, y)] != StoneEmpty) return false;
    ++m_steps;
    switch (m_mode) {
        case ModeHumanFirst:
            m_turnText = TextPlayer;
            break;
        case ModeComputerFirst:
            m_turnText = TextComputer;
            break;
        case ModeTwoPlayers:
            m_turnText = TextBlackToMove;
            break;
        default:
            break;
    }
    m_grid[CellIndex(x, y)] = StoneWhite;
    DrawStone(x, y, ColourWhite);
    return true;
}

bool CBoard::PlaceBlack(int x, int y) {
    assert(OnBoard(x, y));
    m_cue.PlayCue(ECue::Stone);
    m_wait.Wait(StonePause);
    if (!m_ready || m_grid[CellIndex(x, y)] != StoneEmpty) return false;
    ++m_steps;
    switch (m_mode) {
        case ModeHumanFirst:
            m_turnText = TextComputer;
            break;
        case ModeComputerFirst:
            m_turnText = TextPlayer;
            break;
        case ModeTwoPlayers:
            m_turnText = TextWhiteToMove;
            break;
        default:
            break;
    }
    m_grid[CellIndex(x, y)] = StoneBlack;
    DrawStone(x, y, ColourBlack);
    return true;
}

void CBoard::PushMove(int x, int y, int colour) {
    assert(m_moveCount < PointCount);
    MoveRecord& record = m_moves[m_moveCount];
    record.used = 1;
    record.colour = static_cast<std::uint8_t>(colour);
    record.x = x;
    record.y = y;
    ++m_moveCount;
}

bool CBoard::CheckFive(int colour, int x, int y) {
    const std::uint8_t stone = StoneOf(colour);
    int run[DirectionCount] = {};
    int runStart[DirectionCount] = {};
    for (int i = -5; i <= 5; ++i) {
        for (int line = 0; line < DirectionCount; ++line) {
            const int px = x + i * LineStep[line][0];
            const int py = y + i * LineStep[line][1];
            if (!OnBoard(px, py) || m_grid[CellIndex(px, py)] != stone) {
                run[line] = 0;
                continue;
            }
            if (++run[line] == 1) runStart[line] = i;
            if (run[line] == 5) {
                const int s = runStart[line];
                m_winner = stone;
                m_winStartX = x + s * LineStep[line][0];
                m_winStartY = y + s * LineStep[line][1];
                m_winEndX = x + (s + 5) * LineStep[line][0];
                m_winEndY = y + (s + 5) * LineStep[line][1];
                return true;
            }
        }
    }
    return false;
}

void CBoard::PlayAt(int x, int y) {
    if (!OnBoard(x, y) || m_turn == -1) return;
    if (m_mode == ModeTwoPlayers) {
        const int colour = m_turn == 1 ? ColourWhite : ColourBlack;
        const bool placed = colour == ColourWhite ? PlaceWhite(x, y) : PlaceBlack(x, y);
        if (!placed) return;
        m_turn = colour;
        if (CheckFive(colour, x, y)) m_turn = -1;
        PushMove(x, y, colour);
        return;
    }
    if (m_mode != ModeHumanFirst && m_mode != ModeComputerFirst) return;

    const int human = m_mode == ModeHumanFirst ? ColourBlack : ColourWhite;
    const int computer = 1 - human;
    if (!(human == ColourWhite ? PlaceWhite(x, y) : PlaceBlack(x, y))) return;
    if (CheckFive(human, x, y)) {
        m_turn = -1;
        PushMove(x, y, human);
        return;
    }
    const BoardPoint answer = ChooseMove(computer);
    PushMove(x, y, human);
    if (computer == ColourWhite ? PlaceWhite(answer.x, answer.y) : PlaceBlack(answer.x, answer.y)) {
        PushMove(answer.x, answer.y, computer);
        if (CheckFive(computer, answer.x, answer.y)) m_turn = -1;
    }
}

void CBoard::Undo() {
    if (!HasMoves()) return;
    const int takeBack = m_mode == ModeTwoPlayers ? 1 : 2;
    for (int i = 0; i < takeBack && m_moveCount > 0; ++i) {
        --m_moveCount;
        --m_steps;
        MoveRecord& record = m_moves[m_moveCount];
        m_grid[CellIndex(record.x, record.y)] = StoneEmpty;
        record.used = 0;
        if (m_mode == ModeTwoPlayers) m_turn = record.colour == ColourWhite ? 1 : 0;
        RestoreSquare(record.x, record.y);
    }
    if (m_winner != 0) {
        m_winner = 0;
        Redraw();
    }
}

void CBoard::DrawMasked(int x, int y, const CSurface& picture) {
    const int px = SquareLeft(x);
    const int py = SquareLeft(y);
    m_target->BitBlt(px, py, StoneSquare, StoneSquare, *m_stoneMask, 0, 0, RopMergePaint);
    m_target->BitBlt(px, py, StoneSquare, StoneSquare, picture, 0, 0, RopSrcAnd);
}

void CBoard::DrawStone(int x, int y, int colour) {
    if (!m_ready || !OnBoard(x, y)) return;
    DrawMasked(x, y, colour == ColourBlack ? *m_blackStone : *m_whiteStone);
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
            const std::uint8_t cell = m_grid[CellIndex(x, y)];
            if (cell == StoneWhite) DrawStone(x, y, ColourWhite);
            if (cell == StoneBlack) DrawStone(x, y, ColourBlack);
        }
    }
    if (m_winner == 0) return;
    const int dx = Sign(m_winEndX - m_winStartX);
    const int dy = Sign(m_winEndY - m_winStartY);
    for (int i = 0; i < 5; ++i) DrawMasked(m_winStartX + i * dx, m_winStartY + i * dy, *m_winMark);
}
