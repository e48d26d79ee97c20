// SPDX-License-Identifier: MIT
// Cues really sound: a PulseAudio daemon of the test's own with a null sink, its monitor
// recorded with parec and measured with sox.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "sound/play_cue.h"
#include "sound/sound_cue_player.h"
#include "sound/wav_length.h"

namespace {

// The folder of the test executable, where the build puts the game's cues.
QString BinDirectory() {
    return QCoreApplication::applicationDirPath() + u'/';
}

// Lets queued sound work run, as the game's own event loop would.
void RunEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Ends a process the test started, by its id, and waits for it.
void EndProcess(QProcess& process, int signal) {
    if (process.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(process.processId()), signal);
    if (!process.waitForFinished(3000)) {
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(3000);
    }
}

// A PulseAudio daemon with one null sink "cues", reached only through its own socket.
class CPulseDaemon {
  public:
    bool Start(QString& why) {
        const QString daemon = QStandardPaths::findExecutable("pulseaudio");
        if (daemon.isEmpty()) {
            why = "pulseaudio is not installed";
            return false;
        }
        if (!m_dir.isValid()) {
            why = "no temporary folder";
            return false;
        }
        const QString dir = m_dir.path();
        m_socket = dir + "/native";
        Write("daemon.pa",
              "load-module module-null-sink sink_name=cues rate=44100 channels=1\n"
              "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                  m_socket.toUtf8() +
                  "\n"
                  "set-default-sink cues\n");
        Write("client.conf", "autospawn = no\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH"})
            env.insert(name, dir);
        env.insert("PULSE_STATE_PATH", dir + "/state");
        env.insert("XDG_CONFIG_HOME", dir + "/config");
        env.remove("PULSE_SERVER");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        // As root the daemon warns but runs; --system=false keeps it a private, per-user one.
        m_daemon.start(daemon, {"-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                                "--use-pid-file=false", "--disable-shm=yes", "--log-target=stderr",
                                "-F", dir + "/daemon.pa"});
        if (!m_daemon.waitForStarted(5000)) {
            why = "pulseaudio did not start: " + m_daemon.errorString();
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(m_socket) && clock.elapsed() < 10000) {
            if (m_daemon.waitForFinished(50)) break;
        }
        if (!QFile::exists(m_socket) || m_daemon.state() != QProcess::Running) {
            why = "pulseaudio could not start: " + QString::fromLocal8Bit(m_daemon.readAll());
            EndProcess(m_daemon, SIGTERM);
            return false;
        }
        return true;
    }

    ~CPulseDaemon() { EndProcess(m_daemon, SIGTERM); }

    QString Server() const { return "unix:" + m_socket; }
    QString ClientConfig() const { return m_dir.path() + "/client.conf"; }
    QString Folder() const { return m_dir.path(); }

  private:
    void Write(const QString& name, const QByteArray& text) {
        QFile file(m_dir.path() + '/' + name);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_daemon;
};

// What sox finds in a recording: its sounding part, silence trimmed from both ends.
struct CSounding {
    double seconds = 0;
    double rms = 0;
    double gapMs = 0;  // the longest near silence inside it: where the sound starved
};

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAll());
}

double StatValue(const QString& stat, const QString& label) {
    for (const QString& line : stat.split('\n')) {
        if (line.startsWith(label)) return line.section(':', 1).trimmed().toDouble();
    }
    return -1;
}

// The sounding part of a recording of the sink, or of a cue file when `raw` is false.
CSounding Measure(const QString& sound, const QString& folder, bool raw = true) {
    const QString trimmed = folder + "/trimmed.wav";
    QStringList args;
    if (raw)
        args << "-t"
             << "raw"
             << "-r"
             << "44100"
             << "-e"
             << "signed"
             << "-b"
             << "16"
             << "-c"
             << "1";
    args << sound << trimmed << "silence"
         << "1"
         << "0.005"
         << "0.3%"
         << "reverse"
         << "silence"
         << "1"
         << "0.005"
         << "0.3%"
         << "reverse";
    Run("sox", args);
    const QString stat = Run("sox", {trimmed, "-n", "stat"});
    CSounding heard{StatValue(stat, "Length (seconds)"), StatValue(stat, "RMS     amplitude")};
    const QString samples = folder + "/trimmed.raw";
    Run("sox",
        {trimmed, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", "44100", samples});
    QFile file(samples);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const auto* sample = reinterpret_cast<const qint16*>(bytes.constData());
        qsizetype run = 0;
        qsizetype longest = 0;
        for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
            run = qAbs(int(sample[i])) < 64 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        heard.gapMs = longest * 1000.0 / 44100;
    }
    std::printf("%s: sounding %.3f s, RMS amplitude %.3f, longest gap %.1f ms\n",
                qPrintable(QFileInfo(sound).fileName()), heard.seconds, heard.rms, heard.gapMs);
    return heard;
}

class SoundDevice : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_daemon = std::make_unique<CPulseDaemon>();
        if (!s_daemon->Start(s_why)) return;
        // Qt's sound backend connects at its first use, which comes after this.
        qputenv("PULSE_SERVER", s_daemon->Server().toUtf8());
        qputenv("PULSE_CLIENTCONFIG", s_daemon->ClientConfig().toUtf8());
        s_ready = true;
    }
    static void TearDownTestSuite() { s_daemon.reset(); }

    void SetUp() override {
        if (!s_ready)
            GTEST_SKIP() << "no PulseAudio daemon for the real-sound test: " << s_why.toStdString();
        for (const char* tool : {"parec", "sox"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is missing";
        }
        ASSERT_TRUE(QFile::exists(BinDirectory() + "dat/win.wav"))
            << "the cues are not beside the test executable";
    }

    // Records the sink from before `play` runs until `ms` of sound after it has returned, as
    // raw samples counted off parec's output, so the length does not hang on signals or buffers.
    CSounding Record(const std::function<void()>& play, int ms) {
        const QString raw = s_daemon->Folder() + "/recording.raw";
        QFile::remove(raw);
        QProcess parec;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", s_daemon->Server());
        env.insert("PULSE_CLIENTCONFIG", s_daemon->ClientConfig());
        parec.setProcessEnvironment(env);
        // Straight into a file, so that parec never waits on a reader while `play` holds us.
        parec.setStandardOutputFile(raw);
        parec.start("parec", {"--device=cues.monitor", "--raw", "--format=s16le", "--rate=44100",
                              "--channels=1", "--latency-msec=20"});
        EXPECT_TRUE(parec.waitForStarted(5000));
        const auto recorded = [&] { return QFileInfo(raw).size(); };
        const auto recordUntil = [&](qint64 bytes) {
            QElapsedTimer clock;
            clock.start();
            while (recorded() < bytes && clock.elapsed() < 10000) RunEvents(5);
        };
        recordUntil(BytesPerSecond / 10);  // the stream is running before the cue starts
        play();
        recordUntil(recorded() + qint64(ms) * BytesPerSecond / 1000);
        EndProcess(parec, SIGTERM);
        return Measure(raw, s_daemon->Folder());
    }

    static constexpr qsizetype BytesPerSecond = 44100 * 2;

    static double CueSeconds(const char* file) {
        return WavDurationMs(BinDirectory() + "dat/" + file) / 1000.0;
    }
    static CSounding FileSounding(const char* name) {
        return Measure(BinDirectory() + "dat/" + name + ".wav", s_daemon->Folder(), false);
    }

    static inline std::unique_ptr<CPulseDaemon> s_daemon;
    static inline QString s_why;
    static inline bool s_ready = false;
};

// Every cue reaches the sink whole: nothing of its sound is lost at its start or its end.
TEST_F(SoundDevice, EveryCueSoundsWhole) {
    const struct {
        ECue cue;
        const char* name;
    } cues[] = {{ECue::Init, "init"},    {ECue::Set, "set"}, {ECue::Tab, "tab"},
                {ECue::Stone, "downzi"}, {ECue::Win, "win"}, {ECue::Error, "error"},
                {ECue::Exit, "exit"}};
    for (const auto& [cue, name] : cues) {
        const CSounding inFile = FileSounding(name);
        bool started = false;
        const CSounding heard = Record([&, cue = cue] { started = PlayCue(cue); }, 1300);
        EXPECT_TRUE(started) << name;
        EXPECT_GT(heard.rms, 0.01) << name;
        EXPECT_NEAR(heard.seconds, inFile.seconds, 0.04) << name;
    }
}

TEST_F(SoundDevice, NewCueCutsTheOneBeforeShort) {
    const double shortCue = FileSounding("set").seconds;
    const CSounding heard = Record(
        [&] {
            PlayCue(ECue::Win);
            RunEvents(150);
            PlayCue(ECue::Set);
        },
        1300);
    // The chime alone sounds 0.9 s; cut after 0.15 s, about 0.15 s of it and the click remain.
    EXPECT_GT(heard.seconds, shortCue + 0.05);
    EXPECT_LT(heard.seconds, 0.15 + shortCue + 0.25);
}

// The board holds its thread for every stone and the exit cue holds it to the end: a cue must
// go on sounding, without a gap, while the caller's thread does nothing at all.
TEST_F(SoundDevice, CueSoundsWholeWhileTheCallerHoldsItsThread) {
    const CSounding inFile = FileSounding("win");
    const CSounding heard = Record(
        [] {
            PlayCue(ECue::Win);
            QThread::msleep(1000);
        },
        800);
    EXPECT_NEAR(heard.seconds, inFile.seconds, 0.04);
    EXPECT_LT(heard.gapMs, inFile.gapMs + 10);
}

TEST_F(SoundDevice, PlayToEndReturnsAfterTheCueWithinItsBound) {
    const double length = CueSeconds("exit.wav");
    qint64 heldMs = 0;
    const CSounding heard = Record(
        [&] {
            QElapsedTimer clock;
            clock.start();
            PlayCueToEnd(ECue::Exit);
            heldMs = clock.elapsed();
            std::printf("held %lld ms\n", static_cast<long long>(heldMs));
        },
        600);
    EXPECT_NEAR(heard.seconds, FileSounding("exit").seconds, 0.04);
    // Held while the cue sounds, and never longer than the file's length and the margin.
    EXPECT_GE(heldMs, qint64(FileSounding("exit").seconds * 1000));
    EXPECT_LE(heldMs, qint64(length * 1000) + CSoundCuePlayer::EndMarginMs + 100);
}

TEST_F(SoundDevice, MissingCueIsSilentAndDoesNotWait) {
    const QTemporaryDir empty;
    SetCueDirectory(empty.path() + u'/');
    QElapsedTimer clock;
    const CSounding heard = Record(
        [&] {
            clock.start();
            EXPECT_FALSE(PlayCue(ECue::Win));
            PlayCueToEnd(ECue::Exit);
            EXPECT_LT(clock.elapsed(), 100);
        },
        500);
    SetCueDirectory(BinDirectory());
    EXPECT_LT(heard.seconds, 0.05);
}

}  // namespace
