// What the Screens window shows: a line for each screen (number, name, delay, the
// current one marked, its thumbnail's stamp and, when that moved, its picture) and
// its buttons with their hints, keys and whether they can be used now, worked out
// from the editor after every event. The window keeps nothing of the screens but
// the stamps of the thumbnails it shows.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace mosaikon {

class Editor;

extern const QString SCREENS_TITLE;  // "Screens"

// A screen's delay, kept in fiftieths of a second, as the user reads it: "0.50 s".
QString delayText(std::int32_t fiftieths);
// The seconds the Delay box offers, in its steps of a fiftieth, and back.
constexpr double DELAY_STEP_SECONDS = 0.02;
double delaySeconds(std::int32_t fiftieths);
std::int32_t delayFiftieths(double seconds);

enum class ScreensControlId { Add, Duplicate, Delete, MoveUp, MoveDown, Rename, Delay, Undo };

struct ScreensControl {
    ScreensControlId id;
    QString text, key, hint;
    bool enabled = true;
};

// A fingerprint of what a screen's thumbnail shows, its cells and glyphs (the
// thumbnail has no border): it moves when, and only when, they change.
using ScreenStamp = std::uint64_t;

struct ScreenLine {
    int number = 1;  // from 1
    QString name;
    std::int32_t delay = 0;
    bool current = false;
    QString text;  // "2  walk  0.50 s"
    ScreenStamp stamp = 0;
    QImage picture{};  // the screen as a picture; null when the window shows this stamp already
};

struct ScreensWindowState {
    QString title{};
    std::vector<ScreenLine> screens{};
    int current = 0;  // the line of the current screen
    std::vector<ScreensControl> controls{};
};

// `shown` holds the stamp of each thumbnail the window shows, by line: a line whose
// stamp differs (or that has none yet) comes with its picture, so that only the
// thumbnails of screens that changed are drawn again.
ScreensWindowState describeScreens(const Editor& e, const std::vector<ScreenStamp>& shown = {});
// A click on a button that needs nothing more; Rename and Delay take what the
// window asked for through renameScreen and setScreenDelay.
void useScreensControl(Editor& e, ScreensControlId id);

}  // namespace mosaikon
