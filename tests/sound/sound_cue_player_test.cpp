// SPDX-License-Identifier: MIT
// The cue player's rules through a fake sound output, and the wave lengths that bound a wait.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <string>
#include <vector>

#include "sound/sound_cue_player.h"
#include "sound/wav_length.h"
#include "tests/store/temp_folder.h"

namespace {

using Trace = std::vector<std::string>;

// Stands in for the real output and writes each start, stop and wait into one trace in call order.
// The tests compare the whole trace, so an extra, missing or reordered call fails them.
// HasDevice() leaves no entry.
class CFakeOutput : public CSoundOutput {
  public:
    bool HasDevice() override { return device; }
    // The attempt is recorded even when startWorks is false, so a test can tell a start that
    // failed from one never tried.
    bool Start(const QString& fullPath) override {
        trace.push_back("start " + fullPath.toStdString());
        return startWorks;
    }
    void Stop() override { trace.push_back("stop"); }
    // Returns at once and records only the bound, so a ten-second cue costs a test no time.
    void WaitWhilePlaying(int boundMs) override {
        trace.push_back("wait " + std::to_string(boundMs));
    }

    bool device = true;
    bool startWorks = true;
    Trace trace;
};

QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// `declared` is written as given and may differ from the body's real size. An odd body gets a pad
// byte that `declared` does not count: "abc" with 3 takes 8 + 3 + 1 = 12 bytes.
QByteArray Chunk(const char* id, const QByteArray& body, quint32 declared) {
    QByteArray chunk = QByteArray(id, 4) + Le32(declared) + body;
    // RIFF chunks start at even offsets; without the pad a reader would look for the next chunk
    // one byte too late.
    if (body.size() & 1) chunk += '\0';
    return chunk;
}

// A PCM wave file; `declared` is what the data chunk claims, `present` what really follows.
QByteArray Wave(int rate, int channels, int bits, quint32 declared, int present,
                const QByteArray& before = {}) {
    QByteArray fmt(16, 0);
    // Bytes in one frame across all channels: 2 channels of 16 bits give 4.
    const int blockAlign = channels * bits / 8;
    qToLittleEndian<quint16>(1, fmt.data());
    qToLittleEndian<quint16>(quint16(channels), fmt.data() + 2);
    qToLittleEndian<quint32>(quint32(rate), fmt.data() + 4);
    qToLittleEndian<quint32>(quint32(rate * blockAlign), fmt.data() + 8);
    qToLittleEndian<quint16>(quint16(blockAlign), fmt.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), fmt.data() + 14);
    QByteArray data = QByteArray(4, 'd').replace(0, 4, "data") + Le32(declared);
    data += QByteArray(present, '\x10');
    const QByteArray body = "WAVE" + Chunk("fmt ", fmt, 16) + before + data;
    // The RIFF size counts the bytes really there, so a false `declared` shows only in the data
    // chunk's own header.
    return "RIFF" + Le32(quint32(body.size())) + body;
}

// The player is built from the folder and the output, so both must be declared before it. The cue
// file is written only after the player exists, so it has to be looked up when it is played.
struct CPlayerFixture {
    CTempFolder folder;
    CFakeOutput output;
    CSoundCuePlayer player{folder.Path(), output};

    CPlayerFixture() {
        QDir(folder.Path()).mkdir("dat");
        // 8000 frames a second, two bytes each: 1600 frames are 200 ms.
        folder.Put("dat/set.wav", Wave(8000, 1, 16, 3200, 3200));
    }
    // Joined without a separator, which relies on Path() ending in a slash.
    std::string Full(const char* relative) const {
        return (folder.Path() + QString::fromUtf8(relative)).toStdString();
    }
};

TEST(CuePlayer, BackslashPathBecomesAFileInTheFolder) {
    CPlayerFixture f;
    EXPECT_EQ(f.player.CuePath("dat\\set.wav"), f.folder.Path() + "dat/set.wav");
    EXPECT_TRUE(f.player.PlayFile("dat\\set.wav"));
    EXPECT_EQ(f.output.trace, (Trace{"start " + f.Full("dat/set.wav")}));
}

// A folder that could not be told must not become the current folder, which may hold anything.
TEST(CuePlayer, EmptyFolderPlaysNothing) {
    CTempFolder current;
    QDir(current.Path()).mkdir("dat");
    current.Put("dat/set.wav", Wave(8000, 1, 16, 3200, 3200));
    // The current folder belongs to the whole process, so it is put back before the trace is
    // checked and before the temporary folder goes.
    const QString before = QDir::currentPath();
    QDir::setCurrent(current.Path());
    CFakeOutput output;
    CSoundCuePlayer player(QString(), output);
    EXPECT_FALSE(player.PlayCue(ECue::Set));
    player.PlayCueToEnd(ECue::Set);
    QDir::setCurrent(before);
    EXPECT_EQ(output.trace, (Trace{"stop", "stop"}));
}

// Each case makes two calls, PlayFile and PlayFileToEnd, and each must leave exactly one stop,
// with no start and no wait.
TEST(CuePlayer, CueThatCannotBeHeardStopsTheOneBeforeAndNeverWaits) {
    const struct {
        const char* name;
        const char* cue;
        bool device;
    } cases[] = {
        {"missing file", "dat\\none.wav", true},
        {"missing folder", "gone\\set.wav", true},
        {"folder instead of a file", "dat", true},
        {"no sound device", "dat\\set.wav", false},
    };
    for (const auto& c : cases) {
        CPlayerFixture f;
        f.output.device = c.device;
        f.player.PlayFile("dat\\set.wav");
        // Drops whatever the first cue traced, which without a device is not a start either.
        f.output.trace.clear();
        EXPECT_FALSE(f.player.PlayFile(c.cue)) << c.name;
        f.player.PlayFileToEnd(c.cue);
        EXPECT_EQ(f.output.trace, (Trace{"stop", "stop"})) << c.name;
    }
}

// 3200 bytes at 16000 bytes a second are 200 ms, and the margin is added to that.
TEST(CuePlayer, PlayToEndWaitsForTheCuesLengthAndTheMarginOnly) {
    CPlayerFixture f;
    f.player.PlayFileToEnd("dat\\set.wav");
    EXPECT_EQ(f.output.trace,
              (Trace{"start " + f.Full("dat/set.wav"),
                     "wait " + std::to_string(200 + CSoundCuePlayer::EndMarginMs)}));
}

TEST(CuePlayer, PlayToEndDoesNotWaitOnWhatDoesNotStart) {
    CPlayerFixture f;
    // The file and the device are both fine here, so the failure comes from the output itself: the
    // start is traced, but neither a wait nor a stop follows.
    f.output.startWorks = false;

    f.player.PlayFileToEnd("dat\\set.wav");
    EXPECT_EQ(f.output.trace, (Trace{"start " + f.Full("dat/set.wav")}));
}

// A corrupt or endless exit cue must not freeze the window on its way out: the wait comes from
// the bytes really in the file, never exceeds the ceiling, and a file that cannot be timed is
// played without holding the caller at all.
TEST(CuePlayer, PlayToEndHoldsNoLongerThanTheCeilingWhateverTheFileSays) {
    // Even counting only the 3200 bytes present, a byte rate of 1 would mean 3200 seconds. The
    // rate contradicts the 8000 frames of 2 bytes in the same header, so the file counts as one
    // that cannot be timed.
    QByteArray fourGigabytesAtOneByteASecond = Wave(8000, 1, 16, 0xFFFFFFFFu, 3200);
    // Offset 28 is the 12-byte RIFF header, the 8-byte chunk header and 8 bytes into the format.
    qToLittleEndian<quint32>(1, fourGigabytesAtOneByteASecond.data() + 28);  // the byte rate
    const std::string start = "start ";
    // Where the ceiling applies, the expected wait is MaxHoldMs itself, with no margin on top.
    const struct {
        const char* name;
        QByteArray file;
        Trace expected;
    } cases[] = {
        {"4 GB claimed at a byte rate of 1", fourGigabytesAtOneByteASecond, {start}},
        {"no wave file at all", "not a wave file at all", {start}},
        {"an honest 1 Hz file of 3200 bytes",
         Wave(1, 1, 8, 3200, 3200),
         {start, "wait " + std::to_string(CSoundCuePlayer::MaxHoldMs)}},
        {"an honest ten seconds",
         Wave(8000, 1, 16, 160000, 160000),
         {start, "wait " + std::to_string(CSoundCuePlayer::MaxHoldMs)}},
    };
    for (const auto& c : cases) {
        CPlayerFixture f;
        f.folder.Put("dat/exit.wav", c.file);
        f.player.PlayCueToEnd(ECue::Exit);
        Trace expected = c.expected;
        // Each case has a folder of its own, so the path can be added to "start " only here.
        expected[0] += f.Full("dat/exit.wav");
        EXPECT_EQ(f.output.trace, expected) << c.name;
    }
}

// The length is the smaller of the claimed and the present bytes, divided by the byte rate: 16000
// claimed but 1600 present at 16000 a second give 100 ms. An empty data chunk is a valid 0, while
// -1 means the file cannot be timed.
TEST(WavDuration, CountsOnlyTheSoundReallyInTheFile) {
    const struct {
        const char* name;
        QByteArray file;
        int expected;
    } cases[] = {
        {"mono 16-bit", Wave(8000, 1, 16, 3200, 3200), 200},
        {"stereo 44.1 kHz", Wave(44100, 2, 16, 44100 * 4, 44100 * 4), 1000},
        {"chunks before the data", Wave(8000, 1, 16, 1600, 1600, Chunk("LIST", "abc", 3)), 100},
        {"data cut short", Wave(8000, 1, 16, 16000, 1600), 100},
        {"data size near 4 GiB", Wave(8000, 1, 16, 0xFFFFFFF0u, 800), 50},
        {"no sound", Wave(8000, 1, 16, 0, 0), 0},
        {"zero byte rate", Wave(0, 1, 16, 1600, 1600), -1},
        {"byte rate against the format",
         [] {
             QByteArray file = Wave(8000, 1, 16, 0xFFFFFFFFu, 3200);
             qToLittleEndian<quint32>(1, file.data() + 28);
             return file;
         }(),
         -1},
        {"frame size against the format",
         [] {
             QByteArray file = Wave(8000, 1, 16, 1600, 1600);
             // Offset 32 holds the frame size. One channel of 16 bits needs 2, so 1 contradicts
             // the format although the byte rate still agrees.
             qToLittleEndian<quint16>(1, file.data() + 32);
             return file;
         }(),
         -1},
        {"not RIFF", QByteArray("RIFX") + Wave(8000, 1, 16, 0, 0).mid(4), -1},
        {"no data chunk", Wave(8000, 1, 16, 0, 0).left(36), -1},
        {"header only", QByteArray("RIFF\0\0\0\0WAVE", 12), -1},
        {"empty", QByteArray(), -1},
    };
    for (const auto& c : cases) {
        CTempFolder folder;
        folder.Put("cue.wav", c.file);
        EXPECT_EQ(WavDurationMs(folder.FilePath("cue.wav")), c.expected) << c.name;
    }
    // A missing file gives the same -1 as a malformed one, so callers cannot tell them apart.
    EXPECT_EQ(WavDurationMs("/nonexistent/cue.wav"), -1);
}

// A pipe in a cue's place has no length to tell, and opening it must not wait for a writer.
TEST(WavDuration, PipeInPlaceOfTheCueIsNotWaitedOn) {
    CTempFolder folder;
    const QByteArray pipe = QFile::encodeName(folder.FilePath("cue.wav"));
    // Asserted because without the pipe the path would be missing, which also gives -1, and the
    // test would pass without testing anything.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    EXPECT_EQ(WavDurationMs(folder.FilePath("cue.wav")), -1);
}

// Some sound servers drop very short sounds, so every cue the game ships lasts 150 ms or more.
TEST(CueFiles, EverySevenCueIsThereAndLongEnough) {
    for (const char* name : {"init", "set", "tab", "downzi", "win", "error", "exit"}) {
        const QString path = QStringLiteral(PELLTAR_RES_DIR "dat/%1.wav").arg(name);
        // The lower bound also catches a missing or unreadable cue, since -1 is below 150.
        EXPECT_GE(WavDurationMs(path), 150) << name;
        EXPECT_LE(WavDurationMs(path), 1500) << name;
    }
}

}  // namespace
