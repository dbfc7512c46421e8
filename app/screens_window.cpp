/*
 * Shows the screens as a list of thumbnails beside a column of buttons made from the description's
 * controls. Row choices, buttons and keys go to the editor through run_, and mirror() brings the
 * described state back into the list and the buttons. The two directions share shown_: mirror()
 * records the stamp of each thumbnail it sets, and state() passes those stamps to describe_.
 * Renaming and timing a screen ask in a modal box first; the other buttons act at once.
 */
#include "screens_window.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "editor/command_handlers.h"
#include "editor/editor.h"
#include "key_map.h"

namespace mosaikon {

namespace {
constexpr int THUMB_WIDTH = 128, THUMB_HEIGHT = 96;
}  // namespace

// A window manager draws a small box's title in a larger, bold font, beside its icon
// and buttons, and cuts what does not fit: the box is made as wide as that needs. Its
// layout sets the box's own least size, so the width goes to the labels across it.
void wideEnoughForItsTitle(QDialog& box, const QString& title) {
    box.setWindowTitle(title);
    // A style may change the font when it polishes a widget, so this comes before the font is
    // measured.
    box.ensurePolished();
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // A 12-pixel font is measured as an 18-pixel one.
    titleFont.setPixelSize(QFontInfo(box.font()).pixelSize() * 3 / 2);
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    // The labels lie inside the margins, which already add to the box's width. A title 200 pixels
    // wide with side margins of 11 gives 200 + 160 - 22 = 338.
    const int width = QFontMetrics(titleFont).horizontalAdvance(title) + TITLE_BAR_ROOM - margins.left() - margins.right();
    // Only labels that exist by now are widened, so a caller sets the label text first, as use()
    // does.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setMinimumWidth(width);
}

ScreensWindow::ScreensWindow(RunHandler run, Describe<ScreensWindowState, const std::vector<ScreenStamp>&> describe,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool), run_(std::move(run)), describe_(std::move(describe)) {
    setObjectName(QStringLiteral("Screens"));
    // No thumbnail is shown yet, so this description is asked for with an empty list of stamps.
    // mirror() at the end uses the same one, once the list and the buttons exist.
    const ScreensWindowState start = state();
    setWindowTitle(start.title);

    auto* layout = new QHBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ScreenList"));
    list_->setViewMode(QListView::ListMode);
    list_->setIconSize(QSize(THUMB_WIDTH, THUMB_HEIGHT));
    list_->setMinimumSize(THUMB_WIDTH + 200, 3 * (THUMB_HEIGHT + 8));
    layout->addWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item, which is no screen to select.
        if (row >= 0) run_([row](Editor& e) { e.selectScreen(row); });
    });

    auto* buttons = new QVBoxLayout;
    for (const ScreensControl& c : start.controls) {
        auto* button = new QPushButton(c.text, this);
        button->setObjectName(c.text);
        button->setToolTip(c.key.isEmpty() ? c.hint : QStringLiteral("%1 (%2)").arg(c.hint, c.key));
        // The click handler outlives `start`, so it takes the id by value and not the control it
        // came from.
        const ScreensControlId id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { use(id); });
        buttons->addWidget(button);
        controls_[id] = button;
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    mirror(start);
}

// Keys of this window's own rows; the list and the buttons pass them on to here. The
// main window's command keys (Ctrl+Z, the drawing's Undo, among them) have been taken
// on to it just before (side_window_keys.h).
void ScreensWindow::keyPressEvent(QKeyEvent* event) {
    const KeyDown key = mapKey(*event);
    if (const Command* command = keyCommand(CommandWindow::ScreenList, key.Key, key.Shift))
        run_([id = command->id](Editor& e) { runCommand(e, id); });
    else
        QWidget::keyPressEvent(event);
}

void ScreensWindow::use(ScreensControlId id) {
    if (id == ScreensControlId::Rename || id == ScreensControlId::Delay) {
        const ScreensWindowState now = state();
        // `current` points into `now`, a local copy of the description, so it stays good while the
        // modal box runs, even if the window is synced meanwhile. The index has to name an
        // existing screen.
        const ScreenLine& current = now.screens[static_cast<std::size_t>(now.current)];
        bool ok = false;
        QInputDialog ask(this);
        if (id == ScreensControlId::Rename) {
            ask.setLabelText(QStringLiteral("Name of screen %1:").arg(current.number));
            ask.setTextValue(current.name);
            wideEnoughForItsTitle(ask, QStringLiteral("Rename screen"));
            ok = ask.exec() == QDialog::Accepted;
            const QString name = ask.textValue();
            // The name is captured by reference and lives only in this block, so run_ has to call
            // the handler before it returns. The delay below relies on the same.
            if (ok) run_([&](Editor& e) { e.renameScreen(name); });
        } else {
            ask.setInputMode(QInputDialog::DoubleInput);
            ask.setLabelText(QStringLiteral("Delay of screen %1 in seconds:").arg(current.number));
            ask.setDoubleDecimals(2);
            ask.setDoubleStep(DELAY_STEP_SECONDS);
            // The decimals and the range go in before the value, because a spin box rounds and
            // clips a value by the settings it has at that moment.
            ask.setDoubleRange(delaySeconds(MIN_DELAY), delaySeconds(MAX_DELAY));
            ask.setDoubleValue(delaySeconds(current.delay));
            wideEnoughForItsTitle(ask, QStringLiteral("Screen delay"));
            ok = ask.exec() == QDialog::Accepted;
            const std::int32_t delay = delayFiftieths(ask.doubleValue());
            if (ok) run_([&](Editor& e) { e.setScreenDelay(delay); });
        }
        return;
    }
    // The button's state is the one the last mirror() gave it.
    if (controls_.at(id)->isEnabled()) run_([id](Editor& e) { useScreensControl(e, id); });
}

void ScreensWindow::sync() { mirror(state()); }

// Reuses the items by row: with 3 items and 5 screens, rows 0 to 2 are rewritten and two are
// added. Surplus items go from the end, and since takeItem() gives up ownership they are deleted
// here.
void ScreensWindow::mirror(const ScreensWindowState& now) {
    // Removing items and setting the current row would otherwise emit currentRowChanged and send
    // selectScreen back to the editor.
    const QSignalBlocker block(list_);
    const int count = static_cast<int>(now.screens.size());
    while (list_->count() > count) delete list_->takeItem(list_->count() - 1);
    // Stamps of the remaining rows are kept; new rows start with a default one.
    shown_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i >= list_->count()) list_->addItem(new QListWidgetItem);
        QListWidgetItem* item = list_->item(i);
        const ScreenLine& line = now.screens[static_cast<std::size_t>(i)];
        item->setText(line.current ? QStringLiteral("\u25B6 ") + line.text : line.text);
        QFont font = item->font();
        font.setBold(line.current);
        item->setFont(font);
        // No picture means the icon in place still holds. Icon and stamp change together: a stamp
        // stored without its icon would claim a thumbnail that the row does not show.
        if (!line.picture.isNull()) {
            item->setIcon(QPixmap::fromImage(line.picture.scaled(THUMB_WIDTH, THUMB_HEIGHT)));
            shown_[static_cast<std::size_t>(i)] = line.stamp;
        }
        if (line.current) list_->setCurrentRow(i);
    }
    // at() throws for an id without a button, so later descriptions may name only controls that
    // the first one had.
    for (const ScreensControl& c : now.controls) controls_.at(c.id)->setEnabled(c.enabled);
}

}  // namespace mosaikon
