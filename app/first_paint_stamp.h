// SPDX-License-Identifier: MIT
// When PELLTAR_PAINT_STAMP is set, writes the time of the first painted window to standard error.
#pragma once

// Call once the Qt application exists. The line is "first-paint-ns N": N nanoseconds on the
// monotonic clock, taken once the first window's paint is over, for the start-up benchmark.
void StampFirstPaintWhenAsked();
