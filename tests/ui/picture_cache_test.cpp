// SPDX-License-Identifier: MIT
// Pictures are decoded when first drawn, at the screen's scale only: counted through the
// decoding observer, for the cache alone and for the game window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/fake_window_services.h"
#include "ui/game_dlg.h"
#include "ui/picture_cache.h"

namespace {

// Records every file decoded while it lives.
class DecodeLog {
  public:
    // The observer belongs to the class and not to one cache, so a log sees the decodes of every
    // cache, those inside the game window included, and only one log can listen at a time.
    DecodeLog() {
        CPictureCache::SetDecodeObserver([this](const QString& file) { m_files << file; });
    }
    // The observer holds a pointer to this log, so it must be removed before the log goes.
    ~DecodeLog() { CPictureCache::SetDecodeObserver(nullptr); }
    // Returns the files and leaves the log empty, so each check sees only the decodes since the
    // one before.
    QStringList Take() { return std::exchange(m_files, {}); }

  private:
    QStringList m_files;
};

QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureCache, EachScaleIsDecodedOnceWhenFirstAskedFor) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    ASSERT_TRUE(Filled(3, 2, 0xFF102030).save(path));
    ASSERT_TRUE(Filled(6, 4, 0xFF405060).save(dir.filePath("p@2x.png")));
    DecodeLog log;
    CPictureCache cache;
    ASSERT_TRUE(cache.SetFile(path));
    EXPECT_EQ(log.Take(), QStringList{});
    // The last pixel of the 6 by 4 twin, in the twin's own colour: a picture enlarged from p.png
    // would give 0xFF102030 here.
    EXPECT_EQ(cache.At(2).pixel(5, 3), 0xFF405060u);
    EXPECT_EQ(cache.At(2).devicePixelRatio(), 1.0);
    EXPECT_EQ(cache.At(2).format(), QImage::Format_RGB32);
    // Three calls of At(2) made one decode, and SetFile before them made none.
    EXPECT_EQ(log.Take(), QStringList{dir.filePath("p@2x.png")});
    EXPECT_FALSE(cache.Decoded(1));
    EXPECT_EQ(cache.At(1).pixel(2, 1), 0xFF102030u);
    EXPECT_EQ(cache.At(1).pixel(2, 1), 0xFF102030u);
    EXPECT_EQ(log.Take(), QStringList{path});
    // A new file forgets the old pictures.
    ASSERT_TRUE(Filled(1, 1, 0xFF00FF00).save(dir.filePath("q.png")));
    ASSERT_TRUE(cache.SetFile(dir.filePath("q.png")));
    EXPECT_FALSE(cache.Decoded(1));
    EXPECT_EQ(cache.At(1).pixel(0, 0), 0xFF00FF00u);
}

TEST(PictureCache, AMissingOrWrongTwinIsMadeFromThePicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    QImage picture = Filled(2, 2, 0xFF000000);
    // When doubled, each pixel becomes a 2 by 2 block. The white one at (1, 0) covers x 2 to 3 and
    // y 0 to 1, so (2, 1) is white, while (1, 1) comes from (0, 0) and stays black, with no
    // blending between them.
    picture.setPixel(1, 0, 0xFFFFFFFF);
    ASSERT_TRUE(picture.save(path));
    for (bool wrongTwin : {false, true}) {
        // The second round has a twin of 3 by 3 where 4 by 4 is needed; its blue must not appear.
        if (wrongTwin) {
            ASSERT_TRUE(Filled(3, 3, 0xFF0000FF).save(dir.filePath("p@2x.png")));
        }
        CPictureCache cache;
        ASSERT_TRUE(cache.SetFile(path));
        const QImage& twin = cache.At(2);
        ASSERT_EQ(twin.size(), QSize(4, 4)) << wrongTwin;
        EXPECT_EQ(twin.pixel(2, 1), 0xFFFFFFFFu) << wrongTwin;
        EXPECT_EQ(twin.pixel(1, 1), 0xFF000000u) << wrongTwin;
        EXPECT_EQ(twin.devicePixelRatio(), 1.0);
    }
}

TEST(PictureCache, AFileThatIsNoPictureLeavesItEmptyAndDecodesNothing) {
    QTemporaryDir dir;
    QFile text(dir.filePath("t.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    DecodeLog log;
    // A file that does not exist and a text file named as a picture are refused alike, and asking
    // for either scale afterwards still decodes nothing.
    for (const QString& path : {dir.filePath("none.png"), dir.filePath("t.png")}) {
        CPictureCache cache;
        EXPECT_FALSE(cache.SetFile(path)) << path;
        EXPECT_TRUE(cache.At(1).isNull()) << path;
        EXPECT_TRUE(cache.At(2).isNull()) << path;
    }
    EXPECT_EQ(log.Take(), QStringList{});
}

QString AtScale(const char* file, int scale) {
    return QStringLiteral(":/pictures/%1%2.png")
        .arg(QLatin1String(file), scale == 2 ? QStringLiteral("@2x") : QString());
}

class WindowPictures : public testing::TestWithParam<int> {
  protected:
    // The log is declared before the window, so it already listens while the window is built; the
    // window is destroyed first, before the services it was given.
    CFakeWindowServices fakes;
    DecodeLog log;
    std::unique_ptr<CGameDlg> window;

    QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
    // Sends only a press, without a release, and that alone places a stone.
    void ClickPoint(int x, int y) {
        const QPointF at(BoardPitch * x + BoardMargin + 14, BoardPitch * y + BoardMargin + 14);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &press);
    }
};

// The window opens on the wooden board: that picture alone is decoded, at the window's scale.
// Each other board is decoded when it is first shown, and once only.
TEST_P(WindowPictures, OnlyTheShownBoardIsDecodedAndEachOtherWhenFirstShown) {
    const int scale = GetParam();
    window = std::make_unique<CGameDlg>(fakes.Services(), nullptr, scale);
    EXPECT_EQ(log.Take(), QStringList{AtScale("board_wood", scale)});
    Button("changeBoardButton")->click();
    EXPECT_EQ(log.Take(), QStringList{AtScale("board_green", scale)});
    Button("changeBoardButton")->click();
    EXPECT_EQ(log.Take(), QStringList{AtScale("board_blue", scale)});
    // Three more clicks go once round the boards and end on blue again, and neither they nor the
    // redraw decode anything.
    for (int i = 0; i < 3; ++i) Button("changeBoardButton")->click();
    window->Game().BoardToSetUp().Redraw();
    EXPECT_EQ(log.Take(), QStringList{});
    EXPECT_EQ(window->Game().BoardChoice(), 1);
}

// Stones, their mask and the mark come at the window's scale when first drawn.
TEST_P(WindowPictures, StonesAndTheMarkAreDecodedAtTheWindowsScaleWhenFirstDrawn) {
    const int scale = GetParam();
    fakes.info.Set("model", "2");  // two players, so that no answer comes between the clicks
    window = std::make_unique<CGameDlg>(fakes.Services(), nullptr, scale);
    Button("newGameButton")->click();
    // Drops what opening the window and starting the game decoded.
    log.Take();
    ClickPoint(7, 7);
    // The first stone needs the mask as well as its own picture; the white one below finds the
    // mask already decoded.
    EXPECT_EQ(log.Take(),
              (QStringList{AtScale("stone_mask", scale), AtScale("stone_black", scale)}));
    ClickPoint(0, 0);
    EXPECT_EQ(log.Take(), QStringList{AtScale("stone_white", scale)});
    // Black adds (8, 7) to (11, 7) to its stone at (7, 7) and so gets five in a row. White answers
    // at (0, 1), (0, 2) and (0, 3), which with (0, 0) makes only four, and has no turn after
    // black's last stone because the game is over.
    for (int x = 8; x <= 11; ++x) {
        ClickPoint(x, 7);
        if (x < 11) ClickPoint(0, x - 7);
    }
    ASSERT_TRUE(window->Game().Session().Over());
    EXPECT_EQ(log.Take(), QStringList{AtScale("win_mark", scale)});
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowPictures, testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

}  // namespace
