// The drawing tools' window: the tools as buttons, the filled shapes, the block-pixel
// resolution and the parts a tool applies as check boxes, each with its key. It shows
// describeDrawingTools after every event and forwards clicks to the editor.
#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "describe/drawing_tools_description.h"

class QAbstractButton;

namespace mosaikon {

class Editor;

class DrawingToolsWindow : public QWidget {
    Q_OBJECT
public:
    // `refresh` brings the main window (and this one) up to date after a click.
    DrawingToolsWindow(Editor& editor, std::function<void()> refresh, QWidget* parent);

    // Shows the editor's tools.
    void sync();
    // The control's button or check box, as a user clicks it.
    QAbstractButton* control(ToolControlId id) const { return controls_.at(id); }

private:
    Editor& editor_;
    std::function<void()> refresh_;
    std::map<ToolControlId, QAbstractButton*> controls_;
};

}  // namespace mosaikon
