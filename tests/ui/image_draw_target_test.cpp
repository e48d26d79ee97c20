// SPDX-License-Identifier: MIT
// The board's drawing: the image's three ways of combining pictures, clipping, scale, the real
// pictures, and the view drawing what the board tells it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "core/board.h"
#include "tests/support/board_fixture.h"
#include "ui/board_view.h"
#include "ui/image_draw_target.h"
#include "ui/sized_dc.h"

namespace {

// A surface made from a picture written to a temporary folder, with an optional double twin.
class PictureFixture : public testing::Test {
  protected:
    QTemporaryDir dir;
    CSizedDC Surface(const QImage& picture, const QImage& twin = QImage()) {
        const QString path = dir.filePath(QString("p%1.png").arg(m_count++));
        picture.save(path);
        if (!twin.isNull()) twin.save(QString(path).replace(".png", "@2x.png"));
        CSizedDC surface;
        EXPECT_TRUE(surface.Load(path));
        surface.SetSize(picture.width(), picture.height());
        return surface;
    }
    static QImage Filled(int w, int h, QRgb colour) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

  private:
    int m_count = 0;
};

TEST_F(PictureFixture, RasterOperationsCombineBitwise) {
    struct Case {
        EPictureOp op;
        QRgb source, target, result;
    };
    const Case cases[] = {
        {EPictureOp::Copy, 0xFF123456, 0xFFABCDEF, 0xFF123456},
        // A black mask: the disc turns white; a white one leaves the image as it was.
        {EPictureOp::WhiteThroughMask, 0xFF000000, 0xFF123456, 0xFFFFFFFF},
        {EPictureOp::WhiteThroughMask, 0xFFFFFFFF, 0xFF123456, 0xFF123456},
        {EPictureOp::WhiteThroughMask, 0xFF0F0F0F, 0xFF102030, 0xFFF0F0F0 | 0xFF102030},
        {EPictureOp::And, 0xFFFFFFFF, 0xFF123456, 0xFF123456},  // white ground: the board shows
        {EPictureOp::And, 0xFF0F0FF0, 0xFF3355AA, 0xFF0305A0},
    };
    for (const Case& c : cases) {
        const int op = static_cast<int>(c.op);
        CImageDrawTarget target(4, 4, 1, c.target);
        const CSizedDC source = Surface(Filled(2, 2, c.source));
        target.Draw(1, 1, 2, 2, source, 0, 0, c.op);
        EXPECT_EQ(target.Image().pixel(1, 1), c.result) << op;
        EXPECT_EQ(target.Image().pixel(2, 2), c.result) << op;
        EXPECT_EQ(target.Image().pixel(0, 0), c.target) << op;
        EXPECT_EQ(target.Image().pixel(3, 3), c.target) << op;
    }
}

TEST_F(PictureFixture, OnlyTheSourcesOwnPixelsTakePart) {
    // The 28-pixel stone square from a 27 x 27 picture, and the 446-row copy of a 443-row board.
    CImageDrawTarget target(40, 40, 1, 0xFF0000FF);
    const CSizedDC stone = Surface(Filled(27, 27, 0xFF00FF00));
    target.Draw(7, 7, 28, 28, stone, 0, 0, EPictureOp::Copy);
    EXPECT_EQ(target.Image().pixel(33, 33), 0xFF00FF00u);
    EXPECT_EQ(target.Image().pixel(34, 20), 0xFF0000FFu);
    EXPECT_EQ(target.Image().pixel(20, 34), 0xFF0000FFu);
    // A rectangle reaching past the target's edge is cut there.
    target.Draw(30, 30, 28, 28, stone, 0, 0, EPictureOp::Copy);
    EXPECT_EQ(target.Image().pixel(39, 39), 0xFF00FF00u);
    // A square restore copies from the same place of the source.
    QImage board = Filled(40, 37, 0xFFFF0000);
    board.setPixel(10, 12, 0xFF010203);
    const CSizedDC picture = Surface(board);
    target.Draw(7, 7, 28, 28, picture, 7, 7, EPictureOp::Copy);
    EXPECT_EQ(target.Image().pixel(10, 12), 0xFF010203u);
    EXPECT_EQ(target.Image().pixel(6, 6), 0xFF0000FFu);
}

TEST_F(PictureFixture, DoubleScaleDrawsFromTheTwinAtDoubledPlaces) {
    QImage twin = Filled(4, 4, 0xFF00FF00);
    twin.setPixel(3, 3, 0xFF112233);
    const CSizedDC source = Surface(Filled(2, 2, 0xFFFF0000), twin);
    CImageDrawTarget target(5, 5, 2, 0xFF000000);
    target.Draw(1, 1, 2, 2, source, 0, 0, EPictureOp::Copy);
    ASSERT_EQ(target.Image().size(), QSize(10, 10));
    EXPECT_EQ(target.Image().pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(target.Image().pixel(2, 2), 0xFF00FF00u);
    EXPECT_EQ(target.Image().pixel(5, 5), 0xFF112233u);
    EXPECT_EQ(target.Image().pixel(6, 6), 0xFF000000u);
    // Without a twin the picture is doubled pixel for pixel.
    const CSizedDC single = Surface(Filled(2, 2, 0xFFFF0000));
    target.Draw(0, 0, 2, 2, single, 0, 0, EPictureOp::Copy);
    EXPECT_EQ(target.Image().pixel(3, 3), 0xFFFF0000u);
}

// The real pictures keep the conventions the drawing relies on, at both sizes.
TEST(Pictures, KeepTheirSizesAndColourConventions) {
    for (int scale : {1, 2}) {
        CSizedDC black, white, mask, mark;
        ASSERT_TRUE(black.Load(":/pictures/stone_black.png"));
        ASSERT_TRUE(white.Load(":/pictures/stone_white.png"));
        ASSERT_TRUE(mask.Load(":/pictures/stone_mask.png"));
        ASSERT_TRUE(mark.Load(":/pictures/win_mark.png"));
        EXPECT_EQ(black.Picture(scale).size(), QSize(27, 28) * scale);
        EXPECT_EQ(white.Picture(scale).size(), QSize(27, 28) * scale);
        EXPECT_EQ(mask.Picture(scale).size(), QSize(27, 27) * scale);
        EXPECT_EQ(mark.Picture(scale).size(), QSize(27, 27) * scale);
        const QImage& m = mask.Picture(scale);
        for (int y = 0; y < 28 * scale; ++y)
            for (int x = 0; x < 27 * scale; ++x) {
                const QRgb disc = y < m.height() ? m.pixel(x, y) : 0xFFFFFFFF;
                ASSERT_TRUE(disc == 0xFFFFFFFF || disc == 0xFF000000) << x << "," << y;
                if (disc != 0xFFFFFFFF) continue;
                // Outside the disc the stones and the mark are pure white, so AND keeps the board.
                ASSERT_EQ(black.Picture(scale).pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
                ASSERT_EQ(white.Picture(scale).pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
                if (y < 27 * scale) {
                    ASSERT_EQ(mark.Picture(scale).pixel(x, y), 0xFFFFFFFFu);
                }
            }
        // The centre of the disc is masked, and a black stone is dark and a white one light.
        const int c = 13 * scale;
        EXPECT_EQ(m.pixel(c, c), 0xFF000000u);
        EXPECT_LT(qGray(black.Picture(scale).pixel(c, c)), 80);
        EXPECT_GT(qGray(white.Picture(scale).pixel(c, c)), 200);
        const QRgb green = mark.Picture(scale).pixel(c, c);
        EXPECT_GT(qGreen(green), qRed(green) + 40);
    }
    for (const char* board :
         {":/pictures/board_blue.png", ":/pictures/board_wood.png", ":/pictures/board_green.png"}) {
        CSizedDC picture;
        ASSERT_TRUE(picture.Load(board));
        EXPECT_EQ(picture.Picture(1).size(), QSize(446, 443)) << board;
        EXPECT_EQ(picture.Picture(2).size(), QSize(892, 886)) << board;
    }
}

// The board's pictures, read from the resources, as the window keeps them.
struct RealPictures {
    CSizedDC wood, black, white, mask, mark;
    CBoardPictures pictures;
    RealPictures() {
        wood.Load(":/pictures/board_wood.png");
        wood.SetSize(446, 446);
        for (auto [surface, path] : {std::pair{&black, ":/pictures/stone_black.png"},
                                     std::pair{&white, ":/pictures/stone_white.png"},
                                     std::pair{&mask, ":/pictures/stone_mask.png"},
                                     std::pair{&mark, ":/pictures/win_mark.png"}}) {
            surface->Load(path);
            surface->SetSize(27, 27);
        }
        pictures.boards = {&wood, &wood, &wood};
        pictures.blackStone = &black;
        pictures.whiteStone = &white;
        pictures.stoneMask = &mask;
        pictures.winMark = &mark;
    }
};

// A stone drawn by the board with the real pictures: the disc shows the stone, and the board
// around it, inside the same square, is untouched.
TEST(Pictures, StoneOnTheBoardKeepsTheBoardAroundIt) {
    CTrace trace;
    CFakeCue cue(trace);
    CFakeWait wait(trace);
    RealPictures real;
    CImageDrawTarget target(446, 446, 1, 0xFF000000);
    CBoardView view(target, real.pictures, nullptr);
    view.SetPicture(EBoardPicture::Wood);
    CAnsweringListener listener;
    CBoard board(cue, wait, listener);
    listener.board = &board;
    board.AttachCanvas(view);
    board.SetMode(GameMode::TwoPlayers);
    board.NewGame();
    board.PlayAt(14, 14);
    const QImage& image = target.Image();
    EXPECT_EQ(image.pixel(426, 426), real.black.Picture(1).pixel(13, 13));
    EXPECT_EQ(image.pixel(413, 413), real.wood.Picture(1).pixel(413, 413));  // corner of the square
    EXPECT_EQ(image.pixel(440, 440), real.wood.Picture(1).pixel(440, 440));  // beyond the picture
    EXPECT_EQ(image.pixel(426, 444), 0xFF000000u);  // below the 443 rows, the ground
    // Taken back, the square is the board's again.
    view.PointChanged(14, 14, Stone::Empty);
    EXPECT_EQ(image.pixel(426, 426), real.wood.Picture(1).pixel(426, 426));
}

// The stone squares lie at a pitch of 29 pixels from a margin of 7, and the winning five's marks
// go on its own five stones only.
TEST(Pictures, StonesAndTheFiveMarksAtTheirSquares) {
    RealPictures real;
    CImageDrawTarget target(446, 446, 1, 0xFF000000);
    CBoardView view(target, real.pictures, nullptr);
    view.SetPicture(EBoardPicture::Wood);
    StoneGrid grid{};
    for (int i = 0; i < 5; ++i) grid[CellIndex(2 + i, 9 - i)] = Stone::White;
    grid[CellIndex(0, 0)] = Stone::White;
    view.BoardChanged(grid, nullptr);
    const QImage& image = target.Image();
    const auto at = [&](int x, int y) {
        return image.pixel(SquareLeft(x) + 13, SquareLeft(y) + 13);
    };
    const QRgb stone = at(0, 0);
    EXPECT_EQ(stone, real.white.Picture(1).pixel(13, 13));
    EXPECT_EQ(at(6, 5), stone);
    EXPECT_EQ(at(1, 1), real.wood.Picture(1).pixel(SquareLeft(1) + 13, SquareLeft(1) + 13));
    const FiveLine five{{2, 9}, {6, 5}};
    view.BoardChanged(grid, &five);
    for (int i = 0; i < 5; ++i) EXPECT_NE(at(2 + i, 9 - i), stone) << i;
    EXPECT_EQ(at(0, 0), stone);
}

}  // namespace
