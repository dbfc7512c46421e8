/*
 * Keeps no reference settings of its own: sync() asks describe_ for the state and copies it into
 * the controls, and each control's signal goes out through run_ as a call on the editor. Arrow
 * keys reach arrowKey() by two ways, the event filter on the child widgets and the window's own
 * keyPressEvent, and leave as one-pixel nudges. The number ranges come from the first description,
 * read in the constructor, and are not set again by sync().
 */
#include "reference_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "editor/editor.h"

namespace mosaikon {

namespace {

QSpinBox* spinBox(QWidget* parent, const QString& name, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);  // a typed number counts once it is whole
    return box;
}

}  // namespace

// The controls get their ranges before any signal is connected, so a value that setRange() moves
// is not sent to the editor as an edit. sync() comes last because it writes to all the controls.
ReferenceWindow::ReferenceWindow(RunHandler run, Describe<ReferenceWindowState> describe, QWidget* parent)
    : QWidget(parent, Qt::Tool), run_(std::move(run)), describe_(std::move(describe)) {
    setObjectName(QStringLiteral("Reference"));
    const ReferenceWindowState start = describe_();
    setWindowTitle(start.title);

    load = new QPushButton(QStringLiteral("Load\u2026"), this);
    load->setObjectName(QStringLiteral("Load"));
    fileName = new QLabel(this);
    fileName->setObjectName(QStringLiteral("FileName"));
    opacity = spinBox(this, QStringLiteral("Opacity"), QStringLiteral(" %"));
    opacity->setRange(start.minOpacity, start.maxOpacity);
    opacity->setSingleStep(5);
    offsetX = spinBox(this, QStringLiteral("OffsetX"), QStringLiteral(" px"));
    offsetY = spinBox(this, QStringLiteral("OffsetY"), QStringLiteral(" px"));
    // A spin box starts with a range of 0 to 99, so without this a picture could not be shown as
    // shifted left or up.
    for (QSpinBox* box : {offsetX, offsetY}) box->setRange(-start.maxOffset, start.maxOffset);
    fit = new QCheckBox(QStringLiteral("Fit"), this);
    fit->setObjectName(QStringLiteral("Fit"));
    scale = spinBox(this, QStringLiteral("Scale"), QStringLiteral(" %"));
    scale->setRange(start.minScale, start.maxScale);
    scale->setSingleStep(25);

    auto* form = new QFormLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(fileName, 1);
    file->addWidget(load);
    form->addRow(QStringLiteral("Picture:"), file);
    form->addRow(QStringLiteral("Opacity:"), opacity);
    auto* offset = new QHBoxLayout;
    offset->addWidget(offsetX);
    offset->addWidget(offsetY);
    form->addRow(QStringLiteral("Offset:"), offset);
    auto* size = new QHBoxLayout;
    size->addWidget(fit);
    size->addWidget(scale);
    form->addRow(QStringLiteral("Scale:"), size);
    form->addRow(new QLabel(QStringLiteral("Arrow keys move the picture one pixel."), this));
    // The window keeps to the size its layout asks for: the user cannot resize it, and it grows or
    // shrinks with the file name.
    form->setSizeConstraint(QLayout::SetFixedSize);

    connect(load, &QPushButton::clicked, this, [this] { run_([](Editor& e) { e.loadReference(); }); });
    connect(opacity, &QSpinBox::valueChanged, this,
            [this](int value) { run_([value](Editor& e) { e.setReferenceOpacity(value); }); });
    for (QSpinBox* box : {offsetX, offsetY})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // The editor takes both offsets at once, so a change in either box sends the pair.
            // With 4 in X, typing 7 in Y sends (4, 7).
            run_([x = offsetX->value(), y = offsetY->value()](Editor& e) { e.setReferenceOffset(x, y); });
        });
    // clicked, unlike toggled, comes only from the user. Ticking sends REFERENCE_FIT in place of a
    // percentage; unticking goes back to the number still in the scale box, so 150 there sends
    // 150.
    connect(fit, &QCheckBox::clicked, this, [this](bool on) {
        run_([chosen = on ? REFERENCE_FIT : scale->value()](Editor& e) { e.setReferenceScale(chosen); });
    });
    connect(scale, &QSpinBox::valueChanged, this,
            [this](int value) { run_([value](Editor& e) { e.setReferenceScale(value); }); });
    // The arrow keys move the picture wherever the focus is in this window.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    sync();
}

void ReferenceWindow::sync() {
    const ReferenceWindowState w = describe_();
    fileName->setText(w.fileName);
    for (QWidget* control : std::initializer_list<QWidget*>{opacity, offsetX, offsetY, fit, scale})
        control->setEnabled(w.enabled);
    // Held to the end of the function. Without them setValue() would send the shown values back as
    // edits, and half done: going from (0, 0) to (5, 3), the X box would first send (5, 0).
    const QSignalBlocker b1(opacity), b2(offsetX), b3(offsetY), b4(fit), b5(scale);
    opacity->setValue(w.opacity);
    offsetX->setValue(w.offsetX);
    offsetY->setValue(w.offsetY);
    fit->setChecked(w.fit);
    scale->setValue(w.scale);
}

// Returns true only when the key was used, so that the callers hand every other key on. Modifiers
// are not looked at.
bool ReferenceWindow::arrowKey(QKeyEvent* event) {
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        default: return false;
    }
    if (!describe_().enabled) return false;  // the picture moves only while one is loaded
    run_([dx, dy](Editor& e) { e.nudgeReference(dx, dy); });
    return true;
}

// Returning true keeps the key from the child, so Up in a spin box moves the picture instead of
// stepping the number. When arrowKey() declines, the child handles the key as usual.
bool ReferenceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && arrowKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

// Reached when the window itself has the focus or a child left the key unused.
void ReferenceWindow::keyPressEvent(QKeyEvent* event) {
    if (!arrowKey(event)) QWidget::keyPressEvent(event);
}

}  // namespace mosaikon
