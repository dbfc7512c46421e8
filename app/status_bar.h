// StatusBar1: seven fixed-width panels, the fifth holding the current file name,
// the sixth the tool and the screen in use and the seventh how many characters the
// cells show, and over that last panel a line that says for a few seconds what was
// just done ("Saved screen.zxt").
#pragma once

#include <QWidget>
#include <array>

#include "editor/window_state.h"

class QLabel;
class QTimer;

namespace mosaikon {

class StatusBar : public QWidget {
public:
    explicit StatusBar(QWidget* parent);

    void setTexts(const std::array<QString, STATUS_PANELS>& texts);
    QString text(int panel) const { return texts_[panel]; }
    QLabel* panel(int index) const { return labels_[index]; }
    void showMessage(const QString& text);
    QString message() const;

    static constexpr int MESSAGE_MS = 5000;

private:
    std::array<QLabel*, STATUS_PANELS> labels_{};
    QLabel* message_;
    QTimer* messageTimer_;
    std::array<QString, STATUS_PANELS> texts_;
};

}  // namespace mosaikon
