// SPDX-License-Identifier: MIT
// CBrain: the Gomocup brain protocol, one input line in, at most one reply line out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "ai/master/master_opponent.h"
#include "ai/shape_opponent.h"
#include "core/opponent.h"
#include "core/position.h"
#include "core/types.h"
#include "engine/master_budget.h"

class CBrain {
  public:
    // Levels 0 to 2 set only how much the shape opponent works on a move, never which move it
    // plays; Master plays the master within the manager's time and memory limits, and within
    // `masterNodes` nodes a move when that is above 0. The master's seed, which varies its
    // opening among equal moves, comes from the clock unless one is given.
    explicit CBrain(AiLevel level = AiLevel::Normal, std::int64_t masterNodes = 0,
                    std::optional<std::uint64_t> seed = std::nullopt);
    CBrain(const CBrain&) = delete;
    CBrain& operator=(const CBrain&) = delete;

    // Answers one input line given without its end: the reply without its newline, "" for none.
    std::string HandleLine(std::string_view line);
    // Answers a line that the reader dropped for being over its length limit.
    std::string HandleTooLong();

    // Safe from any thread: a move being searched now is given up at once and gets no reply;
    // for END and RESTART read while the brain thinks. Does nothing between moves.
    void AbandonSearch();

    // True once END has been read: the caller stops at once.
    bool Finished() const { return m_finished; }
    // The position as the engine sees it.
    const StoneGrid& Grid() const { return m_position.Grid(); }
    // The side of the board START set: the grid's columns and rows.
    int Size() const { return m_position.Size(); }
    // The engine's colour, none until the first move command of a game sets it.
    std::optional<Colour> Side() const { return m_side; }
    // The master's limits for its next move (none for the other levels), from INFO.
    std::optional<CMasterLimits> MasterLimits() const;
    // The bytes the master's table takes now: none before its first move (0 at other levels).
    std::size_t MasterMemory() const { return m_opponent->MemoryBytes(); }
    // The bytes of the table the master will take, sized from INFO max_memory, its threads'
    // state included.
    std::size_t MasterTableSize() const;
    // The threads of the master's next move (1 at other levels), from INFO thread_num.
    int MasterThreadCount() const {
        return m_level == AiLevel::Master ? MasterThreads(m_limits) : 1;
    }

  private:
    std::string Dispatch(std::string_view word, std::string_view args);
    std::string Start(std::string_view args);
    std::string RectStart(std::string_view args);
    std::string Begin(std::string_view args);
    std::string Turn(std::string_view args);
    std::string TakeBack(std::string_view args);
    std::string Restart(std::string_view args);
    // "" or a MESSAGE line for the manager.
    std::string Info(std::string_view args);
    std::string BoardLine(std::string_view line);
    std::string BoardStone(std::string_view line);
    std::string BoardDone();
    // Why a move command cannot run now, or "" when it can.
    std::string MoveRefusal();
    // Plays the engine's answer on the grid and returns it, or "" when no point is empty or
    // the search was abandoned (then m_abandoned tells which).
    std::string Answer();
    // The reply of a move command whose answer came back empty, the position restored.
    std::string NoAnswer();
    void ClearGame();

    // Only the grid is kept: the protocol's commands name stones, not the order of the moves.
    CPosition m_position;
    AiLevel m_level;
    std::int64_t m_masterNodes = 0;
    // Chosen by the level; the master's table is tens of megabytes.
    std::unique_ptr<COpponent> m_opponent;
    CManagerLimits m_limits;
    // Set while the master searches, so that another thread can give the search up.
    std::mutex m_searchLock;
    bool m_searching = false;
    bool m_abandoned = false;
    std::optional<Colour> m_side;
    bool m_started = false;
    bool m_finished = false;
    // An INFO rule other than 0, 1 and 4: reported once at the next command, then every move
    // command is refused until one of those is asked for again.
    bool m_ruleSupported = true;
    bool m_ruleErrorPending = false;
    // Between BOARD and DONE: the stones given so far (1 own, 2 the opponent's) and the first
    // fault found, reported at DONE.
    bool m_inBoard = false;
    std::array<std::uint8_t, MaxPointCount> m_staged{};
    std::string m_boardFault;
};
