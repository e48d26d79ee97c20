// SPDX-License-Identifier: MIT
// The host is the game's keeper: it chooses the colours, starts each game with a GAME line that
// holds its stones, and sends the same line to a joiner coming back, who goes on from it.
#include "session/net_match.h"

#include <random>

#include "session/game.h"
#include "session/net_module.h"
#include "store/settings_schema.h"

// Keeps one CGame and one peer link in step: stones played here go out through MovePlayed, and the
// link's messages come in through Received, which changes the game, answers or fails the link.
// Host gets its peer through Adopt when the listener hands one over, while Join makes its own;
// both hold it in m_peer, and callbacks of a link that is no longer m_peer do nothing. Requests
// wait in two slots, m_asked for this side's and m_asking for the other's, both emptied when the
// peer goes. On the host, UpdateListening follows changes of peer and game, as it decides from
// both.
CNetMatch::CNetMatch(CGame& game, CInfoStore& info, const CNetTimings& timings, QObject* parent)
    : QObject(parent),
      m_game(game),
      m_info(info),
      m_timings(timings),
      m_listenAddress(qEnvironmentVariableIntValue("PELLTAR_NET_LOOPBACK") == 1
                          ? QStringLiteral("127.0.0.1")
                          : QString()) {
    connect(&m_game, &CGame::NetMovePlayed, this, &CNetMatch::MovePlayed);
    connect(&m_game, &CGame::GameOver, this, &CNetMatch::GameOver);
}

CNetMatch::~CNetMatch() {
    m_host.reset();
    // The other side hears goodbye; this side, going, hears nothing more.
    if (CNetLink* peer = std::exchange(m_peer, nullptr)) {
        // m_peer is already null here, so a callback that Fail sets off finds another peer than
        // its own and returns without a signal.
        peer->Fail(ENetFault::Stopped);
        delete peer;
    }
}

// LoadNetTransport keeps its first result, so a module that failed to load stays missing until the
// program is started again, however often this is called.
bool CNetMatch::Available(QString* why) {
    if (!m_transport) m_transport = LoadNetTransport(why);
    return m_transport != nullptr;
}

QStringList CNetMatch::Addresses() const {
    if (!m_listenAddress.isEmpty()) return {m_listenAddress};
    return m_transport ? m_transport->Addresses() : QStringList();
}

bool CNetMatch::Host(const QString& address, quint16 port, int code, ENetBlack black) {
    // Comes before the checks, so a call that then fails has still ended the earlier hosting or
    // connection.
    Stop();
    if (!Available()) return false;
    if (!m_host) {
        m_host.reset(m_transport->MakeListener(m_timings,
                                               {[this](CNetLink* peer) { Adopt(peer); },
                                                [this](ENetFault fault) { emit Refused(fault); }}));
    }
    if (!m_host->Listen(address, port, code, Settings::ReadUser(m_info))) return false;
    m_hosting = true;
    m_address = address;
    // Taken from the listener and not from the argument, because UpdateListening opens this same
    // port again for a joiner coming back.
    m_port = m_host->Port();
    m_code = code;
    m_gameNumber = 0;
    // The draw is made once for the whole hosting; after the first game the colours simply
    // alternate.
    if (black == ENetBlack::Random)
        black = std::random_device{}() % 2 ? ENetBlack::Host : ENetBlack::Joiner;
    m_nextJoiner = black == ENetBlack::Joiner ? Colour::Black : Colour::White;
    return true;
}

void CNetMatch::Join(const QString& address, quint16 port, int code) {
    Stop();
    if (!Available()) {
        emit Lost(ENetFault::Refused);
        return;
    }
    CNetLink* peer = m_transport->MakeLink(code, Settings::ReadUser(m_info), m_timings);
    // Set before the link gets its events and dials, since each callback compares its link with
    // m_peer.
    m_peer = peer;
    // A connection this side has let go of is heard no more.
    peer->SetEvents({[this, peer](const QString& name) {
                         if (peer != m_peer) return;
                         m_remoteName = name;
                         emit Joined(name);
                     },
                     [this, peer](const CNetMessage& message) {
                         if (peer == m_peer) Received(message);
                     },
                     [this, peer](ENetFault fault) {
                         if (peer != m_peer) return;
                         // The peer is dropped before the signal, so a slot on Lost already finds
                         // this side unconnected and may join again from there.
                         DropPeer();
                         emit Lost(fault);
                     }});
    peer->Connect(address, port);
}

void CNetMatch::Stop() {
    m_asked.reset();
    m_asking.reset();
    // Emptying m_peer before Fail keeps this side's own goodbye from coming back as a Lost signal.
    if (CNetLink* peer = std::exchange(m_peer, nullptr)) {
        peer->Fail(ENetFault::Stopped);
        peer->Release();
    }
    m_game.SetNetConnected(false);
    if (m_host) m_host->Close();
    // The flag is cleared before the signal goes out, so a slot that calls Stop again does not
    // cause a second HostingEnded.
    if (std::exchange(m_hosting, false)) emit HostingEnded();
}

// Host sets the number back to 0, so a network game left on the board from an earlier match does
// not count as running, and Adopt starts a new one instead of resuming it.
bool CNetMatch::GameRunning() const {
    return m_gameNumber > 0 && m_game.NetGame() && m_game.Session().Started() &&
           !m_game.Session().Over();
}

// Brings the socket in line with the match. With no peer it listens; with a peer and a running
// game it listens but is marked busy; with a peer and a finished game it closes. Without hosting
// it does nothing, which also covers a joiner, whose m_host may be null.
void CNetMatch::UpdateListening() {
    if (!m_hosting) return;
    m_host->SetBusy(Connected());
    const bool listen = !Connected() || GameRunning();
    if (listen && !m_host->Listening()) {
        m_host->Listen(m_address, m_port, m_code, Settings::ReadUser(m_info));
    } else if (!listen && m_host->Listening()) {
        m_host->Close();
    }
}

void CNetMatch::Adopt(CNetLink* peer) {
    m_peer = peer;
    m_remoteName = peer->RemoteName();
    // The name callback is left empty: the listener hands over a link whose RemoteName can already
    // be read, and Joined is emitted below.
    peer->SetEvents({{},
                     [this, peer](const CNetMessage& message) {
                         if (peer == m_peer) Received(message);
                     },
                     [this, peer](ENetFault fault) {
                         if (peer != m_peer) return;
                         DropPeer();
                         emit Lost(fault);
                         // A game that is over waits for nobody.
                         if (m_hosting && !GameRunning()) Stop();
                     }});
    UpdateListening();
    emit Joined(m_remoteName);
    // A joiner coming back goes on with the game the host kept.
    if (GameRunning()) {
        m_game.SetNetConnected(true);
        SendGame();
    } else {
        HostNewGame();
    }
}

// Both requests go with the peer, so an old question cannot be answered to the next one. m_peer
// must be null before UpdateListening, which reads Connected to decide whether to listen again.
void CNetMatch::DropPeer() {
    m_asked.reset();
    m_asking.reset();
    if (m_peer) m_peer->Release();
    m_peer = nullptr;
    m_game.SetNetConnected(false);
    UpdateListening();
}

void CNetMatch::HostNewGame() {
    ++m_gameNumber;
    // Wraps to 1 and not to 0, because GameRunning takes 0 as no game.
    if (m_gameNumber > NetWire::MaxGameNumber) m_gameNumber = 1;
    const Colour joiner = m_nextJoiner;
    // If the joiner has White in this game, the host has Black, and the next game gives the joiner
    // Black.
    m_nextJoiner = Other(m_nextJoiner);
    m_local = Other(joiner);
    m_game.StartNetGame({m_local, &m_opponent, true}, {});
    // Has to follow StartNetGame, as the message is filled from the board: a new game goes out
    // with no moves, a resumed one with all its stones.
    SendGame();
    UpdateListening();
}

void CNetMatch::SendGame() {
    if (!m_peer) return;
    CNetMessage game;
    game.kind = ENetKind::Game;
    game.number = m_gameNumber;
    game.joinerColour = Other(m_local);
    const CBoard& board = m_game.Board();
    game.moveCount = board.MoveCount();
    for (int i = 0; i < game.moveCount; ++i)
        game.moves[i] = {board.Moves()[i].x, board.Moves()[i].y};
    m_peer->Send(game);
}

void CNetMatch::SendKind(ENetKind kind) {
    CNetMessage message;
    message.kind = kind;
    if (m_peer) m_peer->Send(message);
}

void CNetMatch::MovePlayed(int number, BoardPoint point, Colour colour) {
    // A stone of the other colour is not sent, so the peer's moves are not echoed back to it.
    if (colour != m_local || !m_peer) return;
    CNetMessage move;
    move.kind = ENetKind::Move;
    move.number = number;
    move.point = point;
    m_peer->Send(move);
}

void CNetMatch::GameOver() {
    if (!m_game.NetGame()) return;
    m_asked.reset();
    UpdateListening();
}

bool CNetMatch::CanAskUndo() const {
    return Connected() && !m_asked && m_game.NetCanUndo(m_local);
}

bool CNetMatch::AskUndo() {
    if (!CanAskUndo()) return false;
    CNetMessage ask;
    ask.kind = ENetKind::AskUndo;
    // The stone count goes along so the other side can tell whether its board still matches the
    // one the request was made on.
    ask.number = m_game.Board().MoveCount();
    m_asked = ENetAsk::Undo;
    m_peer->Send(ask);
    return true;
}

bool CNetMatch::AskNewGame() {
    if (!Connected() || m_asked) return false;
    m_asked = ENetAsk::NewGame;
    SendKind(ENetKind::AskNew);
    return true;
}

bool CNetMatch::Resign() {
    if (!Connected() || !GameRunning()) return false;
    SendKind(ENetKind::Resign);
    m_game.NetResign(m_local);
    return true;
}

void CNetMatch::Answer(bool yes) {
    if (!m_asking || !Connected()) return;
    const ENetAsk ask = *std::exchange(m_asking, std::nullopt);
    // The answer must leave before HostNewGame sends its GAME line. That line empties the joiner's
    // m_asked, and a Yes arriving after it would find no open request and fail the link as
    // garbage.
    SendKind(yes ? ENetKind::Yes : ENetKind::No);
    if (!yes) return;
    if (ask == ENetAsk::Undo) {
        // The request was the other side's, so its undo is the one carried out; the asker does the
        // same with its own colour when the Yes arrives.
        m_game.NetUndo(Other(m_local));
    } else if (m_hosting) {
        // A joiner that accepts only sends its Yes; the host starts the game when that reaches it.
        HostNewGame();
    }
}

bool CNetMatch::Say(const QString& text) {
    CNetMessage chat;
    chat.kind = ENetKind::Chat;
    if (!Connected() || !chat.SetChat(text.toStdString())) return false;
    m_peer->Send(chat);
    return true;
}

void CNetMatch::Received(const CNetMessage& message) {
    CNetLink* peer = m_peer;
    if (!peer) return;
    switch (message.kind) {
        case ENetKind::Game: {
            // Game lines go from host to joiner only, so a host that gets one drops the link.
            if (m_hosting) return peer->Fail(ENetFault::Garbage);
            // Taking over the host's number also makes GameRunning work on the joiner, which never
            // counts games itself.
            m_gameNumber = message.number;
            m_local = message.joinerColour;
            m_asked.reset();
            m_asking.reset();
            const std::vector<BoardPoint> moves(message.moves.begin(),
                                                message.moves.begin() + message.moveCount);
            m_game.StartNetGame({m_local, &m_opponent, true}, moves);
            return;
        }
        case ENetKind::Move:
            if (!m_game.NetGame() || !m_opponent.Deliver(message.number, message.point))
                return peer->Fail(ENetFault::Illegal);
            return;
        case ENetKind::AskUndo:
            // A request that crossed a stone on its way is declined at once.
            if (m_asking || message.number != m_game.Board().MoveCount() ||
                !m_game.NetCanUndo(Other(m_local)))
                return SendKind(ENetKind::No);
            // Stays open until Answer is called; meanwhile any further request from the other side
            // is declined.
            m_asking = ENetAsk::Undo;
            emit AskReceived(ENetAsk::Undo);
            return;
        case ENetKind::AskNew:
            if (m_asking) return SendKind(ENetKind::No);
            m_asking = ENetAsk::NewGame;
            emit AskReceived(ENetAsk::NewGame);
            return;
        case ENetKind::Yes:
        case ENetKind::No: {
            if (!m_asked) return peer->Fail(ENetFault::Garbage);
            // The slot is emptied before anything is done with the answer, so a slot on
            // AskAnswered can make a new request at once.
            const ENetAsk ask = *std::exchange(m_asked, std::nullopt);
            const bool yes = message.kind == ENetKind::Yes;
            if (yes && ask == ENetAsk::Undo) m_game.NetUndo(m_local);
            if (yes && ask == ENetAsk::NewGame && m_hosting) HostNewGame();
            emit AskAnswered(ask, yes);
            return;
        }
        case ENetKind::Resign:
            if (!GameRunning()) return peer->Fail(ENetFault::Garbage);
            m_game.NetResign(Other(m_local));
            return;
        case ENetKind::Chat:
            emit ChatReceived(QString::fromUtf8(message.Chat().data(), message.chatLength));
            return;
        default:
            return peer->Fail(ENetFault::Garbage);
    }
}
