// The monitor: draws the frame the core describes with fixed-function OpenGL and
// reports the mouse in control pixels: those of the full-size monitor, whatever
// size the window gives it (the projection scales the picture alike).
#pragma once

#include <QOpenGLWidget>
#include <QSurfaceFormat>

#include "model/input.h"
#include "monitor/monitor_damage.h"

namespace mosaikon {

class Editor;

// The monitor's context: fixed-function OpenGL with client-side arrays.
QSurfaceFormat monitorSurfaceFormat();

class MonitorWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    MonitorWidget(const Editor& editor, QWidget* parent);
    // The frame may have changed: the next paint draws what differs from the frame
    // in the framebuffer. A paint with nothing new (an expose, a grab) draws nothing.
    void invalidate() { update(); }
    // The next paint draws the whole frame, as after a resize.
    void redrawAll() {
        drawn_.forget();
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
    QPoint controlPixel(const QMouseEvent& event) const;
    const Editor& editor_;
    bool AREAINITIALIZED = false;
    DrawnFrame drawn_;  // what the framebuffer holds
    // The reference picture's texture and the generation of the picture it holds.
    unsigned int referenceTexture_ = 0;
    int referenceGeneration_ = -1;
    void drawFrame(const MonitorFrame& frame, const FramePatch* patch);
    void drawPicture(const FrameLayer& layer);
};

}  // namespace mosaikon
