// SPDX-License-Identifier: MIT
// CBoard: the one game of five-in-a-row, with its move list, turns, drawing and computer opponent.
#pragma once

#include <array>
#include <cstdint>

#include "core/cue_service.h"
#include "core/draw_target.h"
#include "core/surface.h"
#include "core/types.h"
#include "core/wait_service.h"

// One ShapeCode per point and direction, the entry of point p and direction d at p * 4 + d.
using ShapeTable = std::array<ShapeCode, PointCount * DirectionCount>;

class CBoard {
public:
    // The board starts the stone cue and makes its pause through these services for its whole life.
    CBoard(CCueService& cue, CWaitService& wait);
    virtual ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // Board state and move list.
    void AttachSurfaces(const CSurface& background, const CSurface& blackStone,
                        const CSurface& whiteStone, const CSurface& stoneMask,
                        const CSurface& winMark, CDrawTarget& target);
    void NewGame();
    bool PlaceWhite(int x, int y);
    bool PlaceBlack(int x, int y);
    void PushMove(int x, int y, int colour);
    bool HasMoves() const { return m_moveCount > 0; }

    // Five-in-a-row test through (x, y) for a colour index; writes the winner fields on success.
    bool CheckFive(int colour, int x, int y);

    // Turns: the human's move (and the computer's answer in the one-player modes), taking back.
    void PlayAt(int x, int y);
    void Undo();

    // Drawing.
    void DrawStone(int x, int y, int colour);
    void Redraw();

    // Computer opponent: line shape coding.
    void RatePoint(int x, int y, int colour, ShapeTable& target, int direction, int view);
    void RateAll(int colour, ShapeTable& target, int view);
    void RatePosition(int colour, ShapeTable& target);
    static void ClearShapes(ShapeTable& target);
    static char CellSymbol(std::uint8_t cell, int view, int colour);

    // Computer opponent: move choice and forcing search.
    BoardPoint ChooseMove(int colour);
    int DepthForLevel() const;
    bool IsBetter(int x, int y, int refX, int refY, const ShapeTable& table) const;
    BoardPoint PickReply() const;
    BoardPoint SearchMove(int colour);
    void Probe(int colour, int ply, BoardPoint result);
    void ClearProbeResults();

    std::int32_t m_turn = 0;
    std::int32_t m_winner = 0;
    std::int32_t m_winStartX = 0;
    std::int32_t m_winEndX = 0;
    std::int32_t m_winStartY = 0;
    std::int32_t m_winEndY = 0;
    std::int32_t m_level = LevelNormal;
    // Any value but ModeComputerFirst keeps the board empty when the window first opens.
    std::int32_t m_mode = ModeHumanFirst;
    std::int32_t m_steps = 0;
    const char* m_turnText = "";
    const CSurface* m_background = nullptr;
    const CSurface* m_blackStone = nullptr;
    const CSurface* m_whiteStone = nullptr;
    const CSurface* m_stoneMask = nullptr;
    const CSurface* m_winMark = nullptr;
    CDrawTarget* m_target = nullptr;
    ShapeTable m_probeShapes{};
    ShapeTable m_shapes{};
    std::array<std::uint8_t, PointCount> m_grid{};
    std::array<std::uint8_t, PointCount> m_probeResults{};
    bool m_ready = false;
    std::int32_t m_moveCount = 0;
    std::int32_t m_searchDepth = 0;
    std::array<MoveRecord, PointCount> m_moves{};

private:
    // The grid with a frame of off-board cells around it, so that the rater's walks along a line
    // need no bounds checks; refreshed from m_grid at the start of every rating.
    static constexpr int PaddedFrame = 10;
    static constexpr int PaddedStride = BoardSize + 2 * PaddedFrame;
    static constexpr std::uint8_t PaddedOffBoard = 3;
    static constexpr int PaddedIndex(int x, int y) {
        return (x + PaddedFrame) * PaddedStride + y + PaddedFrame;
    }
    // One step along direction 0 (horizontal), 1 (vertical), 2 (down right) or 3 (up right).
    static constexpr int PaddedStep(int direction) {
        constexpr int steps[DirectionCount] = {PaddedStride, 1, PaddedStride + 1, PaddedStride - 1};
        return steps[direction];
    }

    void SyncPadded();
    void MarkNearStones();
    ShapeCode RateLine(int index, int step, int colour, int view) const;
    int ProbeOutcome(int colour);
    void DrawMasked(int x, int y, const CSurface& picture);
    void BackgroundCopy();
    void RestoreSquare(int x, int y);
    BoardPoint BestEmptyPoint() const;

    CCueService& m_cue;
    CWaitService& m_wait;
    std::array<std::uint8_t, PaddedStride * PaddedStride> m_padded{};
    // Per point, bit d is set when a stone lies within two cells of it along direction d: without
    // one, neither side has a shape there in that direction.
    std::array<std::uint8_t, PointCount> m_nearStones{};
};
