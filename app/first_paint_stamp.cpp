// SPDX-License-Identifier: MIT
#include "app/first_paint_stamp.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>

#include "app/first_paint.h"

void StampFirstPaintWhenAsked() {
    if (qEnvironmentVariableIsEmpty("PELLTAR_PAINT_STAMP")) return;
    AfterFirstPaint([] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first-paint-ns %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
    });
}
