// The project's screens: stepping through them, adding, duplicating, deleting,
// moving, naming and timing them. Each is one edit of the list of screens.
#include "editor/editor.h"

namespace mosaikon {

// Gives no range check of its own: stepping past the first or last screen yields an index that
// selectScreen drops, so stepping never wraps round.
void Editor::stepScreen(int by) { selectScreen(edited_.currentScreen() + by); }

void Editor::selectScreen(int index) {
    // Tested before edit() is called, so an index outside the list or the screen already current
    // opens no edit.
    if (index < 0 || index >= edited_.screenCount() || index == edited_.currentScreen()) return;
    edit(EditKind::ScreenList).selectScreen(index);
    invalidate();
}

void Editor::addScreen() {
    Screen added;
    // Only SIMBOL is carried over from the current document; the rest is as a default Screen has
    // it.
    added.document.SIMBOL = document().SIMBOL;
    if (edit(EditKind::ScreenList).insertScreens(edited_.currentScreen() + 1, {added})) invalidate();
}

void Editor::duplicateScreen() {
    const int current = edited_.currentScreen();
    // Put together before the edit opens, so the insert takes a finished copy of picture, name and
    // delay.
    const Screen copy{document(), edited_.screenName(current), edited_.screenDelay(current)};
    if (edit(EditKind::ScreenList).insertScreens(current + 1, {copy})) invalidate();
}

void Editor::deleteScreen() {
    const int deleted = edited_.currentScreen();
    // When the list refuses the deletion, nothing is repainted and no message claims it happened.
    if (!edit(EditKind::ScreenList).deleteScreen(deleted)) return;
    invalidate();
    host_.showStatus(QStringLiteral("Deleted screen %1; %2 in the Screens window brings it back")
                         .arg(deleted + 1)
                         .arg(keyWords(CommandId::ScreenRestore)));
}

void Editor::restoreDeletedScreen() {
    if (edit(EditKind::ScreenList).restoreDeletedScreen()) invalidate();
}

void Editor::moveScreen(int by) {
    const int current = edited_.currentScreen();
    edit(EditKind::ScreenList).moveScreen(current, current + by);
}

void Editor::renameScreen(const QString& name) { edit(EditKind::ScreenList).renameScreen(edited_.currentScreen(), name); }

void Editor::setScreenDelay(std::int32_t delay) {
    edit(EditKind::ScreenList).setScreenDelay(edited_.currentScreen(), delay);
}

void Editor::showOnion() {
    const int current = edited_.currentScreen();
    // The onion skin is the screen before the current one, so the first screen has none, and
    // playing hides it without changing the switch.
    const bool shown = show_.onionSkin && !show_.playing && current > 0;
    gl_.drawOnion(shown ? &edited_.screenDocument(current - 1) : nullptr);
    invalidate();
}

void Editor::toggleOnionSkin() {
    show_.onionSkin = !show_.onionSkin;
    showOnion();
}

void Editor::togglePlay() {
    if (show_.playing) {
        stopPlay();
        return;
    }
    show_.playing = true;
    // Playing walks show_.screen and leaves the current screen alone, which is how stopPlay can
    // return to it.
    show_.screen = edited_.currentScreen();
    show_.shownFor = 0;
    show_.ticks = 0;
    show_.flashTurned = false;
    gl_.drawOnion(nullptr);
    monitorView_.drawScreen(edited_.screenDocument(show_.screen), false);
    invalidate();
}

void Editor::playTick() {
    if (!show_.playing) return;
    constexpr std::int64_t FLASH_PERIOD = 16;  // fiftieths, as a Spectrum turns its FLASH phase
    ++show_.ticks;
    // Ticks 1 to 15 give false, 16 to 31 true, 32 to 47 false again.
    const bool turned = show_.ticks / FLASH_PERIOD % 2 == 1;
    bool changed = turned != show_.flashTurned;
    // With a delay of 50 the 50th tick moves on; a delay of 1 or less moves on at each tick. The
    // modulo leads from the last screen back to the first.
    if (++show_.shownFor >= edited_.screenDelay(show_.screen)) {
        show_.screen = (show_.screen + 1) % edited_.screenCount();
        show_.shownFor = 0;
        changed = true;
    }
    show_.flashTurned = turned;
    if (!changed) return;
    monitorView_.drawScreen(edited_.screenDocument(show_.screen), turned);
    invalidate();
}

void Editor::stopPlay() {
    if (!show_.playing) return;
    show_.playing = false;
    monitorView_.drawScreen(document(), false);
    flash_.FLASHON = false;  // the blink starts again from the cells as stored
    // Must follow the clearing of show_.playing, which showOnion reads.
    showOnion();
}

}  // namespace mosaikon
