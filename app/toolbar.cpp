#include "toolbar.h"

#include <QFrame>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

namespace mosaikon {

namespace {

struct ButtonPlace {
    const char* name;  // component name; its icon is :/icons/<lower case name>.svg
    int x;
    bool dropDown;
    bool toggles;      // has a down state of its own
};

constexpr std::array<ButtonPlace, TOOL_COUNT> BUTTONS = {{
    {"NewBTN", 1, false, false},          {"Open", 53, false, false},
    {"Save", 105, false, false},          {"SaveAS", 157, false, false},
    {"Undo", 213, true, true},            {"Redo", 277, false, true},
    {"GridBTN", 333, false, true},        {"FlashBTN", 385, true, true},
    {"SelectBTN", 449, false, true},      {"CutBTN", 505, false, false},
    {"CopyBTN", 557, false, false},       {"PasteBTN", 609, false, false},
    {"FillScreenBTN", 665, false, false}, {"PipetteBTN", 717, false, true},
    {"BaseBTN", 769, false, false},       {"EditorSymbolBTN", 825, false, false},
    {"HelpBTN", 881, false, false},       {"Quit", 933, false, false},
    {"ToolsBTN", 985, false, false},
}};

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

    for (int i = 0; i < TOOL_COUNT; ++i) {
        const ButtonPlace& place = BUTTONS[i];
        const QString name = QString::fromLatin1(place.name);
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(name.toLower())));
        button->setIconSize(QSize(ICON_SIZE, ICON_SIZE));
        button->setAutoRaise(true);
        button->setCheckable(place.toggles);
        button->setGeometry(place.x, 1, place.dropDown ? DROP_DOWN_WIDTH : BUTTON_SIZE, BUTTON_SIZE);
        const Tool tool = static_cast<Tool>(i);
        connect(button, &QToolButton::clicked, this, [this, tool] { emit clicked(tool); });
        buttons_[i] = button;
    }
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

void ToolBar::mirror(const std::array<ToolState, TOOL_COUNT>& tools) {
    for (int i = 0; i < TOOL_COUNT; ++i) {
        QToolButton* b = buttons_[i];
        const ToolState& state = tools[i];
        b->setEnabled(state.enabled);
        if (b->isCheckable()) {
            const QSignalBlocker block(b);
            b->setChecked(state.down);
        }
        if (b->toolTip() != state.hint) b->setToolTip(state.hint);
    }
}

}  // namespace mosaikon
