// SPDX-License-Identifier: MIT
// The texts keep the window's translation context, where they have always been translated.
#include "session/turn_texts.h"

#include <QCoreApplication>

#include "session/host_texts.h"

namespace {

// Builds the strings for the turn line, the opponent line, the result box and the replay line from
// the game's state. TurnText takes its ending from ResultText through FirstSentence, so the line
// and the box name the same winner. The cut keeps everything up to and including the first ASCII
// '!', and a text without one comes back whole, so translations need that mark to be shortened.
// The two All functions run the same builders over lists of inputs to collect the labels' lines.
QString FirstSentence(const QString& text) {
    const qsizetype end = text.indexOf(QLatin1Char('!'));
    return end < 0 ? text : text.left(end + 1);
}

}  // namespace

// The mode matters only when the computer wins; None gives an empty string, which TurnText avoids
// by testing the outcome first.
QString ResultText(EGameOutcome outcome, GameMode mode) {
    switch (outcome) {
        case EGameOutcome::HumanWins:
            return QCoreApplication::translate("CGameDlg", "玩家获胜!厉害哟!\n请开始新游戏!");
        case EGameOutcome::ComputerWins:
            return mode == GameMode::HumanFirst
                       ? QCoreApplication::translate("CGameDlg", "电脑获胜,努力!请开始新游戏!")
                       : QCoreApplication::translate("CGameDlg",
                                                     "电脑获胜!再接再厉哟!\n请开始新游戏!");
        case EGameOutcome::BlackWins:
            return QCoreApplication::translate("CGameDlg", "黑棋获胜!\n请开始新游戏!");
        case EGameOutcome::WhiteWins:
            return QCoreApplication::translate("CGameDlg", "白棋获胜!\n请开始新游戏!");
        case EGameOutcome::None:
            break;
    }
    return {};
}

// The order of the tests sets which note wins. Practice comes first and hides the others, then a
// result other than a human win stands alone. A record goes in front of the result and a hint note
// behind it; with both flags true only the record is mentioned.
QString ResultBoxText(EGameOutcome outcome, GameMode mode, bool recordSet, bool hintUsed,
                      bool practice) {
    const QString result = ResultText(outcome, mode);
    if (practice)
        return result + QLatin1Char('\n') +
               QCoreApplication::translate("CGameDlg", "练习局不计胜负和纪录。");
    if (outcome != EGameOutcome::HumanWins) return result;
    if (recordSet) return QCoreApplication::translate("CGameDlg", "新纪录!\n") + result;
    if (hintUsed)
        return result + QLatin1Char('\n') +
               QCoreApplication::translate("CGameDlg", "用过提示的一局不创纪录。");
    return result;
}

QString OpponentText(GameMode mode, AiLevel level, bool practice) {
    // Network and two-player games return before the level is looked at, and a network game
    // ignores practice as well.
    if (mode == GameMode::Network) return QCoreApplication::translate("CSettingsDlg", "网络对弈");
    if (mode == GameMode::TwoPlayers)
        return practice ? QCoreApplication::translate("CGameDlg", "练习: 双人对弈")
                        : QCoreApplication::translate("CSettingsDlg", "双人对弈");
    // The level names as the settings dialog shows them.
    QString name;
    switch (level) {
        case AiLevel::Weak:
            name = QCoreApplication::translate("CSettingsDlg", "弱智");
            break;
        case AiLevel::Normal:
            name = QCoreApplication::translate("CSettingsDlg", "一般");
            break;
        case AiLevel::Smart:
            name = QCoreApplication::translate("CSettingsDlg", "聪明");
            break;
        case AiLevel::Master:
            name = QCoreApplication::translate("CSettingsDlg", "大师");
            break;
        case AiLevel::Hosted:
            name = QCoreApplication::translate("CSettingsDlg", "其他引擎");
            break;
    }
    return practice ? QCoreApplication::translate("CGameDlg", "练习: %1").arg(name)
                    : QCoreApplication::translate("CGameDlg", "对手: %1").arg(name);
}

// HumanFirst also covers ComputerFirst, since OpponentText treats the two alike. The list has 1 +
// 2 * 4 * 2 = 17 entries but only 11 different ones, because the two-player lines repeat for each
// level.
QStringList AllOpponentLines() {
    QStringList lines;
    lines << OpponentText(GameMode::Network, AiLevel::Normal, false);
    for (GameMode mode : {GameMode::HumanFirst, GameMode::TwoPlayers})
        for (AiLevel level : {AiLevel::Weak, AiLevel::Normal, AiLevel::Smart, AiLevel::Master})
            for (bool practice : {false, true}) lines << OpponentText(mode, level, practice);
    return lines;
}

// In the one-player modes the computer answers within the player's move, so the player is
// always the one to move, but for the time the computer thinks on its answer.
QString TurnText(GameMode mode, EGameOutcome outcome, TurnState turn, bool thinking) {
    QString next;
    // A finished game is tested before thinking, so the result shows even if the thinking flag is
    // still set.
    if (outcome != EGameOutcome::None) {
        next = FirstSentence(ResultText(outcome, mode));
    } else if (thinking) {
        next = QCoreApplication::translate("CGameDlg", "电脑思考中...");
    } else if (mode == GameMode::TwoPlayers) {
        // Any state other than WhiteToMove is shown as black's turn.
        next = turn == TurnState::WhiteToMove
                   ? QCoreApplication::translate("CGameDlg", "该白子下子了!")
                   : QCoreApplication::translate("CGameDlg", "该黑子下子了!");
    } else {
        next = QCoreApplication::translate("CGameDlg", "该玩家下子了!");
    }
    // Each prefix ends in a newline, so the text has two rows: the player's colour above, the turn
    // or result below.
    switch (mode) {
        case GameMode::HumanFirst:
            return QCoreApplication::translate("CGameDlg", "玩家执黑!\n") + next;
        case GameMode::ComputerFirst:
            return QCoreApplication::translate("CGameDlg", "玩家执白!\n") + next;
        case GameMode::TwoPlayers:
            return QCoreApplication::translate("CGameDlg", "1执黑,2执白!\n") + next;
        case GameMode::Network:
            // Until a peer is there: the network game's own line comes from CGame.
            break;
    }
    return {};
}

// Each arg call fills the lowest marker left, so shown must come before count: 3 and 40 give 3/40.
QString ReplayText(int shown, int count) {
    return QCoreApplication::translate("CGameDlg", "棋谱 %1/%2手\n←/→ 查看棋谱")
        .arg(shown)
        .arg(count);
}

// Runs 3 * 5 * 2 * 2 = 60 combinations without leaving out repeats or ones that a real game would
// not reach. Texts are split at the newline, so each entry is a single row; the host's text goes
// in unsplit.
QStringList AllTurnLines() {
    QStringList lines;
    for (GameMode mode : {GameMode::HumanFirst, GameMode::ComputerFirst, GameMode::TwoPlayers})
        for (EGameOutcome outcome :
             {EGameOutcome::None, EGameOutcome::HumanWins, EGameOutcome::ComputerWins,
              EGameOutcome::BlackWins, EGameOutcome::WhiteWins})
            for (TurnState turn : {TurnState::BlackToMove, TurnState::WhiteToMove})
                for (bool thinking : {false, true})
                    lines << TurnText(mode, outcome, turn, thinking).split(QLatin1Char('\n'));
    lines << HostStoppedText();
    return lines + ReplayText(PointCount, PointCount).split(QLatin1Char('\n'));
}
