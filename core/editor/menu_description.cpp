#include "editor/menu_description.h"

#include "commands/menus.h"
#include "editor/command_handlers.h"
#include "editor/editor.h"

namespace mosaikon {

namespace {

// Whether the item's command is on, for the commands that are on or off (or, as the
// drawing tools and the pen's colours, one of a set); empty for the others.
std::optional<bool> onState(const Editor& e, CommandId id, int n) {
    const DrawingTools& tools = e.drawingTools();
    const std::int32_t attribute = e.pen().ATRIBUT;
    const auto activeTool = [&](DrawingTool tool) { return tools.active == tool; };
    switch (id) {
        using enum CommandId;
        case SelectMode: return e.modes().SELECTBTNON;
        case Pipette: return e.modes().PIPETTEBTNON;
        case Grid: return e.modes().GRIDON;
        case Blink: return e.flash().FLASHBTNON;
        case Bright: return (attribute & BRIGHT_BIT) != 0;
        case FlashPen: return (attribute & FLASH_BIT) != 0;
        // The palette's rows: ink row n is colour n, paper row n colour 7 - n.
        case Ink: return inkOf(attribute) == n;
        case Paper: return paperOf(attribute) == 7 - n;
        case Pen: return activeTool(DrawingTool::Pen);
        case Line: return activeTool(DrawingTool::Line);
        case Rectangle: return activeTool(DrawingTool::Rectangle);
        case Ellipse: return activeTool(DrawingTool::Ellipse);
        case RegionFill: return activeTool(DrawingTool::RegionFill);
        case Text: return activeTool(DrawingTool::Text);
        case BlockPixels: return tools.resolution == Resolution::BlockPixels;
        case ZxPixels: return tools.resolution == Resolution::ZxPixels;
        case GlyphBudget: return tools.budget == static_cast<mosaikon::GlyphBudget>(n);
        case Mirror: return tools.mirror.mode != MirrorMode::Off;
        case Parts: return partOn(tools.parts, static_cast<CellPart>(n));
        case ToggleReference: return e.reference().shown();
        case OnionSkin: return e.screenShow().onionSkin;
        case Play: return e.screenShow().playing;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<MenuItemState> describeMenuItems(const Editor& e) {
    std::vector<MenuItemState> states;
    for (const MenuItem& item : menuItems()) {
        const CommandHandler& handler = commandHandler(item.id);
        // An item is offered where its button is enabled and its key would act.
        const bool enabled = (!handler.enabled || handler.enabled(e)) && (!handler.keyApplies || handler.keyApplies(e));
        const std::optional<bool> on = onState(e, item.id, item.n);
        states.push_back({enabled, on.has_value(), on.value_or(false)});
    }
    return states;
}

}  // namespace mosaikon
