// SPDX-License-Identifier: MIT
#include "ai/master/master_threats.h"

#include <algorithm>

void CMasterThreats::Clear() {
    m_known.fill(CKnown{});
}

bool CMasterThreats::Recall(std::uint64_t key, int depth, bool& win, int& move) const {
    const CKnown& k = m_known[key & (CacheSize - 1)];
    if (k.key != key) return false;
    if (depth <= k.noWin) {
        win = false;
        return true;
    }
    if (depth >= k.win) {
        win = true;
        move = k.move;
        return true;
    }
    return false;
}

void CMasterThreats::RememberNoWin(std::uint64_t key, int depth) {
    CKnown& k = m_known[key & (CacheSize - 1)];
    if (k.key != key) k = CKnown{key};
    k.noWin = static_cast<std::int8_t>(std::max<int>(k.noWin, depth));
}

void CMasterThreats::RememberWin(std::uint64_t key, int depth, int move) {
    CKnown& k = m_known[key & (CacheSize - 1)];
    if (k.key != key) k = CKnown{key};
    if (depth < k.win) {
        k.win = static_cast<std::int8_t>(depth);
        k.move = static_cast<std::int16_t>(move);
    }
}

bool CMasterThreats::Vcf(int depth, int& move) {
    return Fours(depth, false, -1, move);
}

bool CMasterThreats::QuickVcf(int depth, int& move) {
    return Fours(depth, true, -1, move);
}

bool CMasterThreats::Fours(int depth, bool quick, int last, int& move) {
    CMasterBoard& b = m_board;
    const Colour me = b.SideToMove();
    const Colour you = Other(me);
    if (b.ThreatCount(me, ThreatFive)) {
        move = b.FindFive(me);
        return true;
    }
    int forced = -1;
    if (b.ThreatCount(you, ThreatFive)) {
        if (b.ThreatCount(you, ThreatFive) > 1) return false;
        forced = b.FindFive(you);
        if (!IsFour(b.Threat(me, forced)) || b.IsForbidden(me, forced)) return false;
    } else if (const int flexFour = b.FindPlayable(me, ThreatFlexFour); flexFour >= 0) {
        move = flexFour;
        return true;
    }
    if (depth <= 0 || b.FourCount(me) == 0 || m_clock.Tick()) return false;
    const bool focused = quick && last >= 0 && forced < 0;
    // What the thorough search learnt holds for the quick one too, not the other way round: the
    // quick one's "no win" is only for its own choice of fours, which follows the last stone.
    const std::uint64_t fullKey = b.Hash() ^ VcfSalt;
    const std::uint64_t key =
        quick ? b.Hash() ^ QuickSalt ^ static_cast<std::uint64_t>(last + 1) * DepthMix : fullKey;
    if (bool win = false;
        Recall(key, depth, win, move) || (quick && Recall(fullKey, depth, win, move)))
        return win;
    const auto playable = [&](int cell) {
        return b.IsEmpty(cell) && IsFour(b.Threat(me, cell)) && !b.IsForbidden(me, cell);
    };
    // Plays the four at `cell` and its answer and follows the chain: true once that settles the
    // search, by a win (kept, with its move) or by the clock; `won` says which.
    bool won = false;
    const auto settles = [&](int cell) {
        b.Play(cell);
        const int reply = b.FiveNear(me, cell);
        // A four whose answer is forbidden to the other side wins at once.
        won = reply >= 0 && b.IsForbidden(you, reply);
        if (reply >= 0 && !won) {
            // The next link's key is known before its answer is played: its entry is fetched
            // meanwhile.
            const std::uint64_t after = b.HashAfter(reply);
            PrefetchKnown(after ^ VcfSalt);
            if (quick)
                PrefetchKnown(after ^ QuickSalt ^ static_cast<std::uint64_t>(cell + 1) * DepthMix);
            b.Play(reply);
            int next = -1;
            won = Fours(depth - 1, quick, cell, next);
            b.Undo();
        }
        b.Undo();
        if (won) {
            RememberWin(key, depth, cell);
            move = cell;
            return true;
        }
        return m_clock.Stopped() || m_clock.CapHit();
    };
    if (focused) {
        // The fours that the last one made possible: the rest were there before it, and a chain
        // that needs them finds them from its start.
        for (int direction = 0; direction < DirectionCount; ++direction) {
            const int step = b.Step(direction);
            for (int distance = -4; distance <= 4; ++distance) {
                const int cell = last + distance * step;
                if (distance != 0 && playable(cell) && settles(cell)) return won;
            }
        }
    } else if (forced >= 0) {
        if (settles(forced)) return won;
    } else {
        // Playing a four and taking it back leaves the set as it was, so each word read before
        // still holds.
        const CMasterBoard::CellMask& fours = b.FourPoints(me);
        for (int word = 0; word < CMasterBoard::MaskWords; ++word) {
            for (std::uint64_t bits = fours[word]; bits; bits &= bits - 1) {
                const int cell = CMasterBoard::MaskCell(word, bits);
                if (!b.IsForbidden(me, cell) && settles(cell)) return won;
            }
        }
    }
    RememberNoWin(key, depth);
    return false;
}

bool CMasterThreats::Vct(int depth, int fourDepth, int& move, int first) {
    CMasterBoard& b = m_board;
    const Colour me = b.SideToMove();
    const Colour you = Other(me);
    if (QuickVcf(fourDepth, move)) return true;
    if (b.ThreatCount(you, ThreatFive) > 1) return false;
    if (depth <= 0 || m_clock.Stopped() || m_clock.CapHit() || m_clock.Tick()) return false;
    const int forced = b.FindFive(you);
    // Against an open three of the other side, only fours keep the initiative.
    const bool foursOnly = b.CanMake(you, ThreatFlexFour);
    const std::uint64_t key = b.Hash() ^ VctSalt ^ static_cast<std::uint64_t>(fourDepth) * DepthMix;
    if (bool win = false; Recall(key, depth, win, move)) return win;
    const auto wins = [&](int cell) {
        if (forced >= 0 && cell != forced) return false;
        if (!b.IsEmpty(cell) || b.IsForbidden(me, cell)) return false;
        // The block of a four is played whatever it makes: the threats standing before it
        // may still win, and the defender's answers are judged after it.
        const PointThreat t = b.Threat(me, cell);
        if (forced < 0 && (t < ThreatThree || (foursOnly && !IsFour(t)))) return false;
        b.Play(cell);
        const bool win = AllDefencesLose(depth - 1, fourDepth);
        b.Undo();
        return win;
    };
    for (int i = first >= 0 ? -1 : 0; i < b.PointCount(); ++i) {
        const int cell = i < 0 ? first : b.Points()[i];
        if (i >= 0 && cell == first) continue;
        if (wins(cell)) {
            RememberWin(key, depth, cell);
            move = cell;
            return true;
        }
        if (m_clock.Stopped() || m_clock.CapHit()) return false;
    }
    RememberNoWin(key, depth);
    return false;
}

bool CMasterThreats::AllDefencesLose(int depth, int fourDepth) {
    CMasterBoard& b = m_board;
    const Colour defender = b.SideToMove();
    const Colour attacker = Other(defender);
    if (b.ThreatCount(defender, ThreatFive)) return false;
    const int fives = b.ThreatCount(attacker, ThreatFive);
    if (fives > 1) return true;
    const int block = fives ? b.FindFive(attacker) : -1;
    // Against an open three: a point of its line where the attacker would make a four, or a
    // four of the defender's own.
    if (block < 0 && !b.CanMake(attacker, ThreatFlexFour)) return false;
    for (int cell : b.Points()) {
        if (block >= 0) {
            if (cell != block) continue;
        } else if (!b.IsEmpty(cell) ||
                   (!IsFour(b.Threat(attacker, cell)) && !IsFour(b.Threat(defender, cell)))) {
            continue;
        }
        // A point the rule forbids the defender is no defence.
        if (b.IsForbidden(defender, cell)) continue;
        b.Play(cell);
        int move = -1;
        const bool win = Vct(depth, fourDepth, move);
        b.Undo();
        if (!win) return false;
    }
    return !m_clock.Stopped() && !m_clock.CapHit();
}
