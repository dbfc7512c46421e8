// The project's screens: stepping through them, adding, duplicating, deleting,
// moving, naming and timing them. Each is one edit of the list of screens.
#include "editor.h"

namespace mosaikon {

// Steps do not wrap: on the last of 3 screens, index 2, a step of 1 asks for 3, which selectScreen
// ignores.
void Editor::stepScreen(int by) { selectScreen(edited_.currentScreen() + by); }

void Editor::selectScreen(int index) {
    // Returning here keeps an index outside the list, or the screen already shown, from beginning
    // an edit.
    if (index < 0 || index >= edited_.screenCount() || index == edited_.currentScreen()) return;
    edit(EditKind::Screens).selectScreen(index);
    invalidate();
}

void Editor::addScreen() {
    Screen added;
    // The new screen shares the current glyphs; the rest stays as Screen's defaults set it.
    added.document.SIMBOL = document().SIMBOL;
    if (edit(EditKind::Screens).insertScreens(edited_.currentScreen() + 1, {added})) invalidate();
}

void Editor::duplicateScreen() {
    const int current = edited_.currentScreen();
    // Copied before the edit begins, so inserting into the list cannot disturb what is inserted.
    const Screen copy{document(), edited_.screenName(current), edited_.screenDelay(current)};
    if (edit(EditKind::Screens).insertScreens(current + 1, {copy})) invalidate();
}

void Editor::deleteScreen() {
    // Repaints only when the edit reports that a screen went.
    if (edit(EditKind::Screens).deleteScreen(edited_.currentScreen())) invalidate();
}

void Editor::restoreDeletedScreen() {
    if (edit(EditKind::Screens).restoreDeletedScreen()) invalidate();
}

void Editor::moveScreen(int by) {
    const int current = edited_.currentScreen();
    edit(EditKind::Screens).moveScreen(current, current + by);
}

void Editor::renameScreen(const QString& name) { edit(EditKind::Screens).renameScreen(edited_.currentScreen(), name); }

void Editor::setScreenDelay(std::int32_t delay) {
    edit(EditKind::Screens).setScreenDelay(edited_.currentScreen(), delay);
}

}  // namespace mosaikon
