#include "drawing_tools_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "editor/editor.h"

namespace mosaikon {

namespace {
constexpr int MARGIN = 8, ROW_HEIGHT = 24, ROW_SPACING = 4;

// "Mirror: left–right" for a control with a state of its own, else its text.
QString shownText(const ToolControl& c) { return c.state.isEmpty() ? c.text : c.text + QStringLiteral(": ") + c.state; }
}  // namespace

DrawingToolsWindow::DrawingToolsWindow(RunHandler run, Describe<std::vector<ToolControl>> describe,
                                       Describe<TextToolView> describeText, QWidget* parent)
    : QWidget(parent, Qt::Tool), run_(std::move(run)), describe_(std::move(describe)),
      describeText_(std::move(describeText)) {
    setObjectName(QStringLiteral("DrawingTools"));
    setWindowTitle(QStringLiteral("Drawing tools"));
    run_([](Editor& e) { e.listTextFonts(); });

    // Rows of one height, so each control has a known place.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->setVerticalSpacing(ROW_SPACING);
    int row = 0;
    for (const ToolControl& c : describe_()) {
        QAbstractButton* button = nullptr;
        if (c.isTool) {
            auto* toolButton = new QToolButton(this);
            toolButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
            toolButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button = toolButton;
        } else if (c.isChoice) {
            auto* choice = new QRadioButton(this);
            choice->setAutoExclusive(false);  // the description says which one is checked
            button = choice;
        } else {
            button = new QCheckBox(this);
        }
        button->setObjectName(c.text);
        button->setText(shownText(c));
        button->setToolTip(c.hint);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(ROW_HEIGHT);
        const ToolControlId id = c.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            run_([id](Editor& e) { useToolControl(e, id); });
            // A tool chosen here leaves the keys with the main window, where they type into
            // the cells, unless it is the text tool, whose text is typed in this window.
            if (!lineFocused_ && parentWidget()) parentWidget()->activateWindow();
        });
        auto* key = new QLabel(c.key, this);
        key->setEnabled(false);  // greyed: a reminder, not a control
        // A check box or a choice keeps its own width, so that a click anywhere on it is one
        // on its text or its box: stretched to the widest row, its right part would take none.
        layout->addWidget(button, row, 0, c.isTool ? Qt::Alignment() : Qt::AlignLeft);
        layout->addWidget(key, row, 1);
        controls_[id] = button;
        ++row;
        if (id == ToolControlId::Text) addTextRows(layout, row);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sync();
}

void DrawingToolsWindow::addTextRows(QGridLayout* layout, int& row) {
    font_ = new QComboBox(this);
    font_->setObjectName(QStringLiteral("TextFont"));
    font_->setToolTip(QStringLiteral("The font of the text tool's big letters"));
    font_->setFocusPolicy(Qt::NoFocus);
    font_->setFixedHeight(ROW_HEIGHT);
    connect(font_, &QComboBox::activated, this, [this](int index) {
        const QString name = font_->itemData(index).toString();
        run_([name](Editor& e) { e.chooseTextFont(name); });
    });
    auto* open = new QToolButton(this);
    open->setObjectName(QStringLiteral("OpenTextFont"));
    open->setText(QStringLiteral("Open..."));
    open->setToolTip(QStringLiteral("Open a font file (.flf or .tlf) for the text tool"));
    open->setFocusPolicy(Qt::NoFocus);
    open->setFixedHeight(ROW_HEIGHT);
    connect(open, &QToolButton::clicked, this, [this] { run_([](Editor& e) { e.openTextFont(); }); });
    layout->addWidget(font_, row, 0);
    layout->addWidget(open, row, 1);
    ++row;

    line_ = new QLineEdit(this);
    line_->setObjectName(QStringLiteral("TextLine"));
    line_->setPlaceholderText(QStringLiteral("Text to place"));
    line_->setToolTip(QStringLiteral("The text tool's text, shown on the monitor at the pointer until a press places it"));
    line_->setFixedHeight(ROW_HEIGHT);
    // Only a click or the text tool gives it the keys: a window brought forward with another
    // tool passes the main window's keys on, Ctrl+Z among them, which the line would keep.
    line_->setFocusPolicy(Qt::ClickFocus);
    connect(line_, &QLineEdit::textEdited, this,
            [this](const QString& text) { run_([text](Editor& e) { e.setToolText(text); }); });
    layout->addWidget(line_, row, 0, 1, 2);
    ++row;
}

void DrawingToolsWindow::sync() {
    bool textActive = false;
    for (const ToolControl& c : describe_()) {
        QAbstractButton* button = controls_.at(c.id);
        const QSignalBlocker block(button);
        button->setChecked(c.checked);
        button->setText(shownText(c));
        if (c.id == ToolControlId::Text) textActive = c.checked;
    }
    syncText();
    // The text tool just chosen: its line takes the keys, so that the text is typed here and
    // never into the cells. Only a shown window can take them.
    if (!textActive) {
        lineFocused_ = false;
        if (line_->hasFocus()) line_->clearFocus();
    } else if (!lineFocused_ && isVisible()) {
        lineFocused_ = true;
        raise();
        activateWindow();
        line_->setFocus(Qt::OtherFocusReason);
    }
}

void DrawingToolsWindow::changeEvent(QEvent* event) {
    // The window may become active only after the line was given the keys, and a window
    // manager may hand the focus to another of its widgets then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && lineFocused_ && !line_->hasFocus())
        line_->setFocus(Qt::ActiveWindowFocusReason);
    QWidget::changeEvent(event);
}

void DrawingToolsWindow::syncText() {
    const TextToolView view = describeText_();
    const QSignalBlocker blockFont(font_);
    bool same = font_->count() == view.fonts.size();
    for (int i = 0; same && i < font_->count(); ++i) same = font_->itemData(i).toString() == view.hints[i];
    if (!same) {
        font_->clear();
        for (qsizetype i = 0; i < view.fonts.size(); ++i) {
            font_->addItem(view.fonts[i], view.hints[i]);
            font_->setItemData(static_cast<int>(i), view.hints[i], Qt::ToolTipRole);
        }
    }
    font_->setCurrentIndex(view.chosen);
    // Set only when it differs, so that typing keeps its place in the line.
    if (line_->text() != view.text) {
        const QSignalBlocker blockLine(line_);
        line_->setText(view.text);
    }
}

}  // namespace mosaikon
