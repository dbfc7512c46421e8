// The main window's command keys in its side windows. A key that a side window's
// controls leave unused reaches the side window itself; when it is a command key of
// the main window's (forwardedKey tells which), it goes on to the main window's key
// handling, so that tools, file commands and Undo answer wherever the focus is, while
// the side window keeps its own keys and its fields their typing.
#pragma once

#include <QObject>
#include <optional>

#include "commands/commands.h"
#include "window_doors.h"

class QWidget;

namespace mosaikon {

class SideWindowKeys : public QObject {
public:
    // Watches `window` (a side window, the filter's parent); `own`: its rows in the table.
    SideWindowKeys(QWidget& window, std::optional<CommandWindow> own, RunHandler run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<CommandWindow> own_;
    RunHandler run_;
};

// The window, made to pass the main window's command keys on.
template <typename Window>
Window* passingCommandKeys(Window* window, std::optional<CommandWindow> own, RunHandler run) {
    new SideWindowKeys(*window, own, std::move(run));
    return window;
}

}  // namespace mosaikon
