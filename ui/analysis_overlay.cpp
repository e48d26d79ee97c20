// SPDX-License-Identifier: MIT
#include "ui/analysis_overlay.h"

#include <QEvent>
#include <QPainter>

#include "session/analysis_texts.h"
#include "ui/board_view.h"

namespace {

// Faded enough that the real stones stay told apart from the line.
constexpr double LineOpacity = 0.55;
// Logical pixels of the strip over the board that holds the chances and the figures.
constexpr int StripHeight = 36;
constexpr int StripMargin = 4;
const QColor StripColour(20, 20, 20, 190);
const QColor StripText(245, 245, 235);
const QColor ProofColour(255, 215, 80);

QString StateText(bool thinking) {
    return thinking ? CAnalysisOverlay::tr("分析中...") : CAnalysisOverlay::tr("分析完毕");
}

}  // namespace

CAnalysisOverlay::CAnalysisOverlay(CBoardView& view) : QWidget(&view), m_view(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view.rect());
    view.installEventFilter(this);
    hide();
}

bool CAnalysisOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view && event->type() == QEvent::Resize) setGeometry(m_view.rect());
    return QWidget::eventFilter(watched, event);
}

void CAnalysisOverlay::Show(bool active, const std::optional<CAnalysisReport>& report,
                            bool thinking, const StoneGrid& grid) {
    m_report = report;
    m_thinking = thinking;
    m_grid = grid;
    setVisible(active);
    raise();
    update();
}

void CAnalysisOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The board's logical pixels, zoomed as the view shows them.
    const QPointF origin = m_view.FromBoard(QPointF(0, 0));
    const double zoom = m_view.FromBoard(QPointF(1, 0)).x() - origin.x();
    painter.translate(origin);
    painter.scale(zoom, zoom);
    DrawLine(painter);
    DrawEvaluation(painter);
}

// Each stone of the line in its side's colour, faded, with its number in the line.
void CAnalysisOverlay::DrawLine(QPainter& painter) const {
    if (!m_report || m_report->proof == EAnalysisProof::Over) return;
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setBold(true);
    face.setPixelSize(13);
    painter.setFont(face);
    Colour colour = m_report->toMove;
    int number = 1;
    for (const BoardPoint p : m_report->line) {
        const bool black = colour == Colour::Black;
        const QPointF centre(SquareLeft(p.x) + StoneSquare / 2.0,
                             SquareLeft(p.y) + StoneSquare / 2.0);
        painter.setOpacity(LineOpacity);
        painter.setPen(QPen(black ? QColor(60, 60, 60) : QColor(120, 120, 120), 1));
        painter.setBrush(black ? QColor(10, 10, 10) : QColor(250, 250, 250));
        painter.drawEllipse(centre, StoneSquare / 2.0 - 1.5, StoneSquare / 2.0 - 1.5);
        painter.setOpacity(1.0);
        painter.setPen(black ? QColor(255, 255, 255) : QColor(0, 0, 0));
        painter.drawText(QRectF(centre.x() - 14, centre.y() - 14, 28, 28), Qt::AlignCenter,
                         QString::number(number++));
        colour = Other(colour);
    }
}

bool CAnalysisOverlay::StripAtBottom() const {
    const auto used = [this](int y) {
        for (int x = 0; x < BoardSize; ++x)
            if (m_grid[CellIndex(x, y)] != Stone::Empty) return true;
        if (m_report)
            for (const BoardPoint p : m_report->line)
                if (p.y == y) return true;
        return false;
    };
    return (used(0) || used(1)) && !used(BoardSize - 1) && !used(BoardSize - 2);
}

// A strip at the board's top or bottom: black's share of the chances as a bar, the side to move's
// percentage, the depth and the nodes, and a sure win where one was found.
void CAnalysisOverlay::DrawEvaluation(QPainter& painter) const {
    const qreal top = StripAtBottom() ? BoardArea - StripMargin - StripHeight : StripMargin;
    const QRectF strip(StripMargin, top, BoardArea - 2 * StripMargin, StripHeight);
    painter.setOpacity(1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(StripColour);
    painter.drawRoundedRect(strip, 4, 4);
    QFont face(QStringLiteral("AR PL UMing CN"));
    face.setPixelSize(13);
    painter.setFont(face);
    painter.setPen(StripText);
    const QRectF upper = strip.adjusted(6, 2, -6, -StripHeight / 2.0);
    const QRectF lower = strip.adjusted(6, StripHeight / 2.0, -6, -2);
    if (!m_report) {
        painter.drawText(lower, Qt::AlignRight | Qt::AlignVCenter, StateText(m_thinking));
        return;
    }
    const CAnalysisReport& r = *m_report;
    // The bar: black's share from the left, white's the rest.
    const int black = r.toMove == Colour::Black ? r.percent : 100 - r.percent;
    const QRectF bar(upper.left(), upper.top() + 4, 120, upper.height() - 6);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(bar);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() * black / 100.0, bar.height()));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.drawRect(bar);
    painter.setPen(StripText);
    const QRectF afterBar = upper.adjusted(bar.width() + 8, 0, 0, 0);
    painter.drawText(afterBar, Qt::AlignLeft | Qt::AlignVCenter, EvaluationText(r));
    // A win by threats found before any iteration has no figures worth showing.
    if (r.depth > 0) painter.drawText(upper, Qt::AlignRight | Qt::AlignVCenter, SearchText(r));
    painter.drawText(lower, Qt::AlignRight | Qt::AlignVCenter, StateText(m_thinking));
    painter.setPen(ProofColour);
    painter.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter, ProofText(r));
}
