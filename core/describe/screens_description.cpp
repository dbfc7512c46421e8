#include "describe/screens_description.h"

#include "editor/editor.h"

namespace mosaikon {

const QString SCREENS_TITLE = QStringLiteral("Screens");

ScreensWindowState describeScreens(const Editor& e) {
    const EditedDocument& project = e.project();
    const int count = project.screenCount(), current = project.currentScreen();
    ScreensWindowState state{.title = SCREENS_TITLE};
    for (int i = 0; i < count; ++i) {
        const QString& name = project.screenName(i);
        const std::int32_t delay = project.screenDelay(i);
        QString text = QString::number(i + 1);
        if (!name.isEmpty()) text += QStringLiteral("  ") + name;
        text += QStringLiteral("  %1/50 s").arg(delay);
        state.screens.push_back({i + 1, name, delay, i == current, text});
    }
    const bool room = count < MAX_SCREENS;
    state.controls = {
        {ScreensControlId::Add, "Add", "Ctrl+Shift+N", "Add an empty screen after this one", room},
        {ScreensControlId::Duplicate, "Duplicate", "Ctrl+Shift+D", "Add a copy of this screen after it", room},
        {ScreensControlId::Delete, "Delete", "Delete", "Delete this screen (Ctrl+Z here brings it back)", count > 1},
        {ScreensControlId::MoveUp, "Up", "", "Move this screen one place earlier", current > 0},
        {ScreensControlId::MoveDown, "Down", "", "Move this screen one place later", current + 1 < count},
        {ScreensControlId::Rename, "Rename...", "", "Name this screen (up to 64 bytes)", true},
        {ScreensControlId::Delay, "Delay...", "", "How long an animation shows this screen, in 1/50 s", true},
        {ScreensControlId::Undo, "Undo delete", "Ctrl+Z", "Bring back the screen deleted last",
         project.canRestoreDeletedScreen() && room},
    };
    return state;
}

void useScreensControl(Editor& e, ScreensControlId id) {
    switch (id) {
    case ScreensControlId::Add: e.addScreen(); break;
    case ScreensControlId::Duplicate: e.duplicateScreen(); break;
    case ScreensControlId::Delete: e.deleteScreen(); break;
    case ScreensControlId::MoveUp: e.moveScreen(-1); break;
    case ScreensControlId::MoveDown: e.moveScreen(1); break;
    case ScreensControlId::Undo: e.restoreDeletedScreen(); break;
    case ScreensControlId::Rename:
    case ScreensControlId::Delay: break;  // the window asks first
    }
}

}  // namespace mosaikon
