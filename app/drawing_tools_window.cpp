#include "drawing_tools_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace mosaikon {

namespace {
constexpr int MARGIN = 8, ROW_HEIGHT = 24, ROW_SPACING = 4;
}

DrawingToolsWindow::DrawingToolsWindow(RunHandler run, Describe<std::vector<ToolControl>> describe, QWidget* parent)
    // It never takes the focus, so the main window keeps its keys while tools are chosen here.
    : QWidget(parent, Qt::Tool | Qt::WindowDoesNotAcceptFocus), run_(std::move(run)), describe_(std::move(describe)) {
    setObjectName(QStringLiteral("DrawingTools"));
    setWindowTitle(QStringLiteral("Drawing tools"));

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
        button->setText(c.text);
        button->setToolTip(c.hint);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedHeight(ROW_HEIGHT);
        const ToolControlId id = c.id;
        connect(button, &QAbstractButton::clicked, this,
                [this, id] { run_([id](Editor& e) { useToolControl(e, id); }); });
        auto* key = new QLabel(c.key, this);
        key->setEnabled(false);  // greyed: a reminder, not a control
        layout->addWidget(button, row, 0);
        layout->addWidget(key, row, 1);
        controls_[id] = button;
        ++row;
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    sync();
}

void DrawingToolsWindow::sync() {
    for (const ToolControl& c : describe_()) {
        QAbstractButton* button = controls_.at(c.id);
        const QSignalBlocker block(button);
        button->setChecked(c.checked);
    }
}

}  // namespace mosaikon
