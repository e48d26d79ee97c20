// SPDX-License-Identifier: MIT
// What waits for the window to be on the screen: the call after the first paint, once, and the
// cue player made late (nothing made before a cue needs it, a cue asked before Begin waiting with
// only the newest kept, a cue played to its end never waiting).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/first_paint.h"
#include "app/late_cue_player.h"

#include "tests/support/fake_cue_player.h"
#include "tests/support/window_trace.h"

namespace {

enum class EStep { Cue, CueToEnd, Begin };

struct SStep {
    EStep step;
    ECue cue = ECue::Stone;
};

struct SLateCase {
    const char* name;
    std::vector<SStep> steps;
    QStringList trace;
};

class LateCuePlayerTest : public testing::TestWithParam<SLateCase> {};

TEST_P(LateCuePlayerTest, MakesThePlayerOnlyWhenACueMustSound) {
    CWindowTrace trace;
    CLateCuePlayer cues([&trace] {
        trace.Add("made");
        return std::make_unique<CFakeCuePlayer>(trace);
    });
    for (const SStep& s : GetParam().steps) {
        switch (s.step) {
            case EStep::Cue:
                EXPECT_TRUE(cues.PlayCue(s.cue));
                break;
            case EStep::CueToEnd:
                cues.PlayCueToEnd(s.cue);
                break;
            case EStep::Begin:
                trace.Add("begin");
                cues.Begin();
                break;
        }
    }
    EXPECT_EQ(trace.Lines(), GetParam().trace);
}

const SLateCase kCases[] = {
    {"NothingAskedMakesNothing", {{EStep::Begin}}, {"begin"}},
    {"ACueBeforeBeginWaitsForIt",
     {{EStep::Cue, ECue::Init}, {EStep::Begin}, {EStep::Cue, ECue::Stone}},
     {"begin", "made", "cue dat\\init.wav", "cue dat\\downzi.wav"}},
    {"OnlyTheNewestWaitingCuePlays",
     {{EStep::Cue, ECue::Init}, {EStep::Cue, ECue::Set}, {EStep::Begin}},
     {"begin", "made", "cue dat\\set.wav"}},
    {"ACueToItsEndPlaysAtOnceAndDropsTheWaitingOne",
     {{EStep::Cue, ECue::Init}, {EStep::CueToEnd, ECue::Exit}, {EStep::Begin}},
     {"made", "cue to end dat\\exit.wav", "begin"}},
    {"AfterBeginTheFirstCueMakesThePlayerOnce",
     {{EStep::Begin}, {EStep::Cue, ECue::Stone}, {EStep::Cue, ECue::Win}},
     {"begin", "made", "cue dat\\downzi.wav", "cue dat\\win.wav"}},
};

INSTANTIATE_TEST_SUITE_P(Steps, LateCuePlayerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SLateCase>& info) {
                             return std::string(info.param.name);
                         });

// Nothing runs before the window paints; its first paint runs the call once, and no later paint
// runs it again.
TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintIsOver) {
    int calls = 0;
    QWidget window;
    AfterFirstPaint([&] { ++calls; });
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    window.resize(120, 80);
    window.show();
    QElapsedTimer bound;
    bound.start();
    while (calls == 0 && bound.elapsed() < 10000) QCoreApplication::processEvents();
    ASSERT_EQ(calls, 1);
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

}  // namespace
