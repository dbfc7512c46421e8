// The monitor: draws the frame the core describes with fixed-function OpenGL and
// reports the mouse in control pixels.
#pragma once

#include <QOpenGLWidget>
#include <QSurfaceFormat>

#include "editor.h"

namespace mosaikon {

// The monitor's context: fixed-function OpenGL with client-side arrays.
QSurfaceFormat monitorSurfaceFormat();

class MonitorWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    MonitorWidget(const Editor& editor, QWidget* parent);
    // The frame changed: the next paint draws it. Other paints (an expose, a grab)
    // keep the frame already in the framebuffer.
    void invalidate() {
        stale_ = true;
        update();
    }

signals:
    void pressed(mosaikon::MouseButton button, int x, int y, mosaikon::ShiftState shift);
    void moved(int x, int y);
    void released(mosaikon::MouseButton button, int x, int y);
    void wheeled(int delta, mosaikon::ShiftState shift);
    void left();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;  // OpenGLCPaint
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const Editor& editor_;
    bool AREAINITIALIZED = false;
    bool stale_ = true;  // the framebuffer does not hold the editor's present frame
    // The reference picture's texture and the generation of the picture it holds.
    unsigned int referenceTexture_ = 0;
    int referenceGeneration_ = -1;
    void drawPicture(const FrameLayer& layer);
};

}  // namespace mosaikon
