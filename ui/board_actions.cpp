// SPDX-License-Identifier: MIT
#include "ui/board_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// Builds the board window's commands and its context menu. A table gives each command its text and
// keys; the constructor turns every row into one QAction, puts it on the window and files it under
// the command's value. The same actions are then placed in the menu, so a key press and a menu
// click trigger the same object and share its checked state. The table must be worked through
// before the menu is filled, because the menu takes its items from the filed actions. No action is
// connected to a handler here.
struct CCommandText {
    EBoardCommand command;
    const char* text;
    QList<QKeySequence> keys;
};

}  // namespace

// The window is the QObject parent of this object, which in turn is the parent of the actions.
CBoardActions::CBoardActions(QWidget& window)
    : QObject(&window), m_menu(&window), m_playOn(&m_menu) {
    // QT_TR_NOOP only marks a text for the translation tools; the lookup happens in the loop
    // below. The first key of a row is the one the menu shows, so Redo shows Ctrl+Y while
    // Ctrl+Shift+Z works too. A key given to two enabled actions of the window would be ambiguous
    // to Qt and trigger neither.
    const CCommandText commands[] = {
        {EBoardCommand::Undo, QT_TR_NOOP("悔 棋"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {EBoardCommand::Redo,
         QT_TR_NOOP("重做"),
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {EBoardCommand::Hint, QT_TR_NOOP("提示"), {QKeySequence(Qt::Key_H)}},
        {EBoardCommand::SaveRecord,
         QT_TR_NOOP("保存棋谱..."),
         {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {EBoardCommand::OpenRecord,
         QT_TR_NOOP("打开棋谱..."),
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {EBoardCommand::NewGame, QT_TR_NOOP("新游戏"), {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {EBoardCommand::LastMove, QT_TR_NOOP("标记最后一手"), {QKeySequence(Qt::Key_M)}},
        {EBoardCommand::Numbers, QT_TR_NOOP("显示手数"), {QKeySequence(Qt::Key_N)}},
        {EBoardCommand::Coordinates, QT_TR_NOOP("显示坐标"), {QKeySequence(Qt::Key_C)}},
        {EBoardCommand::ReplayFirst, QT_TR_NOOP("棋谱第一手"), {QKeySequence(Qt::Key_Home)}},
        {EBoardCommand::ReplayPrevious, QT_TR_NOOP("棋谱上一手"), {QKeySequence(Qt::Key_Left)}},
        {EBoardCommand::ReplayNext, QT_TR_NOOP("棋谱下一手"), {QKeySequence(Qt::Key_Right)}},
        {EBoardCommand::ReplayLast, QT_TR_NOOP("棋谱最后一手"), {QKeySequence(Qt::Key_End)}},
        {EBoardCommand::PlayOnBlack, QT_TR_NOOP("执黑对电脑"), {}},
        {EBoardCommand::PlayOnWhite, QT_TR_NOOP("执白对电脑"), {}},
        {EBoardCommand::PlayOnTwoPlayers, QT_TR_NOOP("双人对弈"), {}},
        // No key: a stray chord must never give a game up.
        {EBoardCommand::Resign, QT_TR_NOOP("认输"), {}},
        {EBoardCommand::Network, QT_TR_NOOP("网络对弈..."), {QKeySequence(Qt::CTRL | Qt::Key_L)}},
        {EBoardCommand::Chat, QT_TR_NOOP("聊天..."), {QKeySequence(Qt::CTRL | Qt::Key_T)}},
        {EBoardCommand::Help, QT_TR_NOOP("帮助"), {QKeySequence(Qt::Key_F1)}},
        {EBoardCommand::Analysis, QT_TR_NOOP("分析"), {QKeySequence(Qt::Key_A)}},
        {EBoardCommand::SetUp, QT_TR_NOOP("摆棋"), {QKeySequence(Qt::Key_P)}},
        {EBoardCommand::SetUpSide, QT_TR_NOOP("换走子方"), {QKeySequence(Qt::Key_T)}},
    };
    for (const CCommandText& c : commands) {
        // Translated once, in the language installed at this moment; a later change of language
        // does not reach these texts by itself.
        auto* action = new QAction(tr(c.text), this);
        action->setShortcuts(c.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Shown beside the item in the context menu, as a menu bar would show it.
        action->setShortcutVisibleInContextMenu(true);
        // The action has to belong to the window itself for its keys to work while the context
        // menu is closed.
        window.addAction(action);
        // Filed by the command's value, not by its row, so rows can be reordered freely. A second
        // row for the same command would replace the first here, though both actions would stay on
        // the window.
        m_actions[static_cast<std::size_t>(c.command)] = action;
    }
    // These four are switches: each trigger flips the checked state, which the menu shows as a
    // mark.
    Action(EBoardCommand::LastMove)->setCheckable(true);
    Action(EBoardCommand::Numbers)->setCheckable(true);
    Action(EBoardCommand::Coordinates)->setCheckable(true);
    Action(EBoardCommand::Analysis)->setCheckable(true);
    // The application's Help command: F1 in every window of the game.
    Action(EBoardCommand::Help)->setShortcutContext(Qt::ApplicationShortcut);

    // The order of the menu is set here, apart from the table. A new command needs a row above and
    // a line here to appear in it.
    m_menu.addAction(Action(EBoardCommand::Undo));
    m_menu.addAction(Action(EBoardCommand::Redo));
    m_menu.addAction(Action(EBoardCommand::Hint));
    m_menu.addSeparator();
    m_menu.addAction(Action(EBoardCommand::SaveRecord));
    m_menu.addAction(Action(EBoardCommand::OpenRecord));
    m_menu.addAction(Action(EBoardCommand::NewGame));
    m_menu.addAction(Action(EBoardCommand::Resign));
    m_menu.addAction(Action(EBoardCommand::Network));
    m_menu.addAction(Action(EBoardCommand::Chat));
    m_menu.addSeparator();
    m_menu.addAction(Action(EBoardCommand::LastMove));
    m_menu.addAction(Action(EBoardCommand::Numbers));
    m_menu.addAction(Action(EBoardCommand::Coordinates));
    m_menu.addSeparator();
    m_menu.addAction(Action(EBoardCommand::ReplayFirst));
    m_menu.addAction(Action(EBoardCommand::ReplayPrevious));
    m_menu.addAction(Action(EBoardCommand::ReplayNext));
    m_menu.addAction(Action(EBoardCommand::ReplayLast));
    m_playOn.setTitle(tr("从这里继续"));
    m_playOn.addAction(Action(EBoardCommand::PlayOnBlack));
    m_playOn.addAction(Action(EBoardCommand::PlayOnWhite));
    m_playOn.addAction(Action(EBoardCommand::PlayOnTwoPlayers));
    // addMenu does not take ownership; the submenu remains a member of this object. Its place in
    // the menu, after the replay commands, comes from this call and not from the lines that fill
    // it.
    m_menu.addMenu(&m_playOn);
    m_menu.addSeparator();
    m_menu.addAction(Action(EBoardCommand::Analysis));
    m_menu.addAction(Action(EBoardCommand::SetUp));
    m_menu.addAction(Action(EBoardCommand::SetUpSide));
    m_menu.addSeparator();
    m_menu.addAction(Action(EBoardCommand::Help));
}
