/*
 * Shows a canvas pixel for pixel in a widget of the same fixed size, so the position of a mouse
 * press is sent on as a canvas coordinate without any conversion.
 */
#include "canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "key_map.h"

namespace mosaikon {

CanvasWidget::CanvasWidget(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFixedSize(canvas.width(), canvas.height());
    setMouseTracking(true);
    // The image covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.image());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit pressed(toMouseButton(event->button()), at.x(), at.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent*) { emit moved(); }

}  // namespace mosaikon
