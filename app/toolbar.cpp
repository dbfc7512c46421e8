/*
 * Builds a fixed row of buttons once from the command table and afterwards only changes how they
 * look. A click leaves as the clicked signal carrying its tool; mirror brings the resulting state
 * back from a WindowState. Both halves share the button array, indexed by Tool value: the
 * constructor fills it and mirror dereferences every slot, so each Tool needs a toolbar row.
 */
#include "toolbar.h"

#include <QFrame>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include "commands/commands.h"

namespace mosaikon {

namespace {

// Visible dividers; those at 877 and 985 are hidden.
constexpr std::array<int, 5> DIVIDERS = {209, 329, 501, 661, 821};

constexpr int BUTTON_SIZE = 48;
constexpr int DROP_DOWN_WIDTH = 64;
constexpr int ICON_SIZE = 40;

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ToolBar1"));
    setMouseTracking(true);

    PopupMenu1 = new QMenu(this);
    MenuFull1 = PopupMenu1->addAction(QStringLiteral("FULL ACTION"));
    MenuOne1 = PopupMenu1->addAction(QStringLiteral("ONE ACTION"));
    PopupMenu2 = new QMenu(this);
    MenuFlasing2 = PopupMenu2->addAction(QStringLiteral("FLASHING"));
    MenuSwitch2 = PopupMenu2->addAction(QStringLiteral("SWITCH"));
    for (QAction* choice : {MenuFull1, MenuOne1, MenuFlasing2, MenuSwitch2}) choice->setCheckable(true);

    for (const Command& command : commands()) {
        const ToolbarPlace& row = command.toolbar;
        if (!row.has()) continue;
        const QString name = QString::fromLatin1(toolName(row.tool));
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(name.toLower())));
        button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
        button->setAutoRaise(true);
        button->setCheckable(row.kind != ToolKind::Button);
        // A drop-down is 64 wide, 16 more than a plain button, which leaves room for the menu
        // arrow.
        button->setGeometry(row.x, 1, row.kind == ToolKind::DropDown ? DROP_DOWN_WIDTH : BUTTON_SIZE, BUTTON_SIZE);
        connect(button, &QToolButton::clicked, this, [this, tool = row.tool] { emit clicked(tool); });
        buttons_[static_cast<int>(row.tool)] = button;
    }
    // Must follow the loop above, since button() returns null until then. With MenuButtonPopup
    // only the arrow opens the menu; the rest of the button still emits clicked.
    for (auto [tool, menu] : {std::pair{Tool::Undo, PopupMenu1}, std::pair{Tool::FlashBTN, PopupMenu2}}) {
        button(tool)->setMenu(menu);
        button(tool)->setPopupMode(QToolButton::MenuButtonPopup);
    }
    for (int x : DIVIDERS) {
        auto* divider = new QFrame(this);
        divider->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        divider->setGeometry(x, 1, 4, BUTTON_SIZE);
    }
}

void ToolBar::mirror(const WindowState& ui) {
    // One flag sets both choices of a menu, so exactly one is checked without an action group.
    MenuFull1->setChecked(ui.undoWholeActions);
    MenuOne1->setChecked(!ui.undoWholeActions);
    MenuFlasing2->setChecked(ui.flashTimerMode);
    MenuSwitch2->setChecked(!ui.flashTimerMode);
    for (int i = 0; i < TOOL_COUNT; ++i) {
        QToolButton* b = buttons_[i];
        const ToolState& state = ui.tools[i];
        b->setEnabled(state.enabled);
        if (b->isCheckable()) {
            // setChecked would emit toggled, as if the user had switched the button.
            const QSignalBlocker block(b);
            b->setChecked(state.down);
        }
        if (b->toolTip() != state.hint) b->setToolTip(state.hint);
    }
}

}  // namespace mosaikon
