// Start-up probe: shows the editor's window (or, with "bare", a plain window of the
// same size whose one QOpenGLWidget draws the same 442,368 points as the monitor's
// first frame, from client-side float arrays over the picture's area), and at the
// first frame the monitor puts on screen prints the wall clock in nanoseconds and
// the resident memory, then quits. bench_startup.py drives it.
#include <QApplication>
#include <QFile>
#include <QOpenGLWidget>
#include <QTimer>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "main_window.h"
#include "monitor_widget.h"

namespace {

using namespace mosaikon;

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void reportFirstFrame(QOpenGLWidget* widget) {
    QObject::connect(widget, &QOpenGLWidget::frameSwapped, widget, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), residentKiB());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

// The least a window can do to show the monitor's first frame: the same context
// format, projection, clear and one draw of 768 x 576 white points of size 1 laid
// out as the monitor lays them, once per framebuffer (Qt paints a shown widget
// twice: at its resize and at its expose), and nothing else.
class BarePoints : public QOpenGLWidget {
public:
    explicit BarePoints(QWidget* parent)
        : QOpenGLWidget(parent), vertices_(MAX_POINT_MONITOR), colours_(MAX_POINT_MONITOR, TCOLORGL{1, 1, 1}) {
        setFormat(monitorSurfaceFormat());
        setUpdateBehavior(QOpenGLWidget::PartialUpdate);
        TPOINTGL* v = vertices_.data();
        for (int r = 0; r < MAX_HEIGHT; ++r)
            for (int c = 0; c < MAX_WIDTH; ++c) *v++ = {-1.0f + c * POINT_WIDTH, 1.0f - (r + 1) * POINT_HEIGHT, START_NEAR};
    }

protected:
    void resizeGL(int, int) override { drawn_ = false; }
    void paintGL() override {
        if (drawn_) return;
        drawn_ = true;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(FRUSTUM_LEFT, FRUSTUM_RIGHT, FRUSTUM_BOTTOM, FRUSTUM_TOP, FRUSTUM_NEAR, FRUSTUM_FAR);
        glMatrixMode(GL_MODELVIEW);
        glViewport(0, 0, width(), height());
        glClearColor(DDD, DDD, DDD, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -3);
        glPointSize(1.0f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
        glColorPointer(3, GL_FLOAT, 0, colours_.data());
        glDrawArrays(GL_POINTS, 0, MAX_POINT_MONITOR);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }

private:
    std::vector<TPOINTGL> vertices_;
    std::vector<TCOLORGL> colours_;
    bool drawn_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && QByteArray(argv[1]) == "bare";
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(1074, 811);
        auto* gl = new BarePoints(window.get());
        gl->setGeometry(2, 66, MONITOR_WIDTH, MONITOR_HEIGHT);
        reportFirstFrame(gl);
    } else {
        auto editor = std::make_unique<TZX_form>();
        reportFirstFrame(editor->OpenGLC);
        window = std::move(editor);
    }
    window->show();
    return app.exec();
}
