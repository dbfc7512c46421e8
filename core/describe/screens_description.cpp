/*
 * Turns the editor's project into one plain value for the window, and passes button clicks back to
 * the editor. Each call to describeScreens builds the whole state afresh: one line per screen in
 * project order, then the buttons with their enabled state. A line carries a picture only when its
 * stamp differs from the one passed in for that position. Nothing is kept here between calls, so
 * the caller has to hand back the stamps of what it shows.
 */
#include "describe/screens_description.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "commands/commands.h"
#include "editor/editor.h"
#include "picture/screen_picture.h"

namespace mosaikon {

const QString SCREENS_TITLE = QStringLiteral("Screens");

double delaySeconds(std::int32_t fiftieths) { return fiftieths / 50.0; }

std::int32_t delayFiftieths(double seconds) {
    // Rounds to the nearest fiftieth first: 0.333 s is 16.65 fiftieths and becomes 17, read back
    // as 0.34 s. Clamping while the value is still a double keeps an oversized entry from
    // overflowing the cast below.
    const double fiftieths = std::clamp(std::round(seconds * 50), double{MIN_DELAY}, double{MAX_DELAY});
    return static_cast<std::int32_t>(fiftieths);
}

QString delayText(std::int32_t fiftieths) {
    return QStringLiteral("%1 s").arg(delaySeconds(fiftieths), 0, 'f', 2);
}

namespace {

// Of exactly what pictureImage reads.
ScreenStamp thumbnailStamp(const Document& doc) {
    // Each hash seeds the next, so cells, attributes and glyphs all feed the final value. Anything
    // more that pictureImage comes to read must be added here, or thumbnails go stale.
    std::size_t stamp = qHashBits(doc.SIMBOL_NEW.data(), doc.SIMBOL_NEW.size());
    stamp = qHashBits(doc.ATRIBUT_NEW.data(), doc.ATRIBUT_NEW.size(), stamp);
    return qHashBits(doc.SIMBOL.data(), doc.SIMBOL.size(), stamp);
}

}  // namespace

ScreensWindowState describeScreens(const Editor& e, const std::vector<ScreenStamp>& shown) {
    const EditedDocument& project = e.project();
    const int count = project.screenCount(), current = project.currentScreen();
    ScreensWindowState state{.title = SCREENS_TITLE, .current = current};
    for (int i = 0; i < count; ++i) {
        const QString& name = project.screenName(i);
        const std::int32_t delay = project.screenDelay(i);
        QString text = QString::number(i + 1);
        if (!name.isEmpty()) text += QStringLiteral("  ") + name;
        text += QStringLiteral("  ") + delayText(delay);
        const Document& doc = project.screenDocument(i);
        const ScreenStamp stamp = thumbnailStamp(doc);
        const auto line = static_cast<std::size_t>(i);
        // Stamps are matched by position, not by screen: after an insertion the lines below it
        // compare with a neighbour's old stamp. With two stamps and three screens, the third line
        // has none and gets its picture.
        const bool drawn = line < shown.size() && shown[line] == stamp;
        state.screens.push_back({i + 1, name, delay, i == current, text, stamp, drawn ? QImage() : pictureImage(doc)});
    }
    // Restoring a deleted screen adds one too, so a full project disables Undo along with Add and
    // Duplicate.
    const bool room = count < MAX_SCREENS;
    state.controls = {
        {ScreensControlId::Add, "Add", keyWords(CommandId::AddScreen), "Add an empty screen after this one", room},
        {ScreensControlId::Duplicate, "Duplicate", keyWords(CommandId::DuplicateScreen), "Add a copy of this screen after it", room},
        {ScreensControlId::Delete, "Delete", keyWords(CommandId::ScreenDelete),
         QStringLiteral("Delete this screen (%1 here brings it back)").arg(keyWords(CommandId::ScreenRestore)), count > 1},
        {ScreensControlId::MoveUp, "Up", "", "Move this screen one place earlier", current > 0},
        {ScreensControlId::MoveDown, "Down", "", "Move this screen one place later", current + 1 < count},
        {ScreensControlId::Rename, "Rename...", "", "Name this screen (up to 64 bytes)", true},
        {ScreensControlId::Delay, "Delay...", "", "How long an animation shows this screen, in seconds", true},
        {ScreensControlId::Undo, "Undo delete", keyWords(CommandId::ScreenRestore), "Bring back the screen deleted last",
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
