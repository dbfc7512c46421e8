// The monitor: draws the frame the core describes with fixed-function OpenGL and
// reports the mouse in control pixels.
#pragma once

#include <QOpenGLWidget>

#include "editor.h"

namespace mosaikon {

class MonitorWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    MonitorWidget(const Editor& editor, QWidget* parent);

signals:
    void pressed(mosaikon::MouseButton button, int x, int y);
    void moved(int x, int y);
    void released(mosaikon::MouseButton button, int x, int y);
    void wheeled(int delta);
    void left();

protected:
    void initializeGL() override;
    void paintGL() override;  // OpenGLCPaint
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const Editor& editor_;
    bool AREAINITIALIZED = false;
};

}  // namespace mosaikon
