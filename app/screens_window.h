// The Screens window: a thumbnail of each screen with its number, name and delay,
// the current one marked, and the buttons that add, duplicate, delete, move, name
// and time screens. It shows describeScreens after every event and forwards clicks
// to the editor; Delete and Insert act on the screens while it has the focus, the
// main window's command keys on the main window.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "describe/screens_description.h"
#include "window_doors.h"

class QAbstractButton;
class QDialog;
class QListWidget;

namespace mosaikon {

// The room a title bar takes besides its title: the icon and the buttons.
constexpr int TITLE_BAR_ROOM = 160;
// Sets a box's title and makes it wide enough for a window manager to show it whole.
void wideEnoughForItsTitle(QDialog& box, const QString& title);

class ScreensWindow : public QWidget {
    Q_OBJECT
public:
    ScreensWindow(RunHandler run, Describe<ScreensWindowState, const std::vector<ScreenStamp>&> describe,
                  QWidget* parent);

    // Shows the editor's screens; a thumbnail is drawn again only when its stamp moved.
    void sync();
    QAbstractButton* control(ScreensControlId id) const { return controls_.at(id); }
    QListWidget* list() const { return list_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void use(ScreensControlId id);
    void mirror(const ScreensWindowState& now);
    // The description, with no picture for the thumbnails shown already.
    ScreensWindowState state() const { return describe_(shown_); }

    RunHandler run_;
    Describe<ScreensWindowState, const std::vector<ScreenStamp>&> describe_;
    QListWidget* list_ = nullptr;
    std::map<ScreensControlId, QAbstractButton*> controls_;
    std::vector<ScreenStamp> shown_;  // the stamp each thumbnail shows, by line
};

}  // namespace mosaikon
