// Start-up probe: shows the editor's window (or, with "bare", a plain window with one
// QOpenGLWidget), and at the first frame the monitor puts on screen prints the wall
// clock in nanoseconds and the resident memory, then quits. bench_startup.py drives it.
#include <QApplication>
#include <QFile>
#include <QOpenGLWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "main_window.h"
#include "monitor_widget.h"

namespace {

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && QByteArray(argv[1]) == "bare";
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(1074, 811);
        auto* gl = new QOpenGLWidget(window.get());
        gl->setGeometry(2, 66, 896, 720);
        reportFirstFrame(gl);
    } else {
        auto editor = std::make_unique<mosaikon::TZX_form>();
        reportFirstFrame(editor->OpenGLC);
        window = std::move(editor);
    }
    window->show();
    return app.exec();
}
