// StatusBar1: five fixed-width panels; the last one holds the current file name.
#pragma once

#include <QWidget>
#include <array>

#include "window_state.h"

class QLabel;

namespace mosaikon {

class StatusBar : public QWidget {
public:
    explicit StatusBar(QWidget* parent);

    void setTexts(const std::array<QString, STATUS_PANELS>& texts);
    QString text(int panel) const { return texts_[panel]; }
    QLabel* panel(int index) const { return labels_[index]; }

private:
    std::array<QLabel*, STATUS_PANELS> labels_{};
    std::array<QString, STATUS_PANELS> texts_;
};

}  // namespace mosaikon
