// Every text the windows show, gathered from the table of commands, the windows'
// descriptions, the file formats and what the commands tell the user, decodes as
// UTF-8 and says block graphics where it means them.
#include <gtest/gtest.h>

#include "commands/commands.h"
#include "describe/drawing_tools_description.h"
#include "describe/reference_window_description.h"
#include "describe/screens_description.h"
#include "editor/command_handlers.h"
#include "editor/editor.h"
#include "editor/key_help.h"
#include "editor/window_description.h"
#include "editor_setup.h"
#include "formats/file_formats.h"
#include "recording_host.h"
#include "shown_text_check.h"

namespace mosaikon {
namespace {

TEST(ShownTextCheck, FindsUtf8ReadAsLatin1AndTheWrongWords) {
    struct Case {
        QString text;
        bool faulty;
    };
    const Case cases[] = {
        {QStringLiteral("turn the block 90\u00B0 clockwise"), false},
        {QString::fromLatin1("turn the block 90\u00C2\u00B0 clockwise"), true},  // "°" as two Latin-1 letters
        {QString::fromLatin1(QByteArray("caf\xC3\xA9")), true},
        {QStringLiteral("Mosaikon editor \u2014 x, \u00A9, \u00A3, \u2191, \u00D7"), false},
        {QStringLiteral("Mosaikon editor \u00E2\u20AC\u201D x"), true},  // "—" as Windows-1252
        {QStringLiteral("bad \uFFFD byte"), true},
        {QStringLiteral("a \u0085 control"), true},
        {QStringLiteral("standart zx spectrum screen"), true},
        {QStringLiteral("inverse UDG symbols"), true},
        {QStringLiteral("prints them as UDGs"), true},
        {QStringLiteral("the block graphics 129-135"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(!shownTextFault(c.text).isEmpty(), c.faulty) << c.text.toStdString();
}

// What every main-window command tells the user in the state `reach` leaves the editor in.
void runEveryCommand(RecordingHost& host, QStringList& texts, void (*reach)(Editor&)) {
    for (const Command& command : commands()) {
        // The rows that only show a window have no words of their own to tell.
        if (command.window != CommandWindow::Main || command.showWindow || command.id == CommandId::Quit) continue;
        Editor e(host);
        EditorSetup::cell(e, cellIndex(3, 3), 33, 0x0A);
        reach(e);
        const int runs = command.key.has() ? command.key.last - command.key.first + 1 : 1;
        for (int n = 0; n < runs; ++n) runCommand(e, command.id, n);
        texts << describeWindow(e).title;
        for (const QString& panel : describeWindow(e).panels) texts << panel;
    }
    for (const auto* lines : {&host.statusLines, &host.errors, &host.warnings, &host.questions, &host.importReports})
        for (const QString& line : *lines) texts << line;
    for (const FileRow& row : host.lastOpenRows) texts << row.description;
    for (const FileFormat* format : host.lastSaveFormats) texts << format->description;
}

TEST(ShownTexts, EveryTextDecodesAsUtf8AndNamesBlockGraphics) {
    QStringList texts;
    for (const Command& command : commands()) {
        texts << QString::fromUtf8(command.words);
        if (command.button) texts << QString::fromUtf8(command.button);
        if (command.toolbar.has()) texts << QString::fromUtf8(command.toolbar.hint);
    }
    for (const KeyHelp& key : keyHelp()) texts << key.keys << key.words;

    RecordingHost host;
    Editor e(host);
    const WindowState window = describeWindow(e);
    for (const ToolState& tool : window.tools) texts << tool.hint;
    for (const QString& panel : window.panels) texts << panel;
    texts << window.title;
    for (const ToolControl& control : describeDrawingTools(e.drawingTools()))
        texts << control.text << control.key << control.hint;
    const ScreensWindowState screens = describeScreens(e);
    texts << screens.title;
    for (const ScreensControl& control : screens.controls) texts << control.text << control.key << control.hint;
    for (const ScreenLine& line : screens.screens) texts << line.text;
    const ReferenceWindowState reference = describeReferenceWindow(e.reference());
    texts << reference.title << reference.fileName;
    for (int glyph = 0; glyph < GLYPHS; ++glyph) texts << glyphCaption(glyph);

    for (const FileFormat& format : fileFormats()) texts << format.description << helpLine(format);
    for (const FileRows& rows : {openRows(), importRows(), pictureRows(), fontOpenRows()})
        for (const FileRow& row : rows) texts << row.description;

    // The commands' own words, from a blank screen, with a block selected and with a block to place.
    runEveryCommand(host, texts, [](Editor&) {});
    runEveryCommand(host, texts, [](Editor& ed) { EditorSetup::selection(ed, 2, 2, 5, 5); });
    runEveryCommand(host, texts, [](Editor& ed) {
        EditorSetup::selection(ed, 2, 2, 5, 5);
        ed.CopyBTNClick();
        ed.PasteBTNClick();
    });
    EXPECT_TRUE(allTextsShowRight(texts));
}

}  // namespace
}  // namespace mosaikon
