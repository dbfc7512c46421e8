#include "help_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace mosaikon {

const QStringList& helpLines() {
    static const QStringList lines = {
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
        QStringLiteral("  :| load: *.zxt - original internal format mosaikon project."),
        QStringLiteral("   |"),
        QStringLiteral("   | import (Ctrl+I, or drop a file on the window):"),
        QStringLiteral("   |       *.scr - zx spectrum screen (6912 or 6144 bytes)"),
        QStringLiteral("   |       *.tap *.tzx - the loading screen of a tape"),
        QStringLiteral("   |       *.sna *.z80 *.szx - the screen of a snapshot"),
        QStringLiteral("   |       *.png *.jpg *.bmp *.gif - a picture, fitted cell by cell"),
        QStringLiteral("   |"),
        QStringLiteral("   | save: *.zxt - mosaikon file"),
        QStringLiteral("   |       *.scr - standart zx spectrum screen (6912)"),
        QStringLiteral("   |       *.png - portable network graphics"),
        QStringLiteral("   |       *.bmp - bitmap picture"),
        QStringLiteral("   |       *.tap - tape with loader: LOAD \"\" on a spectrum shows it"),
        QStringLiteral("   |       *.tzx - the same tape as tzx"),
        QStringLiteral("   |       *.gif - animated gif, flash cells blinking"),
        QStringLiteral("   |"),
        QStringLiteral("   | fonts (mosaikon-cli font get and set, import --charset):"),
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
