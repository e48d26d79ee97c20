// SPDX-License-Identifier: MIT
// Two games over the loopback address play 100 stones: the time from a click to the stone on the
// other board (median and worst) and the bytes sent per stone, keep-alive included. The board's
// own pause of 200 ms before a stone shows, on each side, comes on top in the window.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "session/game.h"
#include "session/net_match.h"
#include "tests/support/fake_game_services.h"

namespace {

constexpr int Code = 4242;
constexpr int Stones = 100;
// A player's pace, well under the flood limit.
constexpr int PaceMs = 50;

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct CSide : CFakeGameServices {
    std::unique_ptr<CGame> game;
    std::unique_ptr<CNetMatch> match;

    explicit CSide(const char* name) {
        info.Set("user", QString::fromLatin1(name));
        info.Set("model", "3");
        game = std::make_unique<CGame>(Places(), painter);
        game->Open();
        match = std::make_unique<CNetMatch>(*game, info);
    }
    int Moves() const { return game->Board().MoveCount(); }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CSide host("Host");
    CSide joiner("Joiner");
    if (!host.match->Host(QStringLiteral("127.0.0.1"), 0, Code, ENetBlack::Joiner)) return 1;
    joiner.match->Join(QStringLiteral("127.0.0.1"), host.match->Port(), Code);
    if (!WaitFor([&] { return joiner.game->NetGame() && host.game->NetGame(); }, 5000)) return 1;

    std::vector<qint64> micros;
    const qint64 sentBefore = joiner.match->BytesSent() + host.match->BytesSent();
    int inGame = 0;
    for (int n = 0; n < Stones; ++n, ++inGame) {
        // Black on the points of even column and row, white on the odd ones: no two stones of a
        // side touch, so no game ends before its 98 stones.
        if (inGame == 98) {
            host.match->AskNewGame();
            WaitFor([] { return false; }, PaceMs);
            joiner.match->Answer(true);
            if (!WaitFor([&] { return joiner.Moves() == 0 && host.Moves() == 0; }, 5000)) return 1;
            inGame = 0;
        }
        const bool black = inGame % 2 == 0;
        const CSide& first = joiner.game->Net()->local == Colour::Black ? joiner : host;
        CSide& side = black == (&first == &joiner) ? joiner : host;
        CSide& other = &side == &joiner ? host : joiner;
        const int k = inGame / 2;
        const int x = black ? 2 * (k % 8) : 2 * (k % 7) + 1;
        const int y = black ? 2 * (k / 8) : 2 * (k / 7) + 1;
        WaitFor([] { return false; }, PaceMs);
        const int before = other.Moves();
        QElapsedTimer timer;
        timer.start();
        side.game->ClickAt(x, y, true);
        if (!WaitFor([&] { return other.Moves() == before + 1; }, 5000)) {
            std::fprintf(stderr, "stone %d did not arrive\n", n + 1);
            return 1;
        }
        micros.push_back(timer.nsecsElapsed() / 1000);
    }
    const qint64 sent = joiner.match->BytesSent() + host.match->BytesSent() - sentBefore;
    std::sort(micros.begin(), micros.end());
    std::printf(
        "net_move_bench: %d stones over 127.0.0.1, click to stone on the other board: "
        "median %lld us, worst %lld us; %.1f bytes sent per stone (both sides, "
        "keep-alive included)\n",
        Stones, static_cast<long long>(micros[micros.size() / 2]),
        static_cast<long long>(micros.back()), static_cast<double>(sent) / Stones);
    return 0;
}
