// The drawing tools' window: the tools as buttons, the filled shapes, the block-pixel
// resolution, the parts a tool applies and the mirror as check boxes, each with its key, and
// under the text tool its font and the line its text is typed in. It shows describeDrawingTools
// and describeTextTool after every event and forwards clicks and typing to the editor.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "describe/drawing_tools_description.h"
#include "window_doors.h"

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLineEdit;

namespace mosaikon {

class DrawingToolsWindow : public QWidget {
    Q_OBJECT
public:
    DrawingToolsWindow(RunHandler run, Describe<std::vector<ToolControl>> describe, Describe<TextToolView> describeText,
                       QWidget* parent);

    // Shows the editor's tools.
    void sync();
    // The control's button or check box, as a user clicks it.
    QAbstractButton* control(ToolControlId id) const { return controls_.at(id); }
    QComboBox* textFont() const { return font_; }
    QLineEdit* textLine() const { return line_; }

protected:
    // Brought forward while the text tool is active, the window gives its line the keys.
    void changeEvent(QEvent* event) override;

private:
    // The text tool's rows, under its button: the font with a button to open one, and the line.
    void addTextRows(QGridLayout* layout, int& row);
    void syncText();

    RunHandler run_;
    Describe<std::vector<ToolControl>> describe_;
    Describe<TextToolView> describeText_;
    std::map<ToolControlId, QAbstractButton*> controls_;
    QComboBox* font_ = nullptr;
    QLineEdit* line_ = nullptr;
    bool lineFocused_ = false;  // the line was given the keys since the text tool became active
};

}  // namespace mosaikon
