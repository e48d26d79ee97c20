// SPDX-License-Identifier: MIT
// The network game over the loopback address: a hostile peer against the host, a hostile host
// against the joiner, and two games playing each other through CNetMatch. Every wait is on a
// condition, bounded.
#include "session/net_match.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

#include "session/game.h"
#include "tests/support/fake_game_services.h"

namespace {

constexpr int Code = 1234;
// Short limits keep the silent peers quick.
const CNetTimings Timings{100, 600, 40};

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// One side's game without a window: fake services, pauses that end at once.
struct CSide : CFakeGameServices {
    std::unique_ptr<CGame> game;
    std::unique_ptr<CNetMatch> match;
    QList<ENetFault> lost;
    QList<ENetFault> refused;
    QStringList overs;
    QList<ENetAsk> asks;
    QList<bool> answers;

    explicit CSide(const char* name) {
        info.Set("user", QString::fromUtf8(name));
        info.Set("model", "3");
        game = std::make_unique<CGame>(Places(), painter);
        game->Open();
        match = std::make_unique<CNetMatch>(*game, info, Timings);
        QObject::connect(match.get(), &CNetMatch::Lost, [this](ENetFault f) { lost << f; });
        QObject::connect(match.get(), &CNetMatch::Refused, [this](ENetFault f) { refused << f; });
        QObject::connect(match.get(), &CNetMatch::AskReceived, [this](ENetAsk a) { asks << a; });
        QObject::connect(match.get(), &CNetMatch::AskAnswered,
                         [this](ENetAsk, bool yes) { answers << yes; });
        QObject::connect(game.get(), &CGame::GameOver, [this](const QString& t) { overs << t; });
        trace.Take();
    }
    // Writes to the stored file since the start.
    QStringList Writes() {
        QStringList writes;
        for (const QString& line : trace.Take())
            if (line.startsWith("write") || line == "update") writes << line;
        return writes;
    }
    int Moves() const { return game->Board().MoveCount(); }
};

// A raw connection that says what a test makes it say and keeps all it hears.
struct CRawPeer {
    QTcpSocket socket;
    QByteArray heard;
    explicit CRawPeer(quint16 port, const QHostAddress& address = QHostAddress::LocalHost) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { heard += socket.readAll(); });
        socket.connectToHost(address, port);
        EXPECT_TRUE(socket.waitForConnected(3000));
    }
    bool Closed() {
        heard += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }
    bool Hears(const char* text) {
        return WaitFor([&] { return heard.contains(text); });
    }
};

class NetHostile : public testing::Test {
  protected:
    CSide host{"Host"};
    void SetUp() override {
        ASSERT_TRUE(host.match->Host(QStringLiteral("127.0.0.1"), 0, Code, ENetBlack::Host));
    }
};

// Each hostile line ends the connection with the fault it is, a goodbye that names it where the
// peer can be told, and nothing written to the stored file.
TEST_F(NetHostile, EveryFaultEndsTheConnectionWithItsReason) {
    struct Case {
        const char* what;
        QByteArray bytes;  // after a good hello when `hello`
        bool hello;
        ENetFault fault;
        const char* bye;  // null: none
    };
    const Case cases[] = {
        {"garbage", "GET / HTTP/1.0\r\n\r\n", false, ENetFault::Garbage, "BYE fault"},
        {"garbage after hello", "\x01\x02\x03\n", true, ENetFault::Garbage, "BYE fault"},
        {"oversize line", QByteArray(4000, 'A'), true, ENetFault::TooLong, "BYE fault"},
        {"wrong code", "HELLO 1 4321 Mallory\n", false, ENetFault::Code, "BYE code"},
        {"version", "HELLO 2 1234 Mallory\n", false, ENetFault::Version, "BYE version"},
        {"occupied point", "MOVE 2 7 7\n", true, ENetFault::Illegal, "BYE fault"},
        {"out of turn", "MOVE 3 1 1\n", true, ENetFault::Illegal, "BYE fault"},
        {"unasked answer", "YES\n", true, ENetFault::Garbage, "BYE fault"},
        {"second hello", "HELLO 1 1234 again\n", true, ENetFault::Garbage, "BYE fault"},
        {"flood", QByteArray("PING\n").repeated(200), true, ENetFault::Flood, "BYE fault"},
        {"chat before hello", "CHAT hi\n", false, ENetFault::Garbage, "BYE fault"},
        {"chat with a control", "CHAT \x1b]0;owned\x07\n", true, ENetFault::Garbage, "BYE fault"},
        {"oversize chat", "CHAT " + QByteArray(200, 'c') + "\n", true, ENetFault::Garbage,
         "BYE fault"},
        {"chat flood", QByteArray("CHAT spam\n").repeated(100), true, ENetFault::Flood,
         "BYE fault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.lost.clear();
        host.refused.clear();
        CRawPeer peer(host.match->Port());
        if (c.hello) {
            peer.socket.write("HELLO 1 1234 Mallory\n");
            ASSERT_TRUE(peer.Hears("GAME 1 W -\n"));
            ASSERT_TRUE(host.match->Connected());
            EXPECT_EQ(host.match->RemoteName(), "Mallory");
            // The host, black, plays the centre.
            host.game->ClickAt(7, 7, true);
            ASSERT_TRUE(peer.Hears("MOVE 1 7 7\n"));
        }
        peer.socket.write(c.bytes);
        ASSERT_TRUE(WaitFor([&] { return peer.Closed() || !peer.heard.isEmpty(); }));
        ASSERT_TRUE(WaitFor([&] { return peer.Closed(); }));
        if (c.bye) {
            EXPECT_TRUE(peer.heard.contains(c.bye)) << peer.heard.toStdString();
        }
        const QList<ENetFault>& faults = c.hello ? host.lost : host.refused;
        ASSERT_TRUE(WaitFor([&] { return !faults.isEmpty(); }));
        EXPECT_EQ(faults, QList<ENetFault>{c.fault});
        EXPECT_EQ(host.Writes(), QStringList());
        // The game is kept, and the host waits for the joiner again.
        EXPECT_TRUE(host.match->Listening());
        EXPECT_FALSE(host.match->Connected());
        host.match->Host(QStringLiteral("127.0.0.1"), 0, Code, ENetBlack::Host);
    }
}

// A writer that sends a byte now and then but never ends its line is silent for the protocol;
// one that goes in the middle of a line is simply gone.
TEST_F(NetHostile, SlowWriterAndDisconnectMidLine) {
    {
        CRawPeer peer(host.match->Port());
        peer.socket.write("HELLO 1 1234 Slow\n");
        ASSERT_TRUE(peer.Hears("GAME 1 W -\n"));
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, [&] { peer.socket.write("M"); });
        trickle.start(50);
        ASSERT_TRUE(WaitFor([&] { return peer.Closed(); }, 3000));
        EXPECT_TRUE(peer.heard.contains("BYE silent"));
        EXPECT_EQ(host.lost, QList<ENetFault>{ENetFault::Silent});
    }
    host.lost.clear();
    {
        CRawPeer peer(host.match->Port());
        peer.socket.write("HELLO 1 1234 Gone\n");
        ASSERT_TRUE(peer.Hears("GAME 1 W -\n"));
        host.game->ClickAt(7, 7, true);
        ASSERT_TRUE(peer.Hears("MOVE 1 7 7\n"));
        peer.socket.write("MOVE 2 8");
        peer.socket.flush();
        peer.socket.abort();
        ASSERT_TRUE(WaitFor([&] { return !host.lost.isEmpty(); }));
        EXPECT_EQ(host.lost, QList<ENetFault>{ENetFault::Closed});
        EXPECT_EQ(host.Moves(), 1);
    }
    EXPECT_EQ(host.Writes(), QStringList());
}

// While a joiner plays, another is told the host is busy and the game goes on.
TEST_F(NetHostile, SecondJoinerIsRefusedWhileAGameRuns) {
    CRawPeer first(host.match->Port());
    first.socket.write("HELLO 1 1234 First\n");
    ASSERT_TRUE(first.Hears("GAME 1 W -\n"));
    CRawPeer second(host.match->Port());
    ASSERT_TRUE(second.Hears("BYE busy\n"));
    ASSERT_TRUE(WaitFor([&] { return second.Closed(); }));
    EXPECT_TRUE(host.match->Connected());
    EXPECT_EQ(host.match->RemoteName(), "First");
}

// A host that is not what it should be: the joiner ends the connection and keeps its file.
TEST(NetHostileHost, JoinerRefusesABadHost) {
    struct Case {
        const char* what;
        QByteArray bytes;
        ENetFault fault;
    };
    const Case cases[] = {
        {"version", "WELCOME 2 Host\n", ENetFault::Version},
        {"busy", "BYE busy\n", ENetFault::Busy},
        {"code", "BYE code\n", ENetFault::Code},
        // The host's word on why it ended the connection, not a fault of its own.
        {"found a fault", "WELCOME 1 Host\nBYE fault\n", ENetFault::Faulted},
        {"heard nothing", "WELCOME 1 Host\nBYE silent\n", ENetFault::Unheard},
        {"point twice", "WELCOME 1 Host\nGAME 1 W hhhh\n", ENetFault::Garbage},
        {"move before game", "WELCOME 1 Host\nMOVE 1 7 7\n", ENetFault::Illegal},
        {"move on an occupied point", "WELCOME 1 Host\nGAME 1 B hh\nMOVE 2 7 7\n",
         ENetFault::Illegal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        CSide joiner("Joiner");
        joiner.match->Join("127.0.0.1", server.serverPort(), Code);
        ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
        QTcpSocket* socket = server.nextPendingConnection();
        ASSERT_TRUE(WaitFor([&] { return socket->canReadLine() || socket->waitForReadyRead(10); }));
        EXPECT_EQ(socket->readLine(), "HELLO 1 1234 Joiner\n");
        socket->write(c.bytes);
        ASSERT_TRUE(WaitFor([&] { return !joiner.lost.isEmpty(); }));
        EXPECT_EQ(joiner.lost, QList<ENetFault>{c.fault});
        EXPECT_EQ(joiner.Writes(), QStringList());
    }
}

// Two games playing each other over the loopback address.
class NetGame : public testing::Test {
  protected:
    CSide host{"主机"};
    CSide joiner{"Joiner"};

    void Connect(const char* address = "::1") {
        joiner.match->Join(address, host.match->Port(), Code);
        ASSERT_TRUE(WaitFor([&] { return joiner.game->NetGame() && host.game->NetGame(); }));
    }
    void SetUp() override {
        ASSERT_TRUE(host.match->Host(QStringLiteral("::1"), 0, Code, ENetBlack::Joiner));
        Connect();
    }
    // `side` clicks and the stone arrives on the other side.
    void Play(CSide& side, CSide& other, int x, int y) {
        const int before = other.Moves();
        ASSERT_EQ(side.game->ClickAt(x, y, true), CGame::EClick::Taken);
        ASSERT_EQ(side.game->Board().At(x, y) != Stone::Empty, true);
        ASSERT_TRUE(WaitFor([&] { return other.Moves() == before + 1; }));
        ASSERT_NE(other.game->Board().At(x, y), Stone::Empty);
    }
};

TEST_F(NetGame, WholeGameCountsInTheNetworkCountsOnly) {
    EXPECT_EQ(joiner.match->RemoteName(), "主机");
    EXPECT_EQ(host.match->RemoteName(), "Joiner");
    // The host chose the joiner for black.
    EXPECT_EQ(joiner.game->Net()->local, Colour::Black);
    EXPECT_EQ(joiner.game->TurnLine(), "你执黑!\n该你下子了!");
    EXPECT_EQ(host.game->TurnLine(), "你执白!\n等待对方...");
    // Out of turn, the host's click places nothing.
    host.game->ClickAt(0, 0, true);
    EXPECT_EQ(host.Moves(), 0);
    for (int i = 0; i < 4; ++i) {
        Play(joiner, host, i, 0);
        Play(host, joiner, i, 5);
    }
    Play(joiner, host, 4, 0);
    ASSERT_TRUE(WaitFor([&] { return host.overs.size() == 1 && joiner.overs.size() == 1; }));
    EXPECT_EQ(joiner.game->TurnLine(), "你执黑!\n你获胜!");
    EXPECT_EQ(host.game->TurnLine(), "你执白!\n对方获胜!");
    EXPECT_EQ(joiner.info.Get("netwin"), "1");
    EXPECT_EQ(joiner.info.Get("netfail"), "0");
    EXPECT_EQ(host.info.Get("netfail"), "1");
    for (CSide* side : {&host, &joiner}) {
        EXPECT_FALSE(side->info.Has("win"));
        EXPECT_FALSE(side->info.Has("fail"));
        EXPECT_FALSE(side->info.Has("recordtime"));
    }
    EXPECT_EQ(host.game->Board().Grid(), joiner.game->Board().Grid());
    // The game is over: the host stops listening; the two play again with colours changed.
    EXPECT_FALSE(host.match->Listening());
    ASSERT_TRUE(host.match->AskNewGame());
    ASSERT_TRUE(WaitFor([&] { return joiner.asks.size() == 1; }));
    joiner.match->Answer(true);
    ASSERT_TRUE(WaitFor([&] { return joiner.Moves() == 0 && !joiner.game->Session().Over(); }));
    EXPECT_EQ(joiner.game->Net()->local, Colour::White);
    EXPECT_EQ(host.game->Net()->local, Colour::Black);
    EXPECT_TRUE(host.match->Listening());
    Play(host, joiner, 7, 7);
}

TEST_F(NetGame, UndoIsAskedAndDeclinedOrAccepted) {
    Play(joiner, host, 7, 7);
    Play(host, joiner, 8, 8);
    Play(joiner, host, 6, 6);
    // The host asks back its stone: two come off, and it is the host's turn again.
    ASSERT_TRUE(host.match->AskUndo());
    EXPECT_FALSE(host.match->AskUndo());
    ASSERT_TRUE(WaitFor([&] { return joiner.asks.size() == 1; }));
    joiner.match->Answer(false);
    ASSERT_TRUE(WaitFor([&] { return host.answers.size() == 1; }));
    EXPECT_EQ(host.answers, QList<bool>{false});
    EXPECT_EQ(host.Moves(), 3);
    EXPECT_EQ(joiner.Moves(), 3);
    ASSERT_TRUE(host.match->AskUndo());
    ASSERT_TRUE(WaitFor([&] { return joiner.asks.size() == 2; }));
    joiner.match->Answer(true);
    ASSERT_TRUE(WaitFor([&] { return host.answers.size() == 2; }));
    EXPECT_EQ(host.Moves(), 1);
    EXPECT_EQ(joiner.Moves(), 1);
    EXPECT_EQ(host.game->TurnLine(), "你执白!\n该你下子了!");
    EXPECT_EQ(joiner.game->TurnLine(), "你执黑!\n等待对方...");
    Play(host, joiner, 9, 9);
    EXPECT_EQ(host.game->Board().Grid(), joiner.game->Board().Grid());
}

// The player's answer comes from a modal box, in an event loop of its own that runs longer than
// the silence limit: the keep-alive goes on meanwhile and the connection holds.
TEST_F(NetGame, ModalAnswerLongerThanTheSilenceLimitKeepsTheConnection) {
    Play(joiner, host, 7, 7);
    QObject::connect(host.match.get(), &CNetMatch::AskReceived, [&] {
        WaitFor([] { return false; }, 2 * Timings.silenceMs);
        host.match->Answer(true);
    });
    ASSERT_TRUE(joiner.match->AskUndo());
    ASSERT_TRUE(WaitFor([&] { return joiner.answers.size() == 1; }));
    EXPECT_EQ(joiner.answers, QList<bool>{true});
    EXPECT_TRUE(host.lost.isEmpty());
    EXPECT_TRUE(joiner.lost.isEmpty());
    EXPECT_EQ(joiner.Moves(), 0);
    EXPECT_EQ(host.Moves(), 0);
}

TEST_F(NetGame, ResignEndsTheGameForBoth) {
    Play(joiner, host, 7, 7);
    ASSERT_TRUE(host.match->Resign());
    ASSERT_TRUE(WaitFor([&] { return joiner.overs.size() == 1; }));
    EXPECT_EQ(host.overs.size(), 1);
    EXPECT_EQ(joiner.game->TurnLine(), "你执黑!\n你获胜!");
    EXPECT_EQ(joiner.info.Get("netwin"), "1");
    EXPECT_EQ(host.info.Get("netfail"), "1");
    EXPECT_FALSE(host.match->Resign());
}

// Chat lines go both ways as plain text, bounded, and only while the two are connected.
TEST_F(NetGame, ChatLinesGoBothWaysAsPlainText) {
    QStringList heardByHost, heardByJoiner;
    QObject::connect(host.match.get(), &CNetMatch::ChatReceived,
                     [&](const QString& text) { heardByHost << text; });
    QObject::connect(joiner.match.get(), &CNetMatch::ChatReceived,
                     [&](const QString& text) { heardByJoiner << text; });
    ASSERT_TRUE(joiner.match->Say(QStringLiteral("<b>你好</b>\tagain")));
    ASSERT_TRUE(host.match->Say(QString(200, u'长')));
    EXPECT_FALSE(host.match->Say(QStringLiteral("\n\x1b")));
    ASSERT_TRUE(WaitFor([&] { return !heardByHost.isEmpty() && !heardByJoiner.isEmpty(); }));
    EXPECT_EQ(heardByHost, QStringList{QStringLiteral("<b>你好</b>again")});
    EXPECT_EQ(heardByJoiner, QStringList{QString(40, u'长')});
    EXPECT_TRUE(host.match->Connected());
    joiner.match->Stop();
    ASSERT_TRUE(WaitFor([&] { return !host.match->Connected(); }));
    EXPECT_FALSE(host.match->Say(QStringLiteral("anyone?")));
    EXPECT_EQ(host.Writes(), QStringList());
}

// The computer's hint helps neither player of a network game.
TEST_F(NetGame, NoHintForEitherSide) {
    EXPECT_FALSE(joiner.game->HintPossible());
    Play(joiner, host, 7, 7);
    EXPECT_FALSE(host.game->HintPossible());
}

// The joiner goes and comes back: the game goes on from the host's stones.
TEST_F(NetGame, LostPeerIsReportedAndTheGameGoesOnAfterJoiningAgain) {
    Play(joiner, host, 7, 7);
    Play(host, joiner, 8, 8);
    joiner.match->Stop();
    ASSERT_TRUE(WaitFor([&] { return !host.lost.isEmpty(); }));
    EXPECT_EQ(host.lost, QList<ENetFault>{ENetFault::Left});
    EXPECT_EQ(host.game->TurnLine(), "你执白!\n连接已断开");
    EXPECT_TRUE(host.match->Listening());
    // Nothing is played while the other side is away.
    joiner.game->ClickAt(0, 0, true);
    EXPECT_EQ(joiner.Moves(), 2);
    Connect();
    ASSERT_TRUE(WaitFor([&] { return joiner.match->Connected() && joiner.Moves() == 2; }));
    EXPECT_EQ(joiner.game->TurnLine(), "你执黑!\n该你下子了!");
    Play(joiner, host, 6, 6);
    EXPECT_EQ(host.game->Board().Grid(), joiner.game->Board().Grid());
}

}  // namespace
