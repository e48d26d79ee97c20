// SPDX-License-Identifier: MIT
#include "net/net_opponent.h"

#include <utility>

void CNetOpponent::StartThinking(const CPosition& position, Colour colour,
                                 COpponentListener& listener) {
    (void)colour;
    m_position = position;
    m_listener = &listener;
}

bool CNetOpponent::Deliver(int number, BoardPoint point) {
    // With four stones on the board only number 5 passes.
    if (m_listener == nullptr || number != m_position.MoveCount() + 1) return false;
    if (!OnBoard(point.x, point.y) || m_position.At(point.x, point.y) != Stone::Empty) return false;
    // The listener is cleared before it is called, so an answer that leads straight to another
    // StartThinking keeps its new listener.
    std::exchange(m_listener, nullptr)->Answered(point);
    return true;
}
