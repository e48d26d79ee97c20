// SPDX-License-Identifier: MIT
#include "session/host_texts.h"

#include <QCoreApplication>

#include "session/turn_texts.h"

// Fills names and details into translated patterns, keeping no state between calls. Translations
// are looked up by context and source text together, so changing either one loses the translation.
QString HostedOpponentText(const QString& name) {
    return QCoreApplication::translate("CGameDlg", "对手: %1").arg(name);
}

// The switch picks the line for what happened, and the return adds a second line with its
// consequence. What `detail` must hold depends on the fault.
QString HostFaultText(EHostFault fault, const QString& detail, const QString& name) {
    QString what;
    switch (fault) {
        case EHostFault::Late:
            // Here `detail` is in milliseconds: "1500" is shown as 1.5, to three significant
            // digits.
            what = QCoreApplication::translate("CHostedGame", "%1 没有在 %2 秒内走棋。")
                       .arg(name, QString::number(detail.toDouble() / 1000.0, 'g', 3));
            break;
        case EHostFault::Malformed:
            // Passing both strings to one arg() call keeps a "%1" inside the engine's reply as
            // plain text.
            what = QCoreApplication::translate("CHostedGame", "%1 的回答不是一手棋: \"%2\"。")
                       .arg(name, detail);
            break;
        case EHostFault::Illegal:
            what = QCoreApplication::translate("CHostedGame", "%1 走了不合规则的一手: %2。")
                       .arg(name, detail);
            break;
        case EHostFault::CannotStart:
            what = QCoreApplication::translate("CHostedGame", "无法启动引擎 %1。").arg(name);
            break;
        case EHostFault::NoStart:
            // An empty `detail` means no reply came; otherwise it is quoted as the refusal.
            what =
                detail.isEmpty()
                    ? QCoreApplication::translate("CHostedGame", "%1 没有回应 START 命令。")
                          .arg(name)
                    : QCoreApplication::translate("CHostedGame", "%1 拒绝了 START 命令: \"%2\"。")
                          .arg(name, detail);
            break;
        case EHostFault::Crashed:
            // "SIG" stands in place of an exit code, so no number is shown.
            what = detail == QLatin1String("SIG")
                       ? QCoreApplication::translate("CHostedGame", "%1 崩溃了。").arg(name)
                       : QCoreApplication::translate("CHostedGame", "%1 意外退出 (退出码 %2)。")
                             .arg(name, detail);
            break;
    }
    return what + u'\n' +
           (LosesGame(fault)
                ? QCoreApplication::translate("CHostedGame", "引擎判负, 玩家获胜!")
                : QCoreApplication::translate("CHostedGame", "这一局没有结果, 棋子留在棋盘上。"));
}

QString HostStoppedText() {
    return QCoreApplication::translate("CHostedGame", "引擎已停止");
}

QString HostedResultText(EGameOutcome outcome, GameMode mode) {
    return ResultText(outcome, mode) + u'\n' +
           QCoreApplication::translate("CHostedGame", "与其他引擎的对局不计胜负和纪录。");
}
