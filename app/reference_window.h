// The Reference window: the reference picture's file name, a Load button, its
// opacity, offset and scale. It shows describeReferenceWindow after every event and
// forwards its controls to the editor; the arrow keys move the picture a pixel.
#pragma once

#include <QWidget>
#include <functional>

#include "describe/reference_window_description.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace mosaikon {

class Editor;

class ReferenceWindow : public QWidget {
    Q_OBJECT
public:
    // `refresh` brings the main window and the monitor up to date after a change here.
    ReferenceWindow(Editor& editor, std::function<void()> refresh, QWidget* parent);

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
    // Runs a change of the editor's reference, then brings every window up to date.
    void change(const std::function<void()>& act);
    bool arrowKey(QKeyEvent* event);

    Editor& editor_;
    std::function<void()> refresh_;
};

}  // namespace mosaikon
