/*
 * Paints a rounded rectangle in the colour last set, asking for a repaint only when that colour
 * differs.
 */
#include "indicator_shape.h"

#include <QPainter>

#include "panels/canvas.h"

namespace mosaikon {

IndicatorShape::IndicatorShape(QWidget* parent) : QWidget(parent) {}

void IndicatorShape::setFill(Colour colour) {
    if (colour == fill_) return;
    fill_ = colour;
    update();
}

void IndicatorShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor::fromRgb(toQRgb(fill_)));
    const int radius = qMin(width(), height()) / 4;
    // Half a pixel inwards, the one-pixel outline lies wholly inside the widget and is not
    // clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace mosaikon
