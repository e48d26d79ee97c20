// SPDX-License-Identifier: MIT
// Room for every text in every language: the width a control needs for its whole text, and
// widening a control that was laid out for a shorter one.
#pragma once

#include <QString>

class QWidget;

// The width at which a label, push button, check box or radio button shows the text whole on one
// line, in its own face and style (frame, padding, indicator and all).
int WidthForText(const QWidget& control, const QString& text);
// The same for the control's own text.
int WidthForText(const QWidget& control);

enum class EAnchor { Left, Centre };

// Widens the control to at least width, keeping its left edge or its centre; a control that would
// then reach past [left, right] of its parent is moved back inside. Returns how much it grew.
int Widen(QWidget& control, int width, EAnchor anchor, int left, int right);

// A word-wrapping label widened, up to right, until its text fits its height; true when it does.
bool WidenToWrap(QWidget& label, int right);
