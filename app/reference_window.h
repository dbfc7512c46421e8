// The Reference window: the reference picture's file name, a Load button, its
// opacity, offset and scale. It shows describeReferenceWindow after every event and
// forwards its controls to the editor; the arrow keys move the picture a pixel.
#pragma once

#include <QWidget>

#include "describe/reference_window_description.h"
#include "window_doors.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace mosaikon {

class ReferenceWindow : public QWidget {
    Q_OBJECT
public:
    ReferenceWindow(RunHandler run, Describe<ReferenceWindowState> describe, QWidget* parent);

    // Shows the editor's reference picture.
    void sync();

    QPushButton* load = nullptr;
    QLabel* fileName = nullptr;
    QSpinBox* opacity = nullptr;
    QSpinBox* offsetX = nullptr;
    QSpinBox* offsetY = nullptr;
    QCheckBox* fit = nullptr;
    QSpinBox* scale = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool arrowKey(QKeyEvent* event);

    RunHandler run_;
    Describe<ReferenceWindowState> describe_;
};

}  // namespace mosaikon
