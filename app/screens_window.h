// The Screens window: a thumbnail of each screen with its number, name and delay,
// the current one marked, and the buttons that add, duplicate, delete, move, name
// and time screens. It shows describeScreens after every event and forwards clicks
// to the editor; Delete and Ctrl+Z act on the screens while it has the focus.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "model/document.h"
#include "describe/screens_description.h"

class QAbstractButton;
class QListWidget;

namespace mosaikon {

class Editor;

class ScreensWindow : public QWidget {
    Q_OBJECT
public:
    // `run` runs a handler of the editor and brings both windows up to date.
    ScreensWindow(Editor& editor, std::function<void(const std::function<void()>&)> run, QWidget* parent);

    // Shows the editor's screens; a thumbnail is drawn again only when its screen changed.
    void sync();
    QAbstractButton* control(ScreensControlId id) const { return controls_.at(id); }
    QListWidget* list() const { return list_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void use(ScreensControlId id);

    Editor& editor_;
    std::function<void(const std::function<void()>&)> run_;
    QListWidget* list_ = nullptr;
    std::map<ScreensControlId, QAbstractButton*> controls_;
    std::vector<Document> drawn_;  // what each thumbnail shows
};

}  // namespace mosaikon
