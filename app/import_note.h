// The short-lived note that reports an import: it lies over the border band
// above the monitor's picture, lets the mouse through and hides by itself, so
// the imported screen is in view at once and nothing waits for a click.
#pragma once

#include <QLabel>

class QTimer;

namespace mosaikon {

class ImportNote : public QLabel {
    Q_OBJECT
public:
    static constexpr int SHOWN_MS = 4000;

    // Placed over `monitor`, a sibling of the note.
    ImportNote(QWidget* monitor, QWidget* parent);
    void report(const QString& text);

private:
    QWidget* monitor_;
    QTimer* timer_;
};

}  // namespace mosaikon
