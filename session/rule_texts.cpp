// SPDX-License-Identifier: MIT
#include "session/rule_texts.h"

#include <QCoreApplication>

namespace {

// Builds the translated rule texts from one short name per rule, which fills the %1 of both the
// dialog's choice and the panel's line. A forbidden point gets its reason put into a fixed frame
// in the same way. Freestyle leaves its switches by break, so the return after them serves it.
QString RuleName(GameRule rule) {
    switch (rule) {
        case GameRule::Standard:
            return QCoreApplication::translate("CRuleTexts", "标准");
        case GameRule::Renju:
            return QCoreApplication::translate("CRuleTexts", "连珠");
        case GameRule::Freestyle:
            break;
    }
    return QCoreApplication::translate("CRuleTexts", "自由");
}

}  // namespace

QString RuleChoiceText(GameRule rule) {
    switch (rule) {
        case GameRule::Standard:
            return QCoreApplication::translate("CRuleTexts", "%1 (恰好五连才胜)")
                .arg(RuleName(rule));
        case GameRule::Renju:
            return QCoreApplication::translate("CRuleTexts", "%1 (黑棋有禁手)").arg(RuleName(rule));
        case GameRule::Freestyle:
            break;
    }
    return QCoreApplication::translate("CRuleTexts", "%1 (五连或长连胜)").arg(RuleName(rule));
}

QString RulePanelText(GameRule rule) {
    return QCoreApplication::translate("CRuleTexts", "规则: %1").arg(RuleName(rule));
}

// Follows RuleChoices, so the lines come as Freestyle, Standard, Renju, and a rule added there
// appears here too.
QStringList AllRulePanelLines() {
    QStringList lines;
    for (GameRule rule : RuleChoices) lines << RulePanelText(rule);
    return lines;
}

QString ForbiddenPointText(CRenjuJudge::EFoul foul) {
    QString why;
    switch (foul) {
        case CRenjuJudge::EFoul::Overline:
            why = QCoreApplication::translate("CRuleTexts",
                                              "下在这里会成长连 (六子或更多连成一线)。");
            break;
        case CRenjuJudge::EFoul::DoubleFour:
            why = QCoreApplication::translate("CRuleTexts", "下在这里会成四四 (同时成两个四)。");
            break;
        case CRenjuJudge::EFoul::DoubleThree:
        // None has no reason of its own and shares this text, so why is filled for each
        // enumerator.
        case CRenjuJudge::EFoul::None:
            why = QCoreApplication::translate("CRuleTexts", "下在这里会成三三 (同时成两个活三)。");
            break;
    }
    // The reason is inserted after translation, so a translated frame may place %1 wherever its
    // grammar needs it.
    return QCoreApplication::translate(
               "CRuleTexts", "这是黑棋的禁手点: %1\n连珠规则下黑棋不能下在这里, 请另选一点。")
        .arg(why);
}
