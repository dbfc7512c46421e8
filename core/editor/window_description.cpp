#include "editor/window_description.h"

#include <QFileInfo>
#include <cstdlib>

#include "editor/command_handlers.h"
#include "editor/editor.h"
#include "editor/menu_description.h"

namespace mosaikon {

namespace {

constexpr int FIRST_CODE = 32, FIRST_BLOCK = 96;

// The ZX characters that differ from ASCII.
QString zxCharacter(int code) {
    switch (code) {
        case 94: return QStringLiteral("\u2191");
        case 96: return QStringLiteral("\u00A3");
        case 127: return QStringLiteral("\u00A9");
        default: return QString(QChar(code));
    }
}

QString cellText(const char* axis, std::int32_t value, bool blank) {
    return QLatin1String(axis) + (blank ? QStringLiteral(" = ") : QStringLiteral("= ")) + QString::number(value);
}

// The tool in use, the mirror while it is on and, once the project has several screens,
// which one is edited.
QString placeText(const Editor& e) {
    QString place = QString::fromUtf8(activeToolName(e.drawingTools()));
    if (const MirrorMode mirror = e.drawingTools().mirror.mode; mirror != MirrorMode::Off)
        place += QStringLiteral(", mirror ") + QString::fromUtf8(mirrorModeName(mirror));
    const EditedDocument& project = e.project();
    if (project.screenCount() > 1)
        place += QStringLiteral(", screen %1 of %2").arg(project.currentScreen() + 1).arg(project.screenCount());
    return place;
}

}  // namespace

WindowState describeWindow(const Editor& e) {
    WindowState w;
    const EditHistory& history = e.history();
    for (const Command& command : commands()) {
        if (!command.toolbar.has()) continue;
        const CommandHandler& handler = commandHandler(command.id);
        QString hint = QString::fromUtf8(command.toolbar.hint).trimmed();
        if (command.id == CommandId::Undo && history.UNREDOREG() == UNDO_ONE_RECORD) hint = QStringLiteral("UNDO ONE");
        // The hint tells the button's key too: "NEW (Ctrl+N)".
        if (command.key.has()) hint += QStringLiteral(" (%1)").arg(keyWords(command.key));
        w.tool(command.toolbar.tool) = {!handler.enabled || handler.enabled(e), handler.down && handler.down(e), hint};
    }
    w.undoWholeActions = history.UNREDOREG() != UNDO_ONE_RECORD;
    w.flashTimerMode = e.flash().FLASHING == FLASH_MODE_TIMER;

    const Pen& pen = e.pen();
    w.BRING = (pen.ATRIBUT & BRIGHT_BIT) != 0;
    w.FLASH = (pen.ATRIBUT & FLASH_BIT) != 0;
    // The INK and PAPER indicators show the pen's colours in its BRIGHT.
    const ColourTable& table = w.BRING ? BRIGHT_COLOURS : NORMAL_COLOURS;
    w.INKShape = table[pen.INKCOL & 7];
    w.PaperShape = table[pen.PAPERCOL & 7];
    w.BorderShape = e.document().BORDER;

    const CellReadout& cell = e.cellReadout();
    w.panels[INDEX_VERS] = QStringLiteral("VERSION: ") + QStringLiteral(MOSAIKON_VERSION);
    // A written program tells its size there until the next file is written.
    // While a shape is dragged its size takes the version's place.
    if (const ToolDrag& drag = e.toolDrag(); drag.shape)
        w.panels[INDEX_VERS] = QStringLiteral("SIZE = %1 \u00D7 %2")
                                   .arg(std::abs(drag.to.x - drag.from.x) + 1)
                                   .arg(std::abs(drag.to.y - drag.from.y) + 1);
    w.panels[INDEX_ZX] = cellText("X", cell.ZX, cell.blank);
    w.panels[INDEX_ZY] = cellText("Y", cell.ZY, cell.blank);
    w.panels[INDEX_SIMBOL] = QStringLiteral("SC = %1 AT = %2").arg(pen.NSIMBOL).arg(pen.ATRIBUT);
    w.panels[INDEX_NAME] = e.currentFileName();
    w.panels[INDEX_PLACE] = placeText(e);
    w.panels[INDEX_GLYPHS] = QStringLiteral("Characters: %1 of %2 in use").arg(e.shownGlyphs().inUse()).arg(GLYPHS);
    w.Timer1 = e.flash().timerOn;
    w.playTimer = e.screenShow().playing;
    w.menuItems = describeMenuItems(e);
    w.title = QStringLiteral("Mosaikon editor \u2014 ") + shownFileName(e.currentFileName()) + (e.hasUnsavedChanges() ? QStringLiteral(" *") : QString());
    return w;
}

QString glyphCaption(int glyph) {
    const int code = glyph + FIRST_CODE;
    // One number, the ZX code, which the user also meets in BASIC and in the exports.
    if (glyph >= FIRST_BLOCK) return QStringLiteral("Character %1 (block graphic)").arg(code);
    if (code == FIRST_CODE) return QStringLiteral("Character %1 (space)").arg(code);
    return QStringLiteral("Character %1 \u201C%2\u201D").arg(code).arg(zxCharacter(code));
}

SymbolEditorState describeSymbolEditor(const Editor& e) {
    const Pen& pen = e.pen();
    const SymbolEditor& symbols = e.symbolEditor();
    // The grid shows the pen's ink and paper as the monitor would, bright when the pen is.
    const TCOLORIT colours = SETATRIBUT(pen.ATRIBUT);
    return {glyphCaption(pen.NSIMBOL), glyphAt(e.document().SIMBOL, pen.NSIMBOL), colours.COLORINK, colours.COLORPAPE,
            symbols.canUndo(), symbols.canRedo(), symbols.canPaste()};
}

}  // namespace mosaikon
