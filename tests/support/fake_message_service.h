// SPDX-License-Identifier: MIT
// CFakeMessages: records each box as "box CAPTION|TEXT|icon|buttons" and answers from a queue.
#pragma once

#include <deque>
#include <functional>

#include "tests/support/window_trace.h"
#include "ui/message_service.h"

class CFakeMessages : public CMessageService {
  public:
    explicit CFakeMessages(CWindowTrace& trace) : m_trace(trace) {}
    // OK when no answer is queued; onShow runs while the box would be up.
    bool Show(QWidget*, const QString& text, const QString& caption, MessageIcon icon,
              MessageButtons buttons) override {
        static const char* icons[] = {"information", "exclamation", "question"};
        static const char* kinds[] = {"ok", "ok-cancel", "ok-default-cancel"};
        m_trace.Add("box " + caption + "|" + text + "|" + icons[static_cast<int>(icon)] + "|" +
                    kinds[static_cast<int>(buttons)]);
        if (onShow) onShow();
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    std::function<void()> onShow;

  private:
    CWindowTrace& m_trace;
};
