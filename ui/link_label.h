// SPDX-License-Identifier: MIT
// A static text that acts as a hyperlink: colours, hover underline, hand cursor, opening its
// target.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include "ui/link_opener.h"

class CLinkLabel : public QLabel {
    Q_OBJECT

  public:
    enum UnderlineMode { UnderlineNever = 0, UnderlineAlways = 1, UnderlineOnHover = -1 };

    static constexpr int kHoverTickMs = 100;

    explicit CLinkLabel(CLinkOpener& opener, const QString& text = {}, QWidget* parent = nullptr);
    ~CLinkLabel() override;

    // The set-up once the label has its text, font and place in its window: before it, a target
    // is only stored.
    void Attach();
    bool IsAttached() const { return m_attached; }

    void SetTarget(const QString& target);
    QString Target() const { return m_target; }
    void SetVisited(bool visited);
    bool IsVisited() const { return m_visited; }
    bool IsHovering() const { return m_hovering; }
    // The hover timer runs: from the first move over the link until a tick finds it left.
    bool IsTracking() const { return m_hoverTimer.isActive(); }
    void SetUnderlineMode(UnderlineMode mode);
    UnderlineMode GetUnderlineMode() const { return m_underlineMode; }
    // The colour the text is drawn in now.
    QColor TextColor() const;

    // Opens target through the desktop, else through the browser's own command; finished gets
    // the result, above 32 for success, anything else a reason code for ShowOpenError.
    void OpenTarget(const QString& target, CLinkOpener::CFinished finished);
    // An open still waits for the desktop's answer; clicks meanwhile start nothing.
    bool IsOpening() const { return m_opening; }
    // The box for a failed open, centred on the window of `over` (none: the active window).
    static void ShowOpenError(int code, QWidget* over);
    void FitToText();

    // The message text of ShowOpenError for a code.
    static QString OpenErrorText(int code);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    void OnClicked();
    void OnOpened(int result);

    const QColor m_linkColor{0, 0, 238};
    const QColor m_visitedColor{85, 26, 139};
    const QColor m_hoverColor{255, 0, 0};
    bool m_hovering = false;
    bool m_visited = false;
    UnderlineMode m_underlineMode = UnderlineOnHover;
    bool m_fitToText = true;
    QString m_target;
    QFont m_underlineFont;
    QFont m_plainFont;
    QBasicTimer m_hoverTimer;
    bool m_attached = false;
    bool m_opening = false;
    CLinkOpener& m_opener;
};
