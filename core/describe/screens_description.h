// What the Screens window shows: a line for each screen (number, name, delay, the
// current one marked) and its buttons with their hints, keys and whether they can
// be used now, worked out from the editor after every event.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace mosaikon {

class Editor;

extern const QString SCREENS_TITLE;  // "Screens"

enum class ScreensControlId { Add, Duplicate, Delete, MoveUp, MoveDown, Rename, Delay, Undo };

struct ScreensControl {
    ScreensControlId id;
    QString text, key, hint;
    bool enabled = true;
};

struct ScreenLine {
    int number = 1;  // from 1
    QString name;
    std::int32_t delay = 0;
    bool current = false;
    QString text;  // "2  walk  25/50 s"
};

struct ScreensWindowState {
    QString title{};
    std::vector<ScreenLine> screens{};
    std::vector<ScreensControl> controls{};
};

ScreensWindowState describeScreens(const Editor& e);
// A click on a button that needs nothing more; Rename and Delay take what the
// window asked for through renameScreen and setScreenDelay.
void useScreensControl(Editor& e, ScreensControlId id);

}  // namespace mosaikon
