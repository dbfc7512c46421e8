#include "help_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

#include "file_formats.h"

namespace mosaikon {

namespace {

// The files of one role, as the format table lists them.
void appendFileLines(QStringList& lines, FormatRole role, const QString& lead) {
    for (const FileFormat& format : fileFormats())
        if (format.role == role) lines << lead + helpLine(format);
}

QStringList makeHelpLines() {
    QStringList lines = {
        QStringLiteral(" .-[ requirements ]-."),
        QStringLiteral("  :|"),
        QStringLiteral("  || pc, windows 7, openGL"),
        QStringLiteral("  |."),
        QStringLiteral("  ||"),
        QStringLiteral("  ::"),
        QStringLiteral(" .-[ about ]-."),
        QStringLiteral("  :."),
        QStringLiteral("  || Mosaikon editor is an editor of ZX Spectrum pseudographics screens, and"),
        QStringLiteral("  |. it uses the standard ZX Spectrum UDG pseudographics set."),
        QStringLiteral("  ||"),
        QStringLiteral("  :|"),
        QStringLiteral("   |"),
        QStringLiteral("   :"),
        QStringLiteral(" .-[ help ]-."),
        QStringLiteral("  :."),
        QStringLiteral("  || control keys:"),
        QStringLiteral("  |. -------------"),
        QStringLiteral("  || - Use mouse        - moving, selecting, drawing"),
        QStringLiteral("  :| - whell mouse      - zoom screen"),
        QStringLiteral("   | - Ctrl+S           - Save"),
        QStringLiteral("   | - Ctrl+Shift+S     - Save as..."),
        QStringLiteral("   | - Ctrl+Alt+S       - on/off selecting area mode"),
        QStringLiteral("  .| - Ctrl+A           - select all"),
        QStringLiteral("  :| - Ctrl+O           - Open"),
        QStringLiteral("  :| - Ctrl+I           - Import a screen, tape, snapshot or picture"),
        QStringLiteral("  || - Ctrl+N           - New"),
        QStringLiteral("  || - Ctrl+Z           - Undo"),
        QStringLiteral("  |  - Ctrl+Y           - Redo"),
        QStringLiteral("  |. - Ctrl+X           - cut selected area"),
        QStringLiteral("  :| - Ctrl+C           - copy selected area"),
        QStringLiteral("   | - Ctrl+V           - paste selected area"),
        QStringLiteral("   | - Ctrl+D           - delete selected area"),
        QStringLiteral("   | - Ctrl+B           - on/off bight mode"),
        QStringLiteral("   | - Ctrl+F           - on/off flash mode"),
        QStringLiteral("   | - Ctrl+P           - on/off pippete mode"),
        QStringLiteral("   | - Ctrl+Alt+F       - on/off fill screen mode"),
        QStringLiteral("  .| - Ctrl+Shift+G     - on/off grid on screen"),
        QStringLiteral("  :| - Ctrl+1...8       - select ink color"),
        QStringLiteral("  || - Ctrl+Shift+1...8 - select paper color"),
        QStringLiteral("  || - F1...F8          - UDG symbols"),
        QStringLiteral("  |  - Shift+F1...F8    - inverse UDG symbols"),
        QStringLiteral("  |."),
        QStringLiteral("  :| drawing tools (TOOLS button opens their window):"),
        QStringLiteral("   | - Ctrl+Shift+P     - pen"),
        QStringLiteral("   | - Ctrl+Shift+L     - line: press, drag, release"),
        QStringLiteral("   | - Ctrl+Shift+R     - rectangle; again: filled, and back"),
        QStringLiteral("   | - Ctrl+Shift+E     - ellipse; again: filled, and back"),
        QStringLiteral("   | - right press      - cancels the shape being dragged"),
        QStringLiteral("   | - Ctrl+Shift+B     - region fill; Shift+press: every matching cell"),
        QStringLiteral("   | - Ctrl+Shift+Q     - on/off block pixels (64 x 48, right button clears)"),
        QStringLiteral("   | - Alt+1...5        - on/off apply character, ink, paper, bright, flash"),
        QStringLiteral("  |."),
        QStringLiteral("  :| symbol editor (EDITOR SYMBOL button), keys in its window:"),
        QStringLiteral("   | - left/right drag  - set/clear pixels, one undo step a drag"),
        QStringLiteral("   | - I                - invert the glyph"),
        QStringLiteral("   | - H, V             - flip left-right, top-bottom"),
        QStringLiteral("   | - R                - rotate a quarter turn clockwise"),
        QStringLiteral("   | - arrows           - shift one pixel, wrapping around"),
        QStringLiteral("   | - Delete           - clear the glyph"),
        QStringLiteral("   | - Ctrl+C, Ctrl+V   - copy, paste the glyph"),
        QStringLiteral("   | - Ctrl+R           - restore the glyph from the ZX font"),
        QStringLiteral("   | - Ctrl+Shift+R     - restore all glyphs (asks first)"),
        QStringLiteral("   | - Ctrl+Z, Ctrl+Y   - undo, redo glyph changes"),
        QStringLiteral("   | - PgUp, PgDn       - previous, next glyph"),
        QStringLiteral("   | - Ctrl+O, Ctrl+S   - load font, save font"),
        QStringLiteral("   |"),
        QStringLiteral("  :| load: %1 - original internal format mosaikon project.").arg(projectFormat().patterns.join(u' ')),
        QStringLiteral("   |"),
        QStringLiteral("   | import (Ctrl+I, or drop a file on the window):"),
    };
    appendFileLines(lines, FormatRole::Import, QStringLiteral("   |       "));
    lines << QStringLiteral("   |");
    appendFileLines(lines, FormatRole::Project, QStringLiteral("   | save: "));
    appendFileLines(lines, FormatRole::Export, QStringLiteral("   |       "));
    lines << QStringList{
        QStringLiteral("   |"),
        QStringLiteral("   | fonts (symbol editor, mosaikon-cli font, import --charset):"),
        QStringLiteral("   |       *.ch8 - zx font, codes 32-127 (768 bytes)"),
        QStringLiteral("   |       *.bin - all 112 glyphs (896 bytes; 768 are read too)"),
        QStringLiteral("   |       *.zxt *.tap *.tzx - a project's glyphs, a tape's 768-byte block"),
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
    static const QStringList lines = makeHelpLines();
    return lines;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FORMHELP"));
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(638, 600);
    move(267, 111);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(rect());
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString family = QStringLiteral("Lucida Console");
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    Memo1->setFont(font);
    Memo1->setPlainText(helpLines().join(QLatin1Char('\n')));
}

}  // namespace mosaikon
