// SPDX-License-Identifier: MIT
// The translations as the program loads them, and the translation file's own consistency.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

#include "i18n/game_texts.h"
#include "i18n/translations.h"
#include "record/psq_record.h"

namespace {

// Checks the translations from two sides. The first tests install a language through CTranslations
// and compare what Qt's lookup, the standard buttons, HelpFileName and PsqFaultText then return.
// The later ones read the translation file and both help texts from disk and compare them with
// each other, with no translator installed. Installed translators act on the whole application, so
// each test keeps its CTranslations local and sets the language before it fetches a text.
struct Text {
    const char* context;
    const char* source;
    const char* english;
};

// A sample of each context, the level names among them.
const Text Samples[] = {
    {"CGameDlg", "新游戏", "New game"}, {"CGameDlg", "玩 家:%1", "Player: %1"},
    {"CSettingsDlg", "弱智", "Weak"},   {"CSettingsDlg", "一般", "Normal"},
    {"CSettingsDlg", "聪明", "Smart"},  {"CAboutDlg", "帮助", "Help"},
};

// The texts of Qt's own standard buttons, as a box shows them.
std::vector<QString> StandardButtonTexts() {
    // The box is never shown. Its buttons get their texts while it is being built, so a language
    // has to be installed before this call, not after it.
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
}

bool HasHan(const QString& text) {
    // One Han character anywhere is enough. Full-width punctuation is not in the Han script, so it
    // does not count.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

TEST(Translations, EnglishTranslatesTheGameAndLeavesQtInEnglish) {
    CTranslations translations;
    ASSERT_TRUE(translations.Install(ELanguage::English));
    for (const Text& text : Samples)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.source),
                  QString::fromUtf8(text.english))
            << text.source;
    EXPECT_EQ(HelpFileName(), QStringLiteral("help_en.txt"));
    EXPECT_EQ(StandardButtonTexts(), (std::vector<QString>{"OK", "Cancel"}));
}

TEST(Translations, ChineseKeepsTheGameTextsAndGivesQtChineseButtons) {
    CTranslations translations;
    ASSERT_TRUE(translations.Install(ELanguage::English));
    // A second install replaces the first.
    ASSERT_TRUE(translations.Install(ELanguage::Chinese));
    // The sources are Chinese already, so each lookup must give back its own source: "新游戏" stays
    // "新游戏". Had the English translator stayed installed, it would read "New game".
    for (const Text& text : Samples)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.source),
                  QString::fromUtf8(text.source));
    EXPECT_EQ(HelpFileName(), QStringLiteral("help.txt"));
    EXPECT_EQ(StandardButtonTexts(), (std::vector<QString>{"确定", "取消"}));
}

TEST(Translations, LeavingScopeRestoresTheSourceTexts) {
    {
        CTranslations translations;
        ASSERT_TRUE(translations.Install(ELanguage::English));
    }
    EXPECT_EQ(HelpFileName(), QStringLiteral("help.txt"));
    // "OK" rather than "确定" shows that no Chinese Qt texts are left either: without a translator
    // Qt falls back to its own English.
    EXPECT_EQ(StandardButtonTexts(), (std::vector<QString>{"OK", "Cancel"}));
}

// Width and height matter only to WrongSize; the other samples leave them at 0.
PsqReadResult Fault(EPsqFault fault, int line, int width = 0, int height = 0) {
    PsqReadResult result;
    result.fault = fault;
    result.line = line;
    result.width = width;
    result.height = height;
    return result;
}

const PsqReadResult Faults[] = {
    Fault(EPsqFault::TooLarge, 0),       Fault(EPsqFault::Unreadable, 0),
    Fault(EPsqFault::NotPsq, 1),         Fault(EPsqFault::WrongSize, 1, 20, 19),
    Fault(EPsqFault::OffBoard, 7),       Fault(EPsqFault::PointTwice, 12),
    Fault(EPsqFault::TooManyMoves, 227), Fault(EPsqFault::Garbage, 31),
};

TEST(PsqFaultText, SaysWhatTheRecordSaysInChineseAndTranslatesIt) {
    // Runs before Install, while PsqFaultText still gives its Chinese source. This ties the two
    // separately kept wordings together: changing one alone fails here.
    for (const PsqReadResult& result : Faults)
        EXPECT_EQ(PsqFaultText(result).toStdString(), PsqFaultMessage(result))
            << static_cast<int>(result.fault);
    EXPECT_TRUE(PsqFaultText(PsqReadResult{}).isEmpty());

    CTranslations translations;
    ASSERT_TRUE(translations.Install(ELanguage::English));
    for (const PsqReadResult& result : Faults) {
        const QString text = PsqFaultText(result);
        EXPECT_FALSE(HasHan(text)) << text.toStdString();
        if (result.line > 1) {
            EXPECT_TRUE(text.contains(QString::number(result.line))) << text.toStdString();
        }
    }
    // The sides differ on purpose: with 20 and 19, swapped arguments would show.
    EXPECT_EQ(
        PsqFaultText(Fault(EPsqFault::WrongSize, 1, 20, 19)),
        QStringLiteral("This is a record of a game on a 20x19 board; this game's board is 15x15."));
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Walks the file once, front to back. A file that does not open fails the expectation and yields
// no messages, so callers must also check that they got some.
std::vector<Message> ReadTranslationFile() {
    QFile file(QStringLiteral(PELLTAR_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << PELLTAR_TS_FILE;
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name comes before its messages, so the last one read holds for each
            // message until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts a blank entry that the source and translation elements inside it fill through
            // back().
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read first because readElementText moves the reader past the start
            // tag that carries it.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    // atEnd is also true after a parse error, so without this check a broken file would pass as a
    // short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// What must survive translation: the arguments, the line breaks, and the blanks and breaks at the
// ends, where texts are joined.
struct Shape {
    QStringList arguments;
    qsizetype breaks;
    QString leading;
    QString trailing;
    friend bool operator==(const Shape&, const Shape&) = default;
};

// "玩 家:%1" and "Player: %1" both give the arguments {"%1"}, 0 breaks and empty ends, so they
// match; the blank inside the English text is not compared.
Shape ShapeOf(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%\\d"));
    // Both blank patterns can match nothing, so a text without blanks at its ends yields empty
    // strings, not a failed match.
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    Shape shape{{},
                text.count(QLatin1Char('\n')),
                leading.match(text).captured(),
                trailing.match(text).captured()};
    for (const auto& match : argument.globalMatch(text)) shape.arguments << match.captured();
    // Sorted so that a translation may reorder its arguments. Repeats stay, so using %1 twice
    // differs from using it once.
    shape.arguments.sort();
    return shape;
}

TEST(TranslationFile, EveryTextIsTranslatedToEnglishKeepingItsShape) {
    const std::vector<Message> messages = ReadTranslationFile();
    // With no messages the loop below would pass without checking a thing.
    ASSERT_FALSE(messages.empty());
    // The fourth level is translated before the dialog offers it.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const Message& m) {
        return m.context == QLatin1String("CSettingsDlg") && m.source == QStringLiteral("大师") &&
               m.translation == QLatin1String("Master");
    }));
    for (const Message& m : messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        // A vanished entry is one prepared before its text is in the code (the level "大师", the
        // menu's "提示").
        EXPECT_TRUE(m.type.isEmpty() || m.type == QLatin1String("vanished"))
            << where << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
        EXPECT_FALSE(HasHan(m.translation)) << where;
        EXPECT_TRUE(ShapeOf(m.translation) == ShapeOf(m.source)) << where;
    }
}

QString ReadHelp(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Returns what the first capture group holds, so the pattern must have one around the text between
// the quotes. Repeated names are kept.
QStringList Quoted(const QString& text, const QRegularExpression& quote) {
    QStringList quoted;
    for (const auto& match : quote.globalMatch(text)) quoted << match.captured(1);
    return quoted;
}

// Every control that the Chinese help names in quotes is named in the English help by its
// English text: the two help texts name the same controls, as each language shows them.
TEST(TranslationFile, TheEnglishHelpNamesTheControlsAsTheyRead) {
    // One source can occur in several contexts with different translations, so all are kept and
    // any one of them satisfies the help. Blanks at the ends are trimmed because the help quotes
    // the bare name.
    QMultiHash<QString, QString> english;
    for (const Message& m : ReadTranslationFile())
        english.insert(m.source.trimmed(), m.translation.trimmed());
    const QStringList chinese = Quoted(ReadHelp(PELLTAR_HELP_DIR "/help.txt"),
                                       QRegularExpression(QStringLiteral("“([^”]*)”")));
    // Straight quotes look the same at both ends and are paired from the start of the file, so a
    // single unpaired one would shift every pair after it.
    const QStringList quotedInEnglish = Quoted(ReadHelp(PELLTAR_HELP_DIR "/help_en.txt"),
                                               QRegularExpression(QStringLiteral("\"([^\"]*)\"")));
    int controls = 0;
    for (const QString& name : chinese) {
        // Quoted words that are no source text of the program are not controls and are passed
        // over.
        if (!english.contains(name)) continue;
        ++controls;
        const QStringList names = english.values(name);
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [&](const QString& n) { return quotedInEnglish.contains(n); }))
            << name.toStdString() << " is not quoted as " << names.join(" or ").toStdString();
    }
    // Keeps the test from passing on nothing, as when the help changes its quote marks and no name
    // is found. A control quoted twice counts twice.
    EXPECT_GE(controls, 9);
}

}  // namespace
