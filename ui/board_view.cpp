// SPDX-License-Identifier: MIT
#include "ui/board_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/forbidden_marks.h"

namespace {

// Red reads on the black and the white stone alike, and on none of the three boards is a stone
// red; the disc's light rim keeps it apart from a black stone's shading.
const QColor MarkerRed(0xE8, 0x1C, 0x1C);
const QColor MarkerRim(0xFF, 0xF0, 0xE0);
const QColor NumberOnBlack(Qt::white);
const QColor NumberOnWhite(Qt::black);
// The last number on a black stone takes a lighter red, to stand out from the dark stone.
const QColor LastOnBlack(0xFF, 0x5A, 0x48);
// The picture's stone is 27 pixels wide inside its 28-pixel square.
constexpr double StoneCentre = 13.5;
constexpr qreal HintOpacity = 0.45;
// The coordinates' margins at the smallest size: "15" left of the board, a letter below it, in
// the 30 rows the smallest window has below the board anyway.
constexpr int RowsMargin = 18;
constexpr int LettersMargin = 16;
constexpr int CoordinatePixels = 11;

QPointF CentreOf(BoardPoint p) {
    return {SquareLeft(p.x) + StoneCentre, SquareLeft(p.y) + StoneCentre};
}

}  // namespace

CBoardView::CBoardView(CImageDrawTarget& target, QWidget* parent)
    : QWidget(parent), m_target(target) {
    // Clicks belong to the window, which turns them into points.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(SmallestSize());
    m_target.SetChanged([this](const QRect& rect, RasterOp op) {
        // A finished stone or mark is shown at once, even while the computer is still thinking
        // and no event loop runs; other steps are gathered into the next paint.
        if (op == RopSrcAnd && m_immediate)
            repaint(ToView(rect));
        else
            update(ToView(rect));
    });
}

int CBoardView::LeftMargin() const {
    return m_coordinates ? static_cast<int>(std::lround(RowsMargin * m_target.Zoom())) : 0;
}

int CBoardView::BottomMargin() const {
    return m_coordinates ? static_cast<int>(std::lround(LettersMargin * m_target.Zoom())) : 0;
}

QPointF CBoardView::Origin() const {
    return {static_cast<qreal>(LeftMargin()), 0.0};
}

QSize CBoardView::SmallestSize() const {
    return m_coordinates ? QSize(BoardArea + RowsMargin, BoardArea + LettersMargin)
                         : QSize(BoardArea, BoardArea);
}

void CBoardView::SetCoordinates(bool shown) {
    m_coordinates = shown;
    update();
}

bool CBoardView::FitInto(QSize room) {
    const QSize smallest = SmallestSize();
    // The board's side is a whole number of pixels, so the image fills it one to one.
    const int side = std::max(BoardArea, std::min(room.width() * BoardArea / smallest.width(),
                                                  room.height() * BoardArea / smallest.height()));
    const double before = m_target.Zoom();
    m_target.SetZoom(side / double(BoardArea));
    resize(LeftMargin() + side, side + BottomMargin());
    update();
    return m_target.Zoom() != before;
}

QPointF CBoardView::ToBoard(QPointF at) const {
    return (at - Origin()) / m_target.Zoom();
}

QPointF CBoardView::FromBoard(QPointF at) const {
    return at * m_target.Zoom() + Origin();
}

QRect CBoardView::ToView(const QRect& logical) const {
    const QRectF rect(FromBoard(logical.topLeft()), logical.size() * m_target.Zoom());
    return rect.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void CBoardView::SetMarks(CBoardMarks marks) {
    if (marks == m_marks) return;
    m_marks = std::move(marks);
    update();
}

void CBoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = m_target.Image();
    const int s = m_target.Scale();
    const QRectF board(Origin(), QSizeF(image.size()) / s);
    // On a screen whose ratio is not the target's own the image is scaled, smoothly; otherwise it
    // goes to the screen pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != s);
    if (event->rect().intersects(board.toAlignedRect())) {
        const QRectF area = QRectF(event->rect()).intersected(board);
        painter.drawImage(area, image,
                          QRectF((area.topLeft() - board.topLeft()) * s, area.size() * s));
    }
    if (m_coordinates) DrawCoordinates(painter);
    painter.save();
    painter.translate(Origin());
    painter.scale(m_target.Zoom(), m_target.Zoom());
    DrawMarks(painter);
    if (m_hint) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(HintOpacity);
        painter.drawImage(HintRect(), m_hintStone);
    }
    painter.restore();
}

QRect CBoardView::HintRect() const {
    if (!m_hint) return {};
    return QRect(SquareLeft(m_hint->x), SquareLeft(m_hint->y), StoneSquare - 1, StoneSquare - 1);
}

void CBoardView::ShowHint(BoardPoint point, const CSizedDC& stone, const CSizedDC& mask) {
    HideHint();
    // The board draws a stone by painting its square white through the mask, black where the
    // stone is, and then the picture over it; here the mask becomes the picture's alpha.
    const int s = m_target.PictureScale();
    const QImage& picture = stone.Picture(s);
    const QImage& cutout = mask.Picture(s);
    if (picture.isNull() || cutout.isNull()) return;
    m_hintStone = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m_hintStone.height(); ++y) {
        for (int x = 0; x < m_hintStone.width(); ++x) {
            const bool inside =
                x < cutout.width() && y < cutout.height() && qGray(cutout.pixel(x, y)) < 128;
            if (!inside) m_hintStone.setPixel(x, y, 0);
        }
    }
    m_hint = point;
    update(ToView(HintRect()));
}

void CBoardView::HideHint() {
    if (!m_hint) return;
    update(ToView(HintRect()));
    m_hint.reset();
}

// Drawn in the view's own pixels, at a size that follows the board's.
void CBoardView::DrawCoordinates(QPainter& painter) const {
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(static_cast<int>(std::lround(CoordinatePixels * m_target.Zoom())));
    painter.setFont(face);
    painter.setPen(palette().color(QPalette::WindowText));
    const double zoom = m_target.Zoom();
    const double half = StoneSquare / 2.0 * zoom;
    const double side = BoardArea * zoom;
    for (int i = 0; i < BoardSize; ++i) {
        const QPointF centre = FromBoard(CentreOf({i, i}));
        const QRectF row(0, centre.y() - half, LeftMargin() - 3 * zoom, 2 * half);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(BoardSize - i));
        const QRectF column(centre.x() - half, side, 2 * half, BottomMargin());
        painter.drawText(column, Qt::AlignHCenter | Qt::AlignVCenter, QString(QChar(u'A' + i)));
    }
}

void CBoardView::DrawMarks(QPainter& painter) const {
    DrawForbiddenMarks(painter, m_marks.forbidden);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setBold(true);
    for (const CStoneNumber& stone : m_marks.numbers) {
        // Three digits need a smaller face to stay inside the stone.
        face.setPixelSize(stone.number >= 100 ? 10 : 13);
        painter.setFont(face);
        const bool last = m_marks.last && m_marks.last->point == stone.point;
        const bool black = stone.colour == Colour::Black;
        if (last)
            painter.setPen(black ? LastOnBlack : MarkerRed);
        else
            painter.setPen(black ? NumberOnBlack : NumberOnWhite);
        const QPointF centre = CentreOf(stone.point);
        painter.drawText(QRectF(centre.x() - 14, centre.y() - 14, 28, 28), Qt::AlignCenter,
                         QString::number(stone.number));
    }
    // With the numbers shown the last one is told by its red; without them a red disc marks it.
    if (!m_marks.last || !m_marks.numbers.empty()) return;
    painter.setPen(QPen(MarkerRim, 1.5));
    painter.setBrush(MarkerRed);
    painter.drawEllipse(CentreOf(m_marks.last->point), 5.0, 5.0);
}
