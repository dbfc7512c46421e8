// The reference picture through the window: the monitor's blended pixels, and the
// Reference window's controls and keys.
#include <QSpinBox>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "reference_window.h"

namespace mosaikon {
namespace {

class ReferenceWindowTest : public GuiTest {
protected:
    QTemporaryDir dir;

    // A blue picture the size of the screen as the reference, and its window open.
    ReferenceWindow* blueReference() {
        QImage blue(256, 192, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        const QString file = dir.filePath("blue.png");
        EXPECT_TRUE(blue.save(file));
        EXPECT_TRUE(editor().loadReferenceFile(file));
        QTest::keyClick(window->OpenGLC, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
        return window->referenceWindow;
    }

    // A cell's middle on the monitor, blended at `percent` over bright white.
    void expectBlended(int percent) {
        const int white = static_cast<int>(std::lround(255 * (100 - percent) / 100.0));
        const QRgb seen = pixelAt(monitor(), cellCentre(16, 12).x(), cellCentre(16, 12).y());
        EXPECT_NEAR(qRed(seen), white, 2) << percent;
        EXPECT_NEAR(qGreen(seen), white, 2) << percent;
        EXPECT_EQ(qBlue(seen), 255) << percent;
    }
};

TEST_F(ReferenceWindowTest, ControlsChangeWhatTheMonitorShows) {
    ReferenceWindow* reference = blueReference();
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->isVisible());
    EXPECT_EQ(reference->windowTitle(), "Reference");
    EXPECT_EQ(reference->fileName->text(), "blue.png");
    EXPECT_EQ(reference->opacity->value(), 50);
    expectBlended(50);

    reference->opacity->setValue(20);
    EXPECT_EQ(editor().reference().settings().opacity, 20);
    expectBlended(20);

    // The wheel with Ctrl+Alt over the monitor, and the window follows.
    QWheelEvent wheel(QPointF(cellCentre(16, 12)), window->OpenGLC->mapToGlobal(QPointF(cellCentre(16, 12))), {},
                      {0, 120}, Qt::NoButton, Qt::ControlModifier | Qt::AltModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->OpenGLC, &wheel);
    EXPECT_EQ(reference->opacity->value(), 25);
    expectBlended(25);

    // The arrow keys move the picture while the window has the focus, whichever control holds it.
    QTest::keyClick(reference->offsetX, Qt::Key_Left);
    QTest::keyClick(reference, Qt::Key_Down);
    EXPECT_EQ(editor().reference().settings().offsetX, -1);
    EXPECT_EQ(editor().reference().settings().offsetY, 1);
    EXPECT_EQ(reference->offsetX->value(), -1);

    reference->scale->setValue(50);
    EXPECT_FALSE(reference->fit->isChecked());
    EXPECT_EQ(editor().reference().settings().scale, 50);

    // Hidden, the screen shows alone; Ctrl+Alt+R raises the one window again.
    QTest::keyClick(window->OpenGLC, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    const QRgb hidden = pixelAt(monitor(), cellCentre(16, 12).x(), cellCentre(16, 12).y());
    EXPECT_EQ(hidden, rgb(WHITE_COLOR_BRIGHT));
    QTest::keyClick(window->OpenGLC, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->referenceWindow, reference);
    QTest::keyClick(window->OpenGLC, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(reference->fileName->text(), "No picture");
    EXPECT_FALSE(reference->opacity->isEnabled());
}

}  // namespace
}  // namespace mosaikon
