// SPDX-License-Identifier: MIT
// The Song face: "宋体" resolves to the game's own face, which has a glyph for every text of the
// game in both languages, and characters outside it still come from the installed faces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QRawFont>
#include <QResource>
#include <QTranslator>
#include <QXmlStreamReader>

#include "tests/support/fake_cue_player.h"
#include "tests/support/fake_info_store.h"
#include "tests/support/fake_link_opener.h"
#include "ui/about_dlg.h"
#include "ui/dialog_font.h"
#include "ui/settings_dlg.h"

namespace {

// The game's own face as the program carries it.
QRawFont OwnFace() {
    // A missing resource has size 0 and gives an invalid QRawFont, which is why tests assert
    // isValid. The pixel size of 12 has no bearing on which characters the face supports.
    const QResource resource(QStringLiteral(":/fonts/pelltar_song.ttf"));
    return QRawFont(QByteArray(reinterpret_cast<const char*>(resource.data()), resource.size()),
                    12);
}

QString ReadText(const QString& path) {
    QFile file(path);
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed open the text
    // is empty and the test goes on, already marked as failed.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Every source text and its English translation.
QStringList TranslationTexts(const QString& path) {
    QStringList texts;
    QXmlStreamReader reader(ReadText(path));
    while (!reader.atEnd()) {
        // readElementText moves the reader on to the element's end tag, so the loop continues
        // behind it. A child element inside the text would raise a reader error, which ends the
        // loop and is caught by the check below.
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == u"source" || reader.name() == u"translation"))
            texts << reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// The characters of the texts that the own face lacks.
QString MissingCharacters(const QRawFont& face, const QStringList& texts) {
    QString missing;
    for (const QString& text : texts) {
        // UTF-32 keeps a character outside the basic plane in one piece, where UTF-16 would give
        // two surrogates that no face supports.
        for (char32_t c : text.toUcs4()) {
            // Control characters such as line breaks need no glyph. A character already found
            // missing is skipped, so "鑫鑫" yields one "鑫".
            if (c < 0x20 || missing.contains(QString::fromUcs4(&c, 1))) continue;
            if (!face.supportsCharacter(c)) missing += QString::fromUcs4(&c, 1);
        }
    }
    return missing;
}

TEST(DialogFont, SongFaceIsTheGamesOwnAndNinePointsHigh) {
    const QFont font = DialogFont();
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_EQ(font.family(), QString::fromUtf8("宋体"));
    // family() only repeats the name that was asked for; QFontInfo tells which face it resolved
    // to.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Pelltar Song"));
    ASSERT_TRUE(OwnFace().isValid());
    EXPECT_EQ(OwnFace().familyName(), QStringLiteral("Pelltar Song"));
}

TEST(DialogFont, OwnFaceHasEveryTextOfTheGameInBothLanguages) {
    const QRawFont face = OwnFace();
    ASSERT_TRUE(face.isValid());
    const QStringList translations = TranslationTexts(PELLTAR_SOURCE "/i18n/pelltar_en.ts");
    // Guards the next check, which would pass on an empty list. Sources and translations both
    // count, so 400 texts are about 200 messages.
    EXPECT_GE(translations.size(), 400);
    EXPECT_EQ(MissingCharacters(face, translations).toStdString(), "");
    for (const char* help : {PELLTAR_SOURCE "/res/help.txt", PELLTAR_SOURCE "/res/help_en.txt"})
        EXPECT_EQ(MissingCharacters(face, {ReadText(help)}).toStdString(), "") << help;
    // Qt's own Chinese buttons of the message boxes and dialogs.
    QTranslator qt;
    ASSERT_TRUE(qt.load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // The button box fetches its texts when it creates the buttons, so the translator must be
    // installed before it.
    QCoreApplication::installTranslator(&qt);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Save |
                             QDialogButtonBox::Open | QDialogButtonBox::Close |
                             QDialogButtonBox::Discard);
    QStringList buttonTexts;
    for (auto* button : buttons.buttons()) buttonTexts << button->text();
    // The texts are copied by now. Without the removal, the translator would stay in force for the
    // rest of this test.
    QCoreApplication::removeTranslator(&qt);
    // Shows that the translation took effect; otherwise the glyph check would look at English
    // texts only.
    EXPECT_TRUE(buttonTexts.contains(QString::fromUtf8("确定")));
    EXPECT_EQ(MissingCharacters(face, buttonTexts).toStdString(), "");
}

TEST(DialogFont, CharactersOutsideTheOwnFaceComeFromTheInstalledFaces) {
    // Characters of a file's path or an engine's name that no text of the game has.
    const QString outside = QString::fromUtf8("鑫淼ÆŁ");
    // Makes sure that the own face lacks all four characters, so that the metrics below can only
    // find them in another face. The missing characters come back in the order of the input, so
    // the strings can be compared directly.
    ASSERT_EQ(MissingCharacters(OwnFace(), {outside}), outside);
    const QFontMetrics metrics(DialogFont());
    for (char32_t c : outside.toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(c)) << static_cast<unsigned>(c);
}

TEST(DialogFont, EveryTextOfBothDialogsHasItsGlyphs) {
    // Declared before the fakes that are given it, so it is destroyed after them.
    CWindowTrace trace;
    CFakeInfoStore store{trace};
    CFakeCuePlayer cue{trace};
    CFakeLinkOpener opener{trace};
    CSettingsDlg settings(store, cue);
    CAboutDlg about(cue, opener, "/opt/pelltar/");
    int texts = 0;
    // The type is spelled out because the two pointers have different types and no common one
    // would be deduced.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&settings, &about}) {
        QStringList shown{dialog->windowTitle()};
        for (auto* label : dialog->findChildren<QLabel*>()) shown << label->text();
        for (auto* button : dialog->findChildren<QAbstractButton*>()) shown << button->text();
        for (auto* box : dialog->findChildren<QGroupBox*>()) shown << box->title();
        // Taken from the dialog itself, so a dialog that was left with another font is tested with
        // that font.
        const QFontMetrics metrics(dialog->font());
        for (const QString& text : shown) {
            if (text.isEmpty()) continue;
            ++texts;
            for (char32_t c : text.toUcs4()) {
                if (c == '\n' || c == ' ') continue;
                EXPECT_TRUE(metrics.inFontUcs4(c)) << text.toStdString();
            }
        }
    }
    // Guards against a pass without any checks, in case the searches for child widgets find
    // nothing.
    EXPECT_GE(texts, 20);
}

}  // namespace
