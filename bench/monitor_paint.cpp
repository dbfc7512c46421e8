// Monitor paint timing (a measured run, not a test): shows the window on the
// current display, paints the monitor many times and prints the median
// milliseconds per frame for a few scenes, next to a floor of one bare draw
// call of the same 442,368 points, and the paint after one cell's change or a
// cursor step against drawing the whole frame. Run it under xvfb-run.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "main_window.h"
#include "editor_setup.h"
#include "monitor_widget.h"

namespace {

using mosaikon::MonitorWidget;

constexpr int FRAMES = 30;

// The paint handler, called directly so that only the monitor's own drawing is timed.
struct PaintAccess : MonitorWidget {
    using MonitorWidget::paintGL;
};

double medianMs(const std::function<void()>& frame) {
    for (int i = 0; i < 3; ++i) frame();  // warm up
    std::vector<double> ms;
    for (int i = 0; i < FRAMES; ++i) {
        QElapsedTimer clock;
        clock.start();
        frame();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + FRAMES / 2, ms.end());
    return ms[FRAMES / 2];
}

// A clipboard of w x h cells, copied from the top-left corner, shown as the paste preview.
void previewPaste(mosaikon::Editor& e, int w, int h) {
    e.SelectBTNClick();
    mosaikon::EditorSetup::selection(e, 0, 0, w, h);
    e.CopyBTNClick();
    mosaikon::EditorSetup::pointer(e, 0, 0);
    e.PasteBTNClick();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    mosaikon::TZX_form window;
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle()->isExposed()) {
        std::fprintf(stderr, "the window was not shown; run this under a display (xvfb-run)\n");
        return 1;
    }
    MonitorWidget* monitor = window.OpenGLC;
    mosaikon::Editor& editor = window.editor();
    monitor->grabFramebuffer();  // the first paint sets up the GL state

    void (MonitorWidget::*paint)() = &PaintAccess::paintGL;
    // The whole frame drawn again, as after a resize or a change of zoom.
    const auto paintFrame = [&] {
        monitor->redrawAll();
        monitor->makeCurrent();
        (monitor->*paint)();
        glFinish();
    };
    const auto grabbedFrame = [&] {
        monitor->redrawAll();
        monitor->grabFramebuffer();
    };
    // A paint with nothing new, as after an expose: the framebuffer already holds the frame.
    const auto repaintFrame = [&] {
        monitor->makeCurrent();
        (monitor->*paint)();
        glFinish();
    };
    const auto floorFrame = [&] {
        monitor->makeCurrent();
        glClear(GL_COLOR_BUFFER_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, editor.buffers().VERTEXBUFFER.data());
        glColorPointer(3, GL_FLOAT, 0, editor.buffers().COLORBUFFER.data());
        glDrawArrays(GL_POINTS, 0, mosaikon::MAX_POINT_MONITOR);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glFinish();
    };

    // The floor is measured before and after the scenes; the machine's load drifts.
    const double floorBefore = medianMs(floorFrame);
    const double start = medianMs(paintFrame);
    const double startGrabbed = medianMs(grabbedFrame);
    const double repaint = medianMs(repaintFrame);
    // One cell changed by a click of the pen under the cursor, its glyph changing each time.
    const QPoint cell = mosaikon::EditorSetup::pixelOf(editor, 16, 12);
    editor.OpenGLCMouseMove(cell.x(), cell.y());
    int glyph = 0;
    const double oneCell = medianMs([&] {
        mosaikon::EditorSetup::penSymbol(editor, glyph = (glyph + 1) % mosaikon::GLYPHS);
        editor.OpenGLCMouseMove(cell.x(), cell.y());  // a second press without a move would not draw
        editor.OpenGLCMouseDown(mosaikon::MouseButton::Left, cell.x(), cell.y());
        editor.OpenGLCMouseUp(mosaikon::MouseButton::Left, cell.x(), cell.y());
        repaintFrame();
    });
    if (editor.document().SIMBOL_NEW[mosaikon::cellIndex(16, 12)] != glyph) {
        std::fprintf(stderr, "the clicks did not change the cell\n");
        return 1;
    }
    // The cursor one cell on, back and forth: the cell it left and the cell it entered.
    const QPoint next = mosaikon::EditorSetup::pixelOf(editor, 17, 12);
    bool there = false;
    const double cursorStep = medianMs([&] {
        const QPoint to = (there = !there) ? next : cell;
        editor.OpenGLCMouseMove(to.x(), to.y());
        repaintFrame();
    });
    const double whole = medianMs(paintFrame);
    editor.FormMouseMove();
    previewPaste(editor, 2, 2);
    const double small = medianMs(paintFrame);
    const int smallCells = editor.buffers().pastePoints() / mosaikon::MAX_POINT_CURSOR;
    previewPaste(editor, 32, 24);
    const double full = medianMs(paintFrame);
    const int fullCells = editor.buffers().pastePoints() / mosaikon::MAX_POINT_CURSOR;
    editor.cancelSelectionAndPaste();
    // The start scene with a reference picture blended over it (goal: 1.2 times the scene alone).
    const double alone = medianMs(paintFrame);
    QTemporaryDir folder;
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, (x + y) & 0xFF));
    const QString pictureFile = folder.filePath(QStringLiteral("reference.png"));
    if (!picture.save(pictureFile) || !editor.loadReferenceFile(pictureFile)) {
        std::fprintf(stderr, "the reference picture could not be loaded\n");
        return 1;
    }
    const double withReference = medianMs(paintFrame);
    const double floor = std::min(floorBefore, medianMs(floorFrame));

    std::printf("median ms per frame over %d frames (%s)\n", FRAMES,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("  floor: one glDrawArrays of 442368 points  %8.2f\n", floor);
    std::printf("  start scene                               %8.2f  (x%.2f floor)\n", start, start / floor);
    std::printf("  start scene, grabbed (paint + read-back)  %8.2f  (x%.2f floor)\n", startGrabbed, startGrabbed / floor);
    std::printf("  start scene, nothing new (an expose)      %8.2f  (x%.2f floor)\n", repaint, repaint / floor);
    std::printf("  one cell changed                          %8.2f  (x%.2f the whole frame, goal 0.25)\n", oneCell,
                oneCell / whole);
    std::printf("  the cursor one cell on                    %8.2f  (x%.2f the whole frame)\n", cursorStep,
                cursorStep / whole);
    std::printf("  the whole frame, drawn again              %8.2f  (x%.2f floor)\n", whole, whole / floor);
    std::printf("  2x2 paste preview (%3d cells)             %8.2f  (x%.2f floor)\n", smallCells, small, small / floor);
    std::printf("  32x24 paste preview (%3d cells)           %8.2f  (x%.2f floor)\n", fullCells, full, full / floor);
    std::printf("  start scene, again                        %8.2f  (x%.2f floor)\n", alone, alone / floor);
    std::printf("  start scene with a reference picture      %8.2f  (x%.2f the scene alone, goal 1.2)\n", withReference,
                withReference / alone);
    return 0;
}
