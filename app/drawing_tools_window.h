// The drawing tools' window: the tools as buttons, the filled shapes, the block-pixel
// resolution, the parts a tool applies and the mirror as check boxes, each with its key. It shows
// describeDrawingTools after every event and forwards clicks to the editor.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "describe/drawing_tools_description.h"
#include "window_doors.h"

class QAbstractButton;

namespace mosaikon {

class DrawingToolsWindow : public QWidget {
    Q_OBJECT
public:
    DrawingToolsWindow(RunHandler run, Describe<std::vector<ToolControl>> describe, QWidget* parent);

    // Shows the editor's tools.
    void sync();
    // The control's button or check box, as a user clicks it.
    QAbstractButton* control(ToolControlId id) const { return controls_.at(id); }

private:
    RunHandler run_;
    Describe<std::vector<ToolControl>> describe_;
    std::map<ToolControlId, QAbstractButton*> controls_;
};

}  // namespace mosaikon
