#include "panels/canvas.h"

#include <QPainter>
#include <algorithm>

namespace mosaikon {

namespace {

// Pen styles by number: solid, dash, dot, dash-dot, dash-dot-dot.
Qt::PenStyle qtPenStyle(int style) {
    switch (style) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

}  // namespace

QRgb toQRgb(Colour colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

Colour fromQRgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) { image_.fill(Qt::white); }

void Canvas::setBrushColour(Colour colour) { brush_ = colour; }

void Canvas::setPen(Colour colour, int width, int style) {
    pen_ = colour;
    penWidth_ = width;
    penStyle_ = style;
}

void Canvas::setPenColour(Colour colour) { pen_ = colour; }

void Canvas::setPenWidth(int width) { penWidth_ = width; }

Colour Canvas::pixel(int x, int y) const { return image_.valid(x, y) ? fromQRgb(image_.pixel(x, y)) : 0; }

void Canvas::fillSolid(const QRect& area, Colour colour) {
    const int left = std::max(area.left(), 0), right = std::min(area.right(), image_.width() - 1);
    const int top = std::max(area.top(), 0), bottom = std::min(area.bottom(), image_.height() - 1);
    if (left > right || top > bottom) return;
    const QRgb rgb = toQRgb(colour);
    // One detach for the whole area: the panels paint many small squares a change.
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + left, line + right + 1, rgb);
    }
}

// Solid pens paint whole pixels: a stroke through pixel p of width w covers
// p - w/2 ... p + (w-1)/2 across it, so a width-1 stroke is exactly that pixel.
void Canvas::strokeSpan(int x1, int y1, int x2, int y2) {
    const int width = std::max(penWidth_, 1);
    const int before = width / 2;
    if (x1 == x2)
        fillSolid(QRect(QPoint(x1 - before, std::min(y1, y2)), QPoint(x1 - before + width - 1, std::max(y1, y2))), pen_);
    else
        fillSolid(QRect(QPoint(std::min(x1, x2), y1 - before), QPoint(std::max(x1, x2), y1 - before + width - 1)), pen_);
}

QPen Canvas::qtPen() const {
    QPen pen(QColor::fromRgb(toQRgb(pen_)), std::max(penWidth_, 1), qtPenStyle(penStyle_), Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    fillSolid(QRect(x1, y1, x2 - x1, y2 - y1), brush_);
    const int right = x2 - 1, bottom = y2 - 1;
    // A solid one-pixel outline in the brush's colour paints pixels the fill already painted.
    if (penStyle_ == 0 && penWidth_ <= 1 && pen_ == brush_) return;
    if (penStyle_ == 0) {
        strokeSpan(x1, y1, right, y1);
        strokeSpan(x1, bottom, right, bottom);
        strokeSpan(x1, y1, x1, bottom);
        strokeSpan(right, y1, right, bottom);
        return;
    }
    QPainter painter(&image_);
    painter.setPen(qtPen());
    painter.drawRect(QRectF(x1 + 0.5, y1 + 0.5, right - x1, bottom - y1));
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;
    if (penStyle_ == 0 && (x1 == x2 || y1 == y2)) {
        // Step back one pixel from the end point, which is not painted.
        const int endX = x2 - (x2 > x1) + (x2 < x1);
        const int endY = y2 - (y2 > y1) + (y2 < y1);
        strokeSpan(x1, y1, endX, endY);
        return;
    }
    QPainter painter(&image_);
    painter.setPen(qtPen());
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

}  // namespace mosaikon
