#include "screens_window.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "editor/editor.h"
#include "picture/screen_picture.h"

namespace mosaikon {

namespace {
constexpr int THUMB_WIDTH = 128, THUMB_HEIGHT = 96;
}

ScreensWindow::ScreensWindow(Editor& editor, std::function<void(const std::function<void()>&)> run,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool), editor_(editor), run_(std::move(run)) {
    setObjectName(QStringLiteral("Screens"));
    const ScreensWindowState state = describeScreens(editor_);
    setWindowTitle(state.title);

    auto* layout = new QHBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ScreenList"));
    list_->setViewMode(QListView::ListMode);
    list_->setIconSize(QSize(THUMB_WIDTH, THUMB_HEIGHT));
    list_->setMinimumSize(THUMB_WIDTH + 200, 3 * (THUMB_HEIGHT + 8));
    layout->addWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) run_([this, row] { editor_.selectScreen(row); });
    });

    auto* buttons = new QVBoxLayout;
    for (const ScreensControl& c : state.controls) {
        auto* button = new QPushButton(c.text, this);
        button->setObjectName(c.text);
        button->setToolTip(c.key.isEmpty() ? c.hint : QStringLiteral("%1 (%2)").arg(c.hint, c.key));
        const ScreensControlId id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { use(id); });
        buttons->addWidget(button);
        controls_[id] = button;
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    // Below the drawing tools' place, left of the main window, so the monitor stays in sight.
    if (parent) {
        const QRect main = parent->frameGeometry();
        const int x = main.left() - sizeHint().width() - 8;
        move(std::max(0, x), main.top() + main.height() / 2);
    }
    sync();
}

// Keys of this window only: the main window's Ctrl+Z stays the cells' Undo. The
// list and the buttons pass these keys on to here.
void ScreensWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Delete))
        use(ScreensControlId::Delete);
    else if (event->matches(QKeySequence::Undo))
        use(ScreensControlId::Undo);
    else
        QWidget::keyPressEvent(event);
}

void ScreensWindow::use(ScreensControlId id) {
    const int current = editor_.project().currentScreen();
    if (id == ScreensControlId::Rename) {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("Rename screen"),
                                                   QStringLiteral("Name of screen %1:").arg(current + 1),
                                                   QLineEdit::Normal, editor_.project().screenName(current), &ok);
        if (ok) run_([&] { editor_.renameScreen(name); });
        return;
    }
    if (id == ScreensControlId::Delay) {
        bool ok = false;
        const int delay = QInputDialog::getInt(this, QStringLiteral("Screen delay"),
                                               QStringLiteral("Delay of screen %1 in 1/50 s:").arg(current + 1),
                                               editor_.project().screenDelay(current), MIN_DELAY, MAX_DELAY, 1, &ok);
        if (ok) run_([&] { editor_.setScreenDelay(delay); });
        return;
    }
    if (controls_.at(id)->isEnabled()) run_([&] { useScreensControl(editor_, id); });
}

void ScreensWindow::sync() {
    const ScreensWindowState state = describeScreens(editor_);
    const EditedDocument& project = editor_.project();
    const QSignalBlocker block(list_);
    const int count = static_cast<int>(state.screens.size());
    while (list_->count() > count) delete list_->takeItem(list_->count() - 1);
    drawn_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i >= list_->count()) list_->addItem(new QListWidgetItem);
        QListWidgetItem* item = list_->item(i);
        const ScreenLine& line = state.screens[static_cast<std::size_t>(i)];
        item->setText(line.current ? QStringLiteral("\u25B6 ") + line.text : line.text);
        QFont font = item->font();
        font.setBold(line.current);
        item->setFont(font);
        const Document& shown = project.screenDocument(i);
        if (item->icon().isNull() || !(drawn_[static_cast<std::size_t>(i)] == shown)) {
            item->setIcon(QPixmap::fromImage(pictureImage(shown).scaled(THUMB_WIDTH, THUMB_HEIGHT)));
            drawn_[static_cast<std::size_t>(i)] = shown;
        }
        if (line.current) list_->setCurrentRow(i);
    }
    for (const ScreensControl& c : state.controls) controls_.at(c.id)->setEnabled(c.enabled);
}

}  // namespace mosaikon
