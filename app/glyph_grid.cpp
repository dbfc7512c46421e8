/*
 * Draws a glyph enlarged and turns mouse input into signals that carry a row and a column. A
 * press, drag or release never alters the stored glyph; the picture changes only when setGlyph is
 * called with a new one. dragging_ links the three mouse handlers, so moves and releases count
 * only after an accepted press.
 */
#include "glyph_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "panels/canvas.h"

namespace mosaikon {

namespace {

constexpr int EDGE = GlyphGrid::SQUARE * GLYPH_EDGE;
constexpr QRgb LINE = 0xFF808080;  // grey shows on every ink and paper

int cellOf(double coordinate) { return static_cast<int>(coordinate) / GlyphGrid::SQUARE; }

}  // namespace

GlyphGrid::GlyphGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GlyphGrid"));
    // The extra pixel holds the closing grid line: eight squares of 32 end at 256, and a line is
    // drawn there too.
    setFixedSize(EDGE + 1, EDGE + 1);
    setFocusPolicy(Qt::StrongFocus);
}

void GlyphGrid::setGlyph(const GlyphBitmap& glyph, Colour ink, Colour paper) {
    glyph_ = glyph;
    ink_ = ink;
    paper_ = paper;
    update();
}

QPoint GlyphGrid::centreOf(int row, int column) {
    return QPoint(column * SQUARE + SQUARE / 2, row * SQUARE + SQUARE / 2);
}

void GlyphGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int r = 0; r < GLYPH_EDGE; ++r)
        for (int c = 0; c < GLYPH_EDGE; ++c)
            painter.fillRect(c * SQUARE, r * SQUARE, SQUARE, SQUARE,
                             QColor::fromRgb(toQRgb(glyphBit(glyph_[r], c) ? ink_ : paper_)));
    painter.setPen(QColor::fromRgb(LINE));
    for (int i = 0; i <= GLYPH_EDGE; ++i) {
        painter.drawLine(i * SQUARE, 0, i * SQUARE, EDGE);
        painter.drawLine(0, i * SQUARE, EDGE, i * SQUARE);
    }
}

void GlyphGrid::mousePressEvent(QMouseEvent* event) {
    // A second button pressed during a drag is ignored, so the ink or paper choice of the first
    // press stands.
    if (dragging_ || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    dragging_ = true;
    emit pressed(cellOf(event->position().y()), cellOf(event->position().x()), event->button() == Qt::LeftButton);
}

void GlyphGrid::mouseMoveEvent(QMouseEvent* event) {
    // Outside the grid (negative coordinates included) the drag only waits.
    const QPointF at = event->position();
    // The signs are tested before dividing because cellOf truncates towards zero: -5 / 32 would
    // give cell 0.
    if (dragging_ && at.x() >= 0 && at.y() >= 0) emit dragged(cellOf(at.y()), cellOf(at.x()));
}

void GlyphGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The drag ends with the button that began it.
    if (!dragging_ || event->buttons() & (Qt::LeftButton | Qt::RightButton)) return;
    dragging_ = false;
    emit released();
}

}  // namespace mosaikon
