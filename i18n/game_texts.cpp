// SPDX-License-Identifier: MIT
#include "i18n/game_texts.h"

#include <QCoreApplication>

#include "record/psq_record.h"

// The same texts as PsqFaultMessage, with the numbers as arguments so that a translation can
// place them.
QString PsqFaultText(const PsqReadResult& result) {
    switch (result.fault) {
        case EPsqFault::None:
            return {};
        case EPsqFault::TooLarge:
            return QCoreApplication::translate("PsqFault", "棋谱文件太大 (超过 64 KB), 不是棋谱。");
        case EPsqFault::Unreadable:
            return QCoreApplication::translate("PsqFault", "无法读取棋谱文件。");
        case EPsqFault::NotPsq:
            return QCoreApplication::translate(
                "PsqFault", "这不是 PSQ 棋谱: 第一行应为 \"Piskvorky 15x15, ...\"。");
        case EPsqFault::WrongSize:
            return QCoreApplication::translate("PsqFault",
                                               "这是 %1x%2 棋盘的棋谱, 本游戏的棋盘是 15x15。")
                .arg(result.width)
                .arg(result.height);
        case EPsqFault::OffBoard:
            return QCoreApplication::translate("PsqFault", "棋谱第 %1 行的点不在 15x15 棋盘上。")
                .arg(result.line);
        case EPsqFault::PointTwice:
            return QCoreApplication::translate("PsqFault", "棋谱第 %1 行的点已经下过子。")
                .arg(result.line);
        case EPsqFault::TooManyMoves:
            return QCoreApplication::translate("PsqFault", "棋谱超过 225 步 (第 %1 行)。")
                .arg(result.line);
        case EPsqFault::Garbage:
            return QCoreApplication::translate("PsqFault", "棋谱第 %1 行无法识别。")
                .arg(result.line);
    }
    return {};
}

QString HelpFileName() {
    //: The file name of the help text in this language, beside the program.
    return QCoreApplication::translate("Help", "help.txt");
}
