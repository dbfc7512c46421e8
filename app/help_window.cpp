/*
 * Builds the help text from fixed lines and from the program's own tables, then shows it in a
 * read-only window. makeHelpLines appends section after section to one list, so the order of its
 * statements is the order on screen. The keys, the symbol editor's commands and the file formats
 * are read from their tables, while the mouse and reference picture rows are written out here.
 * helpLines keeps the finished list, and TForm1 joins it into one text.
 */
#include "help_window.h"

#include <QAction>
#include <QFontDatabase>
#include <QPlainTextEdit>

#include "commands/commands.h"
#include "editor/key_help.h"
#include "formats/file_formats.h"
#include "symbol_editor_commands.h"

namespace mosaikon {

namespace {

// The files of one role, as the format table lists them.
void appendFileLines(QStringList& lines, FormatRole role, const QString& lead) {
    // Formats keep the order of the table, and a role that no format has adds no line.
    for (const FileFormat& format : fileFormats())
        if (format.role == role) lines << lead + helpLine(format);
}

// The left margin's drawing beside the lines of keys, line by line; further lines get "   | ".
const char* const KEY_MARGIN[] = {"  || ", "  :| ", "   | ", "   | ", "   | ", "  .| ", "  :| ", "  :| ",
                                  "  || ", "  || ", "  |  ", "  |. ", "  :| ", "   | ", "   | ", "   | ",
                                  "   | ", "   | ", "   | ", "  .| ", "  :| ", "  || ", "  || ", "  |  "};

// The mouse, then every key of the main window, with the keys in a column of their own.
void appendKeyLines(QStringList& lines) {
    // The two mouse rows come first and so use the first two pieces of the margin's drawing,
    // leaving 22 of its 24 for the keys.
    std::vector<KeyHelp> keys = {{QStringLiteral("Use mouse"), QStringLiteral("moving, selecting, drawing")},
                                 {QStringLiteral("mouse wheel"), QStringLiteral("zoom screen")}};
    for (const KeyHelp& key : keyHelp()) keys.push_back(key);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char* margin = i < std::size(KEY_MARGIN) ? KEY_MARGIN[i] : "   | ";
        // The width of -16 pads on the right: "Use mouse" has 9 characters and gets 7 spaces. A
        // longer key text is not cut but pushes its words out of the column.
        lines << QStringLiteral("%1- %2 - %3").arg(QLatin1String(margin)).arg(keys[i].keys, -16).arg(keys[i].words);
    }
}

QStringList makeHelpLines() {
    QStringList lines = {
        QStringLiteral(" .-[ requirements ]-."),
        QStringLiteral("  :|"),
        QStringLiteral("  || a Linux desktop (X11 or Wayland), OpenGL 1.1 or later"),
        QStringLiteral("  |."),
        QStringLiteral("  ||"),
        QStringLiteral("  ::"),
        QStringLiteral(" .-[ about ]-."),
        QStringLiteral("  :."),
        QStringLiteral("  || Mosaikon editor is an editor of ZX Spectrum pseudographics screens, and"),
        QStringLiteral("  |. it uses the standard ZX Spectrum block graphics."),
        QStringLiteral("  ||"),
        QStringLiteral("  :|"),
        QStringLiteral("   |"),
        QStringLiteral("   :"),
        QStringLiteral(" .-[ help ]-."),
        QStringLiteral("  :."),
        QStringLiteral("  || control keys:"),
        QStringLiteral("  |. -------------"),
    };
    appendKeyLines(lines);
    // The key of the reference picture is looked up by its command, but the arrows and the wheel
    // below are plain text and must be edited by hand when those controls change.
    lines << QStringList{
        QStringLiteral("  |."),
        QStringLiteral("  :| drawing tools (TOOLS button opens their window; keys above):"),
        QStringLiteral("   | - right press      - cancels the shape being dragged"),
        QStringLiteral("  |."),
        QStringLiteral("  :| reference picture (%1; its window sets opacity, offset, scale):")
            .arg(keyWords(CommandId::Reference)),
        QStringLiteral("   | - Ctrl+Alt+wheel   - its opacity, 5 % a step"),
        QStringLiteral("   | - arrows           - move it a pixel, while its window has the focus"),
        QStringLiteral("   | - Shift+left/right - with the pipette: its colour into the ink/paper"),
        QStringLiteral("  |."),
        QStringLiteral("  :| symbol editor (EDITOR SYMBOL button), keys in its window:"),
        QStringLiteral("   | - left/right drag  - set/clear pixels, one undo step a drag"),
    };
    // The symbol editor's keys, from the table its window is made of.
    for (const SymbolEditorCommand& command : symbolEditorCommands())
        lines << QStringLiteral("   | - %1 - %2")
                     .arg(command.key.toString(QKeySequence::NativeText), -16)
                     .arg(QString::fromUtf8(command.hint));
    lines << QStringList{
        QStringLiteral("   |"),
        QStringLiteral("  :| load: %1 - original internal format mosaikon project.").arg(projectFormat().patterns.join(u' ')),
        QStringLiteral("   |"),
        QStringLiteral("   | import (%1, or drop a file on the window):").arg(keyWords(CommandId::Import)),
    };
    appendFileLines(lines, FormatRole::Import, QStringLiteral("   |       "));
    lines << QStringLiteral("   |");
    // Only the project line carries the word "save:"; the leads are both 11 characters wide, so
    // the export formats line up beneath it.
    appendFileLines(lines, FormatRole::Project, QStringLiteral("   | save: "));
    appendFileLines(lines, FormatRole::Export, QStringLiteral("   |       "));
    lines << QStringList{
        QStringLiteral("   |"),
        QStringLiteral("   | fonts (symbol editor, mosaikon-cli font, import --charset):"),
    };
    appendFileLines(lines, FormatRole::Font, QStringLiteral("   |       "));
    lines << QStringList{
        QStringLiteral("   |       %1 - %2").arg(glyphSourcePatterns().join(u' '), GLYPH_SOURCES_HELP),
        QStringLiteral("   |"),
        QStringLiteral("   |"),
        QStringLiteral("   :"),
        QStringLiteral(" .-[ credits ]-."),
        QStringLiteral("  :."),
        QStringLiteral("  || Mosaikon editor " MOSAIKON_VERSION " \u2014 the Mosaikon developers"),
        QStringLiteral("   :"),
    };
    return lines;
}

}  // namespace

const QStringList& helpLines() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const QStringList lines = makeHelpLines();
    return lines;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FORMHELP"));
    setWindowTitle(QStringLiteral("Help"));
    // The size is fixed before Memo1 takes its geometry from rect(). With no layout here, that one
    // geometry is enough only because the window cannot be resized.
    setFixedSize(638, 600);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(rect());
    Memo1->setReadOnly(true);
    // Long lines wrap at the widget's width, as the horizontal scroll bar is off and would give no
    // way to reach their ends.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString family = QStringLiteral("Lucida Console");
    // Either way the font should be one of fixed width: the margin's drawing and the padded key
    // column line up only when each character is equally wide.
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Pixels, not points, as the window's size is in pixels too.
    font.setPixelSize(13);
    Memo1->setFont(font);
    Memo1->setPlainText(helpLines().join(QLatin1Char('\n')));
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    // Window context lets Escape work while the focus is in Memo1, not only on the window itself.
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

}  // namespace mosaikon
