// SPDX-License-Identifier: MIT
// OpenLink: a link's target through the desktop, and on any failure through the web browser's
// own command, as the link labels and the Help key open them.
#pragma once

#include <QString>

#include "ui/link_opener.h"

class QObject;

// finished gets the result (above 32 is success) and is never called once context is gone.
void OpenLink(CLinkOpener& opener, const QString& target, QObject* context,
              CLinkOpener::CFinished finished);
