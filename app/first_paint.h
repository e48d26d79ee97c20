// SPDX-License-Identifier: MIT
// AfterFirstPaint: work that waits until the program's first window has been painted.
#pragma once

#include <functional>

// Call once the Qt application exists: `call` runs once, from the event loop, after the first
// paint of any window is over and flushed to the screen.
void AfterFirstPaint(std::function<void()> call);
