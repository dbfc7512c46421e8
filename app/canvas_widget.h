// An image control showing one of the core's canvases (palette or symbol picker).
#pragma once

#include <QWidget>

#include "model/input.h"
#include "panels/canvas.h"

namespace mosaikon {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(const Canvas& canvas, QWidget* parent);

signals:
    void pressed(mosaikon::MouseButton button, int x, int y);
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const Canvas& canvas_;
};

}  // namespace mosaikon
