#include "import_note.h"

#include <QTimer>

namespace mosaikon {

namespace {

// The unzoomed monitor shows the picture from 90 points down; the note keeps
// to the border above it, as wide as the picture.
constexpr int BORDER_BAND = 90, MARGIN = 10, PICTURE_WIDTH_POINTS = 672;

}  // namespace

ImportNote::ImportNote(QWidget* monitor, QWidget* parent)
    : QLabel(parent), monitor_(monitor), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("ImportNote"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background-color: rgba(32, 32, 32, 220); color: white; border-radius: 6px;"
                                 "padding: 4px; font-size: 13px;"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void ImportNote::report(const QString& text) {
    setText(text);
    const QRect monitor = monitor_->geometry();
    setGeometry(monitor.x() + (monitor.width() - PICTURE_WIDTH_POINTS) / 2, monitor.y() + MARGIN, PICTURE_WIDTH_POINTS,
                BORDER_BAND - 2 * MARGIN);
    show();
    raise();
    timer_->start(SHOWN_MS);
}

}  // namespace mosaikon
