// SPDX-License-Identifier: MIT
// The hosted engine plays the game's own brain at every level through the protocol, and ends its
// part in the game as it should against brains broken on purpose; none of them can hold a test.
#include "host/hosted_engine.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Only a hosted engine that fails to keep its own limits could take this long.
constexpr int WaitMs = 10000;

class CCatch : public COpponentListener {
  public:
    void Answered(BoardPoint point) override { answers.push_back(point); }
    std::vector<BoardPoint> answers;
};

void Play(CPosition& position, int x, int y, Colour colour) {
    position.Put(x, y, StoneOf(colour));
    position.PushMove(x, y, colour);
}

QString Broken(const char* mode) {
    return QStringLiteral(BROKEN_BRAINS "/pbrain-broken-") + QLatin1String(mode);
}

// Short limits, so that a broken brain is found out in a fraction of a second.
CHostSetup Quick(const QString& program) {
    CHostSetup setup;
    setup.program = program;
    setup.turnMs = 100;
    setup.graceMs = 150;
    setup.startMs = 400;
    setup.endMs = 100;
    return setup;
}

class HostedEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        qputenv("PELLTAR_TEST_PID", folder.filePath("pid").toLocal8Bit());
        qputenv("PELLTAR_TEST_LOG", folder.filePath("log").toLocal8Bit());
    }
    void TearDown() override {
        qunsetenv("PELLTAR_TEST_PID");
        qunsetenv("PELLTAR_TEST_LOG");
    }

    void Make(const CHostSetup& setup) {
        engine = std::make_unique<CHostedEngine>(setup);
        QObject::connect(engine.get(), &CHostedEngine::Faulted,
                         [this](EHostFault fault, const QString& detail) {
                             faults.push_back(fault);
                             details << detail;
                         });
        QObject::connect(engine.get(), &CHostedEngine::MessageReceived,
                         [this](const QString& text) { messages << text; });
    }

    BoardPoint Ask(const CPosition& position, Colour colour) {
        const std::size_t before = answers.answers.size();
        engine->StartThinking(position, colour, answers);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return answers.answers.size() > before || !faults.empty(); }, WaitMs));
        return answers.answers.size() > before ? answers.answers.back() : BoardPoint{-1, -1};
    }

    qint64 EnginePid() {
        QFile file(folder.filePath("pid"));
        if (!file.open(QIODevice::ReadOnly)) return -1;
        return file.readAll().trimmed().toLongLong();
    }

    // The process is gone and reaped: neither running nor a zombie.
    static bool Gone(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0; }

    QTemporaryDir folder;
    std::unique_ptr<CHostedEngine> engine;
    CCatch answers;
    std::vector<EHostFault> faults;
    QStringList details;
    QStringList messages;
};

// The game's own brain at every level: it opens on the centre, answers on empty points move
// after move through TURN, after a take-back through BOARD, and after a stopped search its
// dropped answer is never taken for the next one.
TEST_F(HostedEngineTest, PlaysTheGamesOwnBrainAtEveryLevel) {
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        faults.clear();
        CHostSetup setup;
        setup.program = QStringLiteral(PBRAIN_PATH);
        setup.arguments = {QStringLiteral("--level"), QString::number(level)};
        setup.turnMs = 200;
        Make(setup);
        CPosition position;
        const BoardPoint opening = Ask(position, Colour::Black);
        EXPECT_EQ(opening.x, 7);
        EXPECT_EQ(opening.y, 7);
        EXPECT_EQ(engine->Name(), QStringLiteral("pelltar"));
        Play(position, opening.x, opening.y, Colour::Black);
        // The other side plays down the first column, the engine answers each stone.
        for (int move = 0; move < 4 && faults.empty(); ++move) {
            Play(position, 0, move, Colour::White);
            const BoardPoint answer = Ask(position, Colour::Black);
            ASSERT_TRUE(OnBoard(answer.x, answer.y));
            ASSERT_EQ(position.At(answer.x, answer.y), Stone::Empty);
            Play(position, answer.x, answer.y, Colour::Black);
        }
        // Taken back, the engine hears the whole board.
        position.PopMove();
        const BoardPoint again = Ask(position, Colour::Black);
        ASSERT_TRUE(OnBoard(again.x, again.y));
        EXPECT_EQ(position.At(again.x, again.y), Stone::Empty);
        // A search stopped at once: its answer is dropped, the next one is for the next position.
        Play(position, again.x, again.y, Colour::Black);
        Play(position, 1, 0, Colour::White);
        engine->StartThinking(position, Colour::Black, answers);
        engine->StopThinking();
        position.PopMove();
        Play(position, 1, 1, Colour::White);
        const std::size_t before = answers.answers.size();
        const BoardPoint last = Ask(position, Colour::Black);
        EXPECT_EQ(answers.answers.size(), before + 1);
        EXPECT_EQ(position.At(last.x, last.y), Stone::Empty);
        EXPECT_TRUE(faults.empty());
        engine->NewGame();
        EXPECT_FALSE(engine->Running());
    }
}

// What the engine hears of a game, line by line, from a brain that writes down what it reads.
TEST_F(HostedEngineTest, SpeaksTheProtocolAsAManagerDoes) {
    CHostSetup setup = Quick(Broken("record"));
    setup.turnMs = 2000;
    setup.matchMs = 60000;
    setup.memoryBytes = 100000000;
    Make(setup);
    CPosition position;
    position.SetRule(GameRule::Renju);
    engine->Start(GameRule::Renju);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return engine->Name() == QStringLiteral("broken-record"); }, WaitMs));
    const BoardPoint first = Ask(position, Colour::Black);
    Play(position, first.x, first.y, Colour::Black);
    Play(position, 7, 7, Colour::White);
    const BoardPoint second = Ask(position, Colour::Black);
    Play(position, second.x, second.y, Colour::Black);
    position.PopMove();
    position.PopMove();
    Play(position, 8, 8, Colour::White);
    Ask(position, Colour::Black);
    const qint64 pid = EnginePid();
    engine->NewGame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Gone(pid); }, WaitMs));
    QFile log(folder.filePath("log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The time left before each move is the engine's own, and differs from run to run.
    for (qsizetype i = 4; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("INFO time_left "))) lines[i] = "INFO time_left N";
    EXPECT_EQ(lines, (QStringList{"START 15", "INFO timeout_turn 2000", "INFO timeout_match 60000",
                                  "INFO time_left 60000", "INFO max_memory 100000000",
                                  "INFO game_type 0", "INFO rule 4", "ABOUT", "INFO time_left N",
                                  "BEGIN", "INFO time_left N", "TURN 7,7", "INFO time_left N",
                                  "BOARD", "0,0,1", "8,8,2", "DONE", "END"}))
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(faults.empty());
}

// Each broken brain ends its part as it should, within its limits, and its process is gone.
TEST_F(HostedEngineTest, EndsTheGameOfEveryBrokenBrain) {
    const struct {
        const char* mode;
        EHostFault fault;
        bool answersStart;
    } cases[] = {
        {"crash", EHostFault::Crashed, true},     {"hang", EHostFault::NoStart, false},
        {"garbage", EHostFault::Malformed, true}, {"late", EHostFault::Late, true},
        {"illegal", EHostFault::Illegal, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        faults.clear();
        details.clear();
        messages.clear();
        QFile::remove(folder.filePath("pid"));
        Make(Quick(Broken(c.mode)));
        CPosition position;
        Play(position, 7, 7, Colour::Black);
        QElapsedTimer clock;
        clock.start();
        engine->StartThinking(position, Colour::White, answers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faults.empty(); }, WaitMs));
        EXPECT_EQ(faults, std::vector<EHostFault>{c.fault});
        EXPECT_TRUE(answers.answers.empty());
        // Found out within its limit and the grace, and a little for the machine.
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(engine->Name(), c.answersStart ? QStringLiteral("broken-%1").arg(c.mode)
                                                 : QStringLiteral("pbrain-broken-%1").arg(c.mode));
        const qint64 pid = EnginePid();
        // Even a brain deaf to END and SIGTERM is gone once its grace is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Gone(pid); }, WaitMs)) << pid;
        engine.reset();
    }
    EXPECT_EQ(messages, QStringList{"I play where you played"});
}

// A missing file, a folder, and a file marked executable that no system can run.
TEST_F(HostedEngineTest, ReportsAProgramThatCannotRun) {
    QFile notProgram(folder.filePath("not-a-program"));
    ASSERT_TRUE(notProgram.open(QIODevice::WriteOnly));
    notProgram.write("\x7f\x01\x02 no program\n");
    notProgram.close();
    notProgram.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& program :
         {folder.filePath("missing"), folder.path(), notProgram.fileName()}) {
        SCOPED_TRACE(program.toStdString());
        faults.clear();
        Make(Quick(program));
        engine->Start(GameRule::Freestyle);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faults.empty(); }, WaitMs));
        EXPECT_EQ(faults, std::vector<EHostFault>{EHostFault::CannotStart});
        EXPECT_FALSE(engine->Running());
    }
}

// The program's end ends the engine: destroying the opponent mid-search leaves no process.
TEST_F(HostedEngineTest, EndsTheProcessWithTheOpponent) {
    Make(Quick(Broken("late")));
    CPosition position;
    engine->StartThinking(position, Colour::Black, answers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return EnginePid() > 0 && engine->Name() == "broken-late"; },
                                WaitMs));
    const qint64 pid = EnginePid();
    EXPECT_FALSE(Gone(pid));
    engine.reset();
    EXPECT_TRUE(Gone(pid));
    EXPECT_TRUE(faults.empty());
}

}  // namespace
