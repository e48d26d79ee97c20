// SPDX-License-Identifier: MIT
#include "session/net_texts.h"

#include <QCoreApplication>

// Turns the state of a network game into the texts the window shows. NetTurnText builds the
// player's colour and one status line under it, and AllNetTurnLines collects its possible lines by
// running it over its inputs, so a new status there needs no second list. The texts are looked up
// through Qt under the context "CNetGame"; changing that name or a source text cuts it off from
// its translations.
QString NetTurnText(Colour local, bool over, bool localWon, TurnState turn, bool connected) {
    const QString side = local == Colour::Black
                             ? QCoreApplication::translate("CNetGame", "你执黑!\n")
                             : QCoreApplication::translate("CNetGame", "你执白!\n");
    // The result is checked before the connection, so a finished game still shows its winner after
    // the other side has gone.
    if (over)
        return side + (localWon ? QCoreApplication::translate("CNetGame", "你获胜!")
                                : QCoreApplication::translate("CNetGame", "对方获胜!"));
    if (!connected) return side + QCoreApplication::translate("CNetGame", "连接已断开");
    const bool blackToMove = turn == TurnState::BlackToMove;
    // Two equal answers mean it is this side's turn: with White to move and White local both are
    // false, so mine is true.
    const bool mine = blackToMove == (local == Colour::Black);
    return side + (mine ? QCoreApplication::translate("CNetGame", "该你下子了!")
                        : QCoreApplication::translate("CNetGame", "等待对方..."));
}

QString NetResultText(bool localWon, bool resigned) {
    // The one who resigned is the loser, so localWon here means that the other side gave up.
    if (resigned)
        return localWon ? QCoreApplication::translate("CNetGame", "对方认输,你获胜!")
                        : QCoreApplication::translate("CNetGame", "你认输了,对方获胜!");
    return localWon ? QCoreApplication::translate("CNetGame", "你获胜!厉害哟!")
                    : QCoreApplication::translate("CNetGame", "对方获胜!再接再厉哟!");
}

QString NetFaultText(ENetFault fault) {
    // There is no default, so a compiler can warn about a fault that has no case; a value outside
    // the cases ends in the empty text below.
    switch (fault) {
        case ENetFault::Refused:
            return QCoreApplication::translate("CNetGame", "连接不上:那里没有等待加入的游戏。");
        case ENetFault::Closed:
            return QCoreApplication::translate("CNetGame", "连接已断开。");
        case ENetFault::Silent:
            return QCoreApplication::translate("CNetGame", "对方几秒钟没有回应,连接已断开。");
        case ENetFault::TooLong:
            return QCoreApplication::translate("CNetGame", "对方发来的一行太长,连接已断开。");
        case ENetFault::Garbage:
            return QCoreApplication::translate("CNetGame", "对方发来无法识别的内容,连接已断开。");
        case ENetFault::Flood:
            return QCoreApplication::translate("CNetGame", "对方发来的内容太多太快,连接已断开。");
        case ENetFault::Code:
            return QCoreApplication::translate("CNetGame", "加入码不对,连接已断开。");
        case ENetFault::Version:
            return QCoreApplication::translate("CNetGame", "对方的游戏版本不同,无法对弈。");
        case ENetFault::Busy:
            return QCoreApplication::translate("CNetGame", "对方正在和别人对弈。");
        case ENetFault::Left:
            return QCoreApplication::translate("CNetGame", "对方已离开。");
        case ENetFault::Illegal:
            return QCoreApplication::translate("CNetGame", "对方的棋步不合规则,连接已断开。");
        case ENetFault::Stopped:
            return QCoreApplication::translate("CNetGame", "网络对弈已结束。");
        case ENetFault::Faulted:
            return QCoreApplication::translate("CNetGame",
                                               "对方认为这边发去的内容不合规则,断开了连接。");
        case ENetFault::Unheard:
            return QCoreApplication::translate("CNetGame",
                                               "对方几秒钟没有收到这边的消息,断开了连接。");
    }
    return {};
}

// For these two faults NetFaultText speaks to the joiner who was turned away, so the host needs
// wording of its own; the others read the same on both sides.
QString NetRefusedText(ENetFault fault) {
    switch (fault) {
        case ENetFault::Code:
            return QCoreApplication::translate("CNetGame", "有人用不对的加入码来加入,已拒绝。");
        case ENetFault::Busy:
            return QCoreApplication::translate("CNetGame", "又有人来加入,这边正在对弈,已拒绝。");
        default:
            return NetFaultText(fault);
    }
}

QString NetComeBackText(bool hosting) {
    return hosting
               ? QCoreApplication::translate("CNetGame", "对方用同一加入码再次加入后,这局接着下。")
               : QCoreApplication::translate(
                     "CNetGame", "用同一地址、端口和加入码再次加入 (Ctrl+L),这局接着下。");
}

QString NetOpponentText(const QString& name) {
    // The name is put in by a single arg call, so a "%1" inside it stays as it is.
    return QCoreApplication::translate("CNetGame", "对 手:%1").arg(name);
}

// Five two-valued inputs give 32 texts of two lines each. Untranslated, the 64 lines come down to
// 7: two colours, two results, the lost connection and two turns.
QStringList AllNetTurnLines() {
    QStringList lines;
    for (Colour local : {Colour::Black, Colour::White})
        for (bool over : {false, true})
            for (bool won : {false, true})
                for (TurnState turn : {TurnState::BlackToMove, TurnState::WhiteToMove})
                    for (bool connected : {false, true})
                        lines << NetTurnText(local, over, won, turn, connected)
                                     .split(QLatin1Char('\n'));
    lines.removeDuplicates();
    return lines;
}
