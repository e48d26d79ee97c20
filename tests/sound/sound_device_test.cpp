// SPDX-License-Identifier: MIT
// Cues really sound, every one of them however often and fast they come: a PulseAudio daemon
// of the test's own with a null sink, its monitor recorded with parec and measured.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound/cue_file.h"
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

constexpr int SampleRate = 44100;

// One sound of a recording, set apart from the next by near silence: where it starts and how
// long it lasts, in seconds.
struct CBurst {
    double at = 0;
    double seconds = 0;
};

// The sounds of 16-bit mono samples. A sound starts after 30 ms below 0.6 % of full scale, at its
// first louder frame, and counts only once it reaches 4.5 %; the notes inside one cue are never
// that far apart, the cues of the tests always are.
std::vector<CBurst> Bursts(const QByteArray& bytes) {
    constexpr int Frame = SampleRate / 500;  // 2 ms
    constexpr int Quiet = 200;
    constexpr int Loud = 1500;
    constexpr int QuietFrames = 15;
    const auto* sample = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    std::vector<CBurst> bursts;
    int quiet = QuietFrames;
    double start = -1;
    bool sounding = false;
    for (qsizetype first = 0; first + Frame <= count; first += Frame) {
        int peak = 0;
        for (qsizetype i = first; i < first + Frame; ++i) peak = qMax(peak, qAbs(int(sample[i])));
        const double at = double(first) / SampleRate;
        if (peak < Quiet) {
            if (++quiet >= QuietFrames) {
                sounding = false;
                start = -1;
            }
            continue;
        }
        quiet = 0;
        if (!sounding && start < 0) start = at;
        if (!sounding && peak >= Loud) {
            bursts.push_back({start, 0});
            sounding = true;
        }
        if (sounding) bursts.back().seconds = at + double(Frame) / SampleRate - bursts.back().at;
    }
    return bursts;
}

// A cue's file as 16-bit mono samples at the sink's rate.
QByteArray FileSamples(const QString& path, const QString& folder) {
    const QString raw = folder + "/file.raw";
    Run("sox", {path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r",
                QString::number(SampleRate), raw});
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One cue as the test played it: when, and how long its own file sounds.
struct CPlayed {
    double at = 0;
    double seconds = 0;
};

// What a recording shows of the cues played: how many arrived at the moment they were played,
// relative to the others, and how many of those sounded whole.
struct CArrival {
    int arrived = 0;
    int whole = 0;
    int heard = 0;
    std::string lost;  // the numbers, from 1, of the cues that never sounded
};

// Lines the sounds up with the plays at the shift that matches the most, then matches each play
// with a sound within 60 ms of its moment and checks its length within 30 ms.
CArrival Compare(const std::vector<CBurst>& heard, const std::vector<CPlayed>& played,
                 double playStart) {
    constexpr double Slack = 0.06;
    constexpr double LengthSlack = 0.03;
    const auto match = [&](double shift, std::string* lost, int* whole,
                           std::vector<double>* offsets) {
        std::vector<bool> used(heard.size(), false);
        int arrived = 0;
        for (size_t i = 0; i < played.size(); ++i) {
            size_t found = heard.size();
            for (size_t j = 0; j < heard.size(); ++j) {
                if (!used[j] && qAbs(heard[j].at - (played[i].at + shift)) <= Slack) {
                    found = j;
                    break;
                }
            }
            if (found == heard.size()) {
                if (lost != nullptr) *lost += (lost->empty() ? "" : ", ") + std::to_string(i + 1);
                continue;
            }
            used[found] = true;
            ++arrived;
            if (offsets != nullptr) offsets->push_back(heard[found].at - played[i].at);
            if (whole != nullptr && qAbs(heard[found].seconds - played[i].seconds) <= LengthSlack)
                ++*whole;
        }
        return arrived;
    };
    double best = 0;
    int bestArrived = -1;
    for (const CBurst& h : heard) {
        for (const CPlayed& p : played) {
            const int arrived = match(h.at - p.at, nullptr, nullptr, nullptr);
            if (arrived > bestArrived) {
                bestArrived = arrived;
                best = h.at - p.at;
            }
        }
    }
    CArrival result;
    result.heard = int(heard.size());
    std::vector<double> offsets;
    result.arrived = match(best, &result.lost, &result.whole, &offsets);
    // From the play to the sound in the recording, parec's own delay included.
    double first = 0;
    double last = 0;
    if (!offsets.empty()) {
        first = *std::min_element(offsets.begin(), offsets.end()) - playStart;
        last = *std::max_element(offsets.begin(), offsets.end()) - playStart;
    }
    std::printf("arrived %d of %zu, %d whole, %d sounds heard, delay %.0f to %.0f ms; lost: %s\n",
                result.arrived, played.size(), result.whole, result.heard, first * 1000,
                last * 1000, result.lost.empty() ? "none" : result.lost.c_str());
    return result;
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
        m_playStart = double(recorded()) / BytesPerSecond;
        play();
        recordUntil(recorded() + qint64(ms) * BytesPerSecond / 1000);
        EndProcess(parec, SIGTERM);
        QFile file(raw);
        m_samples = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return Measure(raw, s_daemon->Folder());
    }

    static constexpr qsizetype BytesPerSecond = 44100 * 2;

    static double CueSeconds(const char* file) {
        return WavDurationMs(BinDirectory() + "dat/" + file) / 1000.0;
    }
    static CSounding FileSounding(const char* name) {
        return Measure(BinDirectory() + "dat/" + name + ".wav", s_daemon->Folder(), false);
    }

    // Plays the cues in order, each at its moment in seconds from the first, as the game's
    // thread would: between cues it runs its event loop, and after a stone it is held for the
    // board's 200 ms pause. Every cue must arrive, whole, at its moment.
    void ExpectEveryCueHeard(const std::vector<std::pair<ECue, double>>& cues) {
        std::vector<CPlayed> played;
        Record(
            [&] {
                QElapsedTimer clock;
                clock.start();
                for (const auto& [cue, at] : cues) {
                    const qint64 due = qint64(at * 1000);
                    if (clock.elapsed() < due) RunEvents(int(due - clock.elapsed()));
                    played.push_back({clock.nsecsElapsed() / 1e9, BurstSeconds(cue)});
                    PlayCue(cue);
                    if (cue == ECue::Stone) RunEvents(200);
                }
            },
            1300);
        const CArrival arrival = Compare(Bursts(m_samples), played, m_playStart);
        EXPECT_EQ(arrival.arrived, int(cues.size())) << "lost: " << arrival.lost;
        EXPECT_EQ(arrival.whole, int(cues.size()));
        EXPECT_EQ(arrival.heard, int(cues.size()));
    }

    // How long the cue's own file sounds, as the burst finder sees it.
    static double BurstSeconds(ECue cue) {
        const std::vector<CBurst> bursts = Bursts(FileSamples(CuePath(cue), s_daemon->Folder()));
        return bursts.size() == 1 ? bursts.front().seconds : -1;
    }
    static QString CuePath(ECue cue) { return BinDirectory() + CueFile(cue).replace(u'\\', u'/'); }

    QByteArray m_samples;    // the last recording
    double m_playStart = 0;  // where in it the playing began, in seconds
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

// An exit cue whose header claims 4 GB at one byte a second: the window must not freeze on
// its way out, and the cues after it must still sound.
TEST_F(SoundDevice, CorruptExitCueHoldsNobodyAndSilencesNothing) {
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("dat");
    QFile::copy(CuePath(ECue::Set), folder.path() + "/dat/set.wav");
    QFile exitFile(CuePath(ECue::Exit));
    ASSERT_TRUE(exitFile.open(QIODevice::ReadOnly));
    QByteArray corrupt = exitFile.readAll();
    const qsizetype data = corrupt.indexOf("data");
    ASSERT_GT(data, 0);
    qToLittleEndian<quint32>(1, corrupt.data() + 28);  // the byte rate
    qToLittleEndian<quint32>(0xFFFFFFFFu, corrupt.data() + data + 4);
    QFile corruptFile(folder.path() + "/dat/exit.wav");
    ASSERT_TRUE(corruptFile.open(QIODevice::WriteOnly));
    corruptFile.write(corrupt);
    corruptFile.close();

    CSoundCuePlayer player(folder.path() + u'/');
    qint64 heldMs = -1;
    std::vector<CPlayed> played;
    Record(
        [&] {
            QElapsedTimer clock;
            clock.start();
            player.PlayCueToEnd(ECue::Exit);
            heldMs = clock.elapsed();
            RunEvents(1000);
            played.push_back({clock.nsecsElapsed() / 1e9, BurstSeconds(ECue::Set)});
            player.PlayCue(ECue::Set);
        },
        800);
    std::printf("held %lld ms\n", static_cast<long long>(heldMs));
    EXPECT_LT(heldMs, 100);
    // Whatever the corrupt cue gave, the click that follows it sounds whole.
    std::vector<CBurst> heard = Bursts(m_samples);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().seconds, played.back().seconds, 0.03);
}

// The game may live in a folder with Chinese characters and blanks in its name.
TEST_F(SoundDevice, CueSoundsFromAFolderWithChineseAndBlanksInItsName) {
    const QTemporaryDir parent;
    const QString folder = parent.path() + "/五子棋 游戏/";
    ASSERT_TRUE(QDir().mkpath(folder + "dat"));
    ASSERT_TRUE(QFile::copy(CuePath(ECue::Set), folder + "dat/set.wav"));
    CSoundCuePlayer player(folder);
    bool started = false;
    Record([&] { started = player.PlayCue(ECue::Set); }, 600);
    EXPECT_TRUE(started);
    const std::vector<CBurst> heard = Bursts(m_samples);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard.front().seconds, BurstSeconds(ECue::Set), 0.03);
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

// A sound server that starts after the game (a desktop still logging in) is found: the cue
// that notices the server missing is silent, a cue after the pause before the next try sounds.
TEST_F(SoundDevice, ServerMissingAtFirstIsFoundLater) {
    qputenv("PULSE_SERVER", ("unix:" + s_daemon->Folder() + "/no-such-socket").toUtf8());
    CSoundCuePlayer player(BinDirectory());
    player.PlayCueToEnd(ECue::Exit);  // returns as soon as the server is found missing
    EXPECT_FALSE(player.PlayCue(ECue::Set));
    qputenv("PULSE_SERVER", s_daemon->Server().toUtf8());
    QThread::msleep(2100);
    EXPECT_FALSE(player.PlayCue(ECue::Set));  // asks for a new try, which runs meanwhile
    RunEvents(300);
    bool started = false;
    Record([&] { started = player.PlayCue(ECue::Stone); }, 600);
    EXPECT_TRUE(started);
    const std::vector<CBurst> heard = Bursts(m_samples);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard.front().seconds, BurstSeconds(ECue::Stone), 0.03);
}

// With no sound server at all, cues are silent at once and the exit cue holds nobody.
TEST(NoSoundServer, CuesAreSilentAndNeverHoldTheCaller) {
    const QTemporaryDir folder;
    QFile config(folder.path() + "/client.conf");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_SERVER", ("unix:" + folder.path() + "/no-such-socket").toUtf8());
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    CSoundCuePlayer player(BinDirectory());
    QElapsedTimer clock;
    clock.start();
    player.PlayCue(ECue::Stone);
    player.PlayCueToEnd(ECue::Exit);
    const qint64 heldMs = clock.elapsed();
    EXPECT_LT(heldMs, 200);
    // Once the server is known to be missing, a cue says so.
    EXPECT_FALSE(player.PlayCue(ECue::Set));
    player.PlayCueToEnd(ECue::Exit);
    EXPECT_LT(clock.elapsed(), heldMs + 50);
}

constexpr ECue AllCues[] = {ECue::Init, ECue::Set,   ECue::Tab, ECue::Stone,
                            ECue::Win,  ECue::Error, ECue::Exit};

// The burst finder itself: each cue file is one sound to it.
TEST_F(SoundDevice, EachCueFileIsOneSound) {
    for (const ECue cue : AllCues) {
        const std::vector<CBurst> bursts = Bursts(FileSamples(CuePath(cue), s_daemon->Folder()));
        EXPECT_EQ(bursts.size(), 1u) << CueFile(cue).toStdString();
    }
}

// Plays the same cue `count` times, `interval` seconds apart.
std::vector<std::pair<ECue, double>> Repeated(ECue cue, int count, double interval) {
    std::vector<std::pair<ECue, double>> cues;
    for (int i = 0; i < count; ++i) cues.emplace_back(cue, i * interval);
    return cues;
}

TEST_F(SoundDevice, SameCueThirtyTimesAFifthOfASecondApartSoundsEveryTime) {
    ExpectEveryCueHeard(Repeated(ECue::Stone, 30, 0.3));
}

TEST_F(SoundDevice, SameCueThirtyTimesASecondApartSoundsEveryTime) {
    ExpectEveryCueHeard(Repeated(ECue::Stone, 30, 1.0));
}

// A two-player game of 40 stones, the fortieth making five: New game's click, then a stone
// cue for every click on the board, the players taking between 0.1 s and 0.7 s over each move
// after the board's pause. A win in the two-player mode has no cue.
TEST_F(SoundDevice, EveryCueOfATwoPlayerGameSounds) {
    constexpr double ThinkSeconds[] = {0.35, 0.1, 0.5, 0.2, 0.7, 0.15, 0.4, 0.25};
    std::vector<std::pair<ECue, double>> cues{{ECue::Set, 0}};
    double at = 0.6;
    for (int stone = 0; stone < 40; ++stone) {
        cues.emplace_back(ECue::Stone, at);
        at += 0.2 + ThinkSeconds[stone % 8];
    }
    ExpectEveryCueHeard(cues);
}

// Different cues in turn: every cue of the game one after the other, a second apart, and the
// three short ones a fifth of a second apart.
TEST_F(SoundDevice, AlternatingCuesSoundEveryTime) {
    std::vector<std::pair<ECue, double>> cues;
    for (int i = 0; i < 21; ++i) cues.emplace_back(AllCues[i % 7], i * 1.0);
    ExpectEveryCueHeard(cues);
    cues.clear();
    constexpr ECue Short[] = {ECue::Set, ECue::Tab, ECue::Stone};
    for (int i = 0; i < 30; ++i) cues.emplace_back(Short[i % 3], i * 0.3);
    ExpectEveryCueHeard(cues);
}

}  // namespace
