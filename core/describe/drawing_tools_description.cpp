/*
 * Turns the state of the drawing tools into the controls their window shows, and a click on a
 * control into a call on the editor. CONTROLS gives the fixed texts and the order; the state, the
 * key and the effect of a click are worked out from the control's id. The ids fall into ranges for
 * tools, parts and glyph budgets, which the small conversions below turn into the matching
 * enumerations by position, so the order of ToolControlId matters here. The describing functions
 * only read what they are given; changes go through useToolControl().
 */
#include "describe/drawing_tools_description.h"

#include <QFileInfo>

#include "commands/commands.h"
#include "editor/editor.h"

namespace mosaikon {

namespace {

struct ControlText {
    ToolControlId id;
    const char* text;
    CommandId command;  // the control's key is this command's
    // Without the key, which describeDrawingTools() adds in brackets at the end.
    const char* hint;
};

// In the window's order, top to bottom.
constexpr ControlText CONTROLS[] = {
    {ToolControlId::Pen, drawingTool(DrawingTool::Pen).name, CommandId::Pen,
     "Draw on every cell the pointer passes over"},
    {ToolControlId::Line, drawingTool(DrawingTool::Line).name, CommandId::Line,
     "Drag from one end of the line to the other"},
    {ToolControlId::Rectangle, drawingTool(DrawingTool::Rectangle).name, CommandId::Rectangle,
     "Drag from one corner to the opposite one"},
    {ToolControlId::FilledRectangle, drawingTool(DrawingTool::Rectangle).filledName, CommandId::Rectangle,
     "Every cell inside, not the border alone"},
    {ToolControlId::Ellipse, drawingTool(DrawingTool::Ellipse).name, CommandId::Ellipse,
     "Drag the corners of the rectangle the ellipse fits in"},
    {ToolControlId::FilledEllipse, drawingTool(DrawingTool::Ellipse).filledName, CommandId::Ellipse,
     "Every cell inside, not the outline alone"},
    {ToolControlId::RegionFill, drawingTool(DrawingTool::RegionFill).name, CommandId::RegionFill,
     "Fill the cells joined to the one pressed that match it; with Shift every matching cell of the screen"},
    {ToolControlId::Text, drawingTool(DrawingTool::Text).name, CommandId::Text,
     "Big letters: the text typed below in the font chosen, placed by a press at its top left cell"},
    {ToolControlId::BlockPixels, resolutionRow(Resolution::BlockPixels).name, CommandId::BlockPixels,
     "Draw with the block characters, four block pixels a cell; the right button clears them"},
    {ToolControlId::ZxPixels, resolutionRow(Resolution::ZxPixels).name, CommandId::ZxPixels,
     "Draw single pixels, in the ink or with the right button the paper; each cell's character is found in the "
     "set or made from one that no cell shows"},
    {ToolControlId::BudgetUnshown, "Pixels may redefine any character no cell shows", CommandId::GlyphBudget,
     "Block graphics are taken first, then the rarer punctuation, lower-case letters, digits and capitals"},
    {ToolControlId::BudgetBlocksAndPunctuation, "Pixels may redefine block graphics and punctuation only",
     CommandId::GlyphBudget, "Letters and digits keep their shapes"},
    {ToolControlId::BudgetNone, "Pixels may redefine no character", CommandId::GlyphBudget,
     "Pixels are drawn only where a character of the set already shows the cell"},
    {ToolControlId::Character, "Character", CommandId::Parts, "Tools write the pen's character"},
    {ToolControlId::Ink, "Ink", CommandId::Parts, "Tools write the pen's ink"},
    {ToolControlId::Paper, "Paper", CommandId::Parts, "Tools write the pen's paper"},
    {ToolControlId::Bright, "BRIGHT", CommandId::Parts, "Tools write the pen's BRIGHT"},
    {ToolControlId::Flash, "FLASH", CommandId::Parts, "Tools write the pen's FLASH"},
    {ToolControlId::Mirror, "Mirror", CommandId::Mirror,
     "Every tool also draws its mirror about the middle of the screen, or of the block selected when it is "
     "pressed; again: top\u2013bottom, both ways, off"},
};

// Holds for the ids from Pen to Text, so a new tool's id has to stand before FilledRectangle.
constexpr bool isToolId(ToolControlId id) { return id <= ToolControlId::Text; }
// Has no upper bound: an id added after BudgetNone would count as a budget too.
constexpr bool isBudgetId(ToolControlId id) { return id >= ToolControlId::BudgetUnshown; }
// Counts from the first budget: BudgetNone is two after BudgetUnshown and gives the GlyphBudget of
// value 2. Only for ids that pass isBudgetId().
GlyphBudget budgetOf(ToolControlId id) {
    return static_cast<GlyphBudget>(static_cast<int>(id) - static_cast<int>(ToolControlId::BudgetUnshown));
}
// The value is taken over unchanged, so the tools must come first in ToolControlId and in the
// order of DrawingTool.
DrawingTool toolOf(ToolControlId id) { return static_cast<DrawingTool>(id); }
// Counts from Character, so Paper gives 2. Meaningful only from Character to Flash; an earlier id
// such as ZxPixels would give a negative value, so callers sort out the other ids first.
CellPart partOf(ToolControlId id) {
    return static_cast<CellPart>(static_cast<int>(id) - static_cast<int>(ToolControlId::Character));
}

// The ids with a state of their own are answered in the switch. A filled shape's box shows its
// flag whether or not that shape is the active tool, and the mirror counts as checked in every
// mode but Off.
bool isChecked(const DrawingTools& tools, ToolControlId id) {
    switch (id) {
        case ToolControlId::FilledRectangle: return tools.filledRectangle;
        case ToolControlId::FilledEllipse: return tools.filledEllipse;
        case ToolControlId::BlockPixels: return tools.resolution == Resolution::BlockPixels;
        case ToolControlId::ZxPixels: return tools.resolution == Resolution::ZxPixels;
        case ToolControlId::Mirror: return tools.mirror.mode != MirrorMode::Off;
        default: break;
    }
    // Only budgets, tools and parts are left by now, so whatever is neither of the first two can
    // go to partOf().
    if (isBudgetId(id)) return tools.budget == budgetOf(id);
    return isToolId(id) ? tools.active == toolOf(id) : partOn(tools.parts, partOf(id));
}

// The control's key: a filled shape's is its tool's pressed again, a part's its place in Alt+1...5.
QString keyOf(ToolControlId id, CommandId command) {
    switch (id) {
        case ToolControlId::FilledRectangle:
        case ToolControlId::FilledEllipse: return keyWords(command) + QStringLiteral(" again");
        default: break;
    }
    // Budgets and parts each share one command whose key is a run, so the position in the
    // enumeration picks the key: Ink is part 1 and gets the second key of its run.
    if (isBudgetId(id)) return keyWords(command, static_cast<int>(budgetOf(id)));
    return command == CommandId::Parts ? keyWords(command, static_cast<int>(partOf(id))) : keyWords(command);
}

// The mirror's mode, and whether it is about a block rather than the screen.
QString mirrorState(const ToolMirror& mirror) {
    QString state = QString::fromUtf8(mirrorModeName(mirror.mode));
    const CellArea& f = mirror.frame;
    // The frame is the whole screen only if it starts at 0, 0 and spans COLUMNS by ROWS; a block
    // of full width but fewer rows still counts as a block.
    const bool wholeScreen = f.x == 0 && f.y == 0 && f.width == COLUMNS && f.height == ROWS;
    // With the mirror off the frame has no effect on the text, even if it still holds a block.
    if (mirror.mode != MirrorMode::Off && !wholeScreen) state += QStringLiteral(", in the block");
    return state;
}

}  // namespace

// Makes the whole list anew at each call, in the order of CONTROLS. The key appears twice, by
// itself and at the end of the hint; the state text is filled for the mirror alone.
std::vector<ToolControl> describeDrawingTools(const DrawingTools& tools) {
    std::vector<ToolControl> controls;
    for (const ControlText& c : CONTROLS) {
        const QString key = keyOf(c.id, c.command);
        controls.push_back({c.id, isToolId(c.id), isBudgetId(c.id), QString::fromUtf8(c.text), key,
                            QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.hint), key), isChecked(tools, c.id),
                            c.id == ToolControlId::Mirror ? mirrorState(tools.mirror) : QString()});
    }
    return controls;
}

// Names and hints are added in pairs, so one index serves both lists and tool.fonts. Fonts of the
// same file name in different folders look alike in the list and differ in their hints.
TextToolView describeTextTool(const TextTool& tool) {
    TextToolView view;
    for (const QString& font : tool.fonts) {
        view.fonts << QFileInfo(font).fileName();
        view.hints << font;
    }
    // indexOf() gives -1 when the font file is not in the list, which is the view's value for none
    // chosen. The comparison is with the full entry, not the file name shown.
    view.chosen = static_cast<int>(tool.fonts.indexOf(tool.fontFile));
    view.text = tool.text;
    return view;
}

// Sorts the ids the same way as isChecked(), so that a click acts on the state the control shows;
// a new kind of control needs a case in both.
void useToolControl(Editor& e, ToolControlId id) {
    const DrawingTools& tools = e.drawingTools();
    switch (id) {
        // The flag is read and its opposite passed on, so a second click undoes the first.
        case ToolControlId::FilledRectangle: e.setFilled(DrawingTool::Rectangle, !tools.filledRectangle); return;
        case ToolControlId::FilledEllipse: e.setFilled(DrawingTool::Ellipse, !tools.filledEllipse); return;
        case ToolControlId::BlockPixels: e.BlockPixelsClick(); return;
        case ToolControlId::ZxPixels: e.ZxPixelsClick(); return;
        case ToolControlId::Mirror: e.mirrorKey(); return;
        default: break;
    }
    // Has to come before the last test, whose else branch takes every id that is not a tool for a
    // part. A click on the budget already chosen sets it again rather than clearing it.
    if (isBudgetId(id)) {
        e.setGlyphBudget(budgetOf(id));
        return;
    }
    if (isToolId(id)) e.chooseDrawingTool(toolOf(id));
    else e.togglePart(partOf(id));
}

}  // namespace mosaikon
