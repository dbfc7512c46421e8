#include "side_window_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include "editor/editor.h"
#include "key_map.h"

namespace mosaikon {

SideWindowKeys::SideWindowKeys(QWidget& window, std::optional<CommandWindow> own, RunHandler run)
    : QObject(&window), own_(own), run_(std::move(run)) {
    window.installEventFilter(this);
}

// The window itself sees a key press only when the control that had the focus left it
// unused, or when no control has the focus.
bool SideWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    KeyDown down = mapKey(*press);
    if (!forwardedKey(own_, down.Key, down.Shift)) return false;
    run_([&](Editor& e) { e.FormKeyDown(down.Key, down.Shift, down.capsLock); });
    press->accept();
    return true;
}

}  // namespace mosaikon
