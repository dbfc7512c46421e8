// A fresh, shown main window per test, with helpers to read the monitor and to
// answer the dialogs the window opens.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "panels/canvas.h"
#include "editor_setup.h"
#include "main_window.h"
#include "monitor_widget.h"
#include "status_bar.h"
#include "toolbar.h"

namespace mosaikon {

// Picture area of the unzoomed monitor: 672 x 540 control pixels from (112, 90).
constexpr double PICTURE_LEFT = 112, PICTURE_TOP = 90, CELL_WIDTH = 21, CELL_HEIGHT = 22.5;

// Middle of cell (column, row) on the unzoomed monitor, in control pixels.
inline QPoint cellCentre(int column, int row) {
    return QPoint(static_cast<int>(PICTURE_LEFT + CELL_WIDTH * (column + 0.5)),
                  static_cast<int>(PICTURE_TOP + CELL_HEIGHT * (row + 0.5)));
}

inline QRgb rgb(Colour colour) { return toQRgb(colour) & 0xFFFFFF; }
inline QRgb pixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Runs `act` on the next modal widget of type Dialog once it shows; gives up after a few seconds.
template <typename Dialog>
void whenModalShows(std::function<void(Dialog*)> act) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            act(dialog);
        } else if (clock->elapsed() > 10000) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(20);
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TZX_form>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    Editor& editor() { return window->editor(); }
    QToolButton* tool(Tool t) { return window->ToolBar1->button(t); }
    void clickTool(Tool t) { QTest::mouseClick(tool(t), Qt::LeftButton, {}, QPoint(20, 24)); }
    QImage monitor() { return window->OpenGLC->grabFramebuffer(); }
    QString panel(int index) { return window->StatusBar1->text(index); }

    std::unique_ptr<TZX_form> window;
};

}  // namespace mosaikon
