// Load font... and Save font... with real files and the recording host's dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "editor/font_commands.h"
#include "formats/font_file.h"
#include "recording_host.h"
#include "zx_files.h"

namespace mosaikon {
namespace {

// Repeats one byte through the whole payload, so a font is known by that byte: once filled(768, 2)
// is loaded, the value 2 in the set tells which font arrived.
QByteArray filled(int size, char byte) { return QByteArray(size, byte); }

class FontCommandsTest : public ::testing::Test {
protected:
    RecordingHost host;
    QTemporaryDir dir;
    EditedDocument edited;
    // A reference into the live document, so a load or an undo shows here at once. Members are
    // initialised in the order of declaration: edited has to stand above this line, and this line
    // above builtIn.
    const Charset& glyphs = edited.document().SIMBOL;
    // A copy taken before the test body runs, and so the state that an undo or a refused load must
    // leave behind.
    const Charset builtIn = glyphs;
    SymbolEditor editor{edited};
    FontCommands commands{editor, host};

    // A failed write is reported by EXPECT_TRUE, but the path is returned all the same, which lets
    // callers use the result directly as an argument.
    QString file(const QString& name, const QByteArray& bytes) const {
        EXPECT_TRUE(writeBytes(dir.filePath(name), bytes));
        return dir.filePath(name);
    }
    // Lays the font over the start of the built-in set and keeps the glyphs behind it. The copy
    // checks no bounds, so the font must not be longer than the set.
    Charset withFont(const QByteArray& font) const {
        Charset set = builtIn;
        std::ranges::copy(font, set.begin());
        return set;
    }
};

TEST_F(FontCommandsTest, LoadIsOneChangeOfTheSet) {
    host.openChoices.push_back(file("font.ch8", filled(768, 0x24)));
    commands.loadFont();
    EXPECT_EQ(host.lastOpenRows, fontOpenRows());
    EXPECT_EQ(glyphs, withFont(filled(768, 0x24)));
    EXPECT_TRUE(host.errors.empty());
    editor.undo();
    EXPECT_EQ(glyphs, builtIn);
    // Nothing is left after one undo, so the whole font went in as a single action and not glyph
    // by glyph.
    EXPECT_FALSE(editor.canUndo());

    commands.loadFont();  // cancelled: the dialog starts at the last font
    EXPECT_EQ(host.lastOpenName, dir.filePath("font.ch8"));
    EXPECT_EQ(glyphs, builtIn);
}

TEST_F(FontCommandsTest, ATapeOfSeveralFontsAsksWhichOne) {
    const QString tape = file("fonts.tap", tapeFile(LIBSPECTRUM_ID_TAPE_TAP,
                                                    {{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, filled(768, 1))},
                                                     {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, filled(768, 2))},
                                                     {LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, filled(768, 3))}}));
    // Fonts are numbered from 1: the answer 2 brings in the one filled with 2, where counting from
    // 0 would give the one filled with 3.
    host.fontBlockChoices.push_back(2);
    EXPECT_TRUE(commands.loadFontFile(tape));
    EXPECT_EQ(host.fontBlockCounts, std::vector<int>{3});
    EXPECT_EQ(glyphs, withFont(filled(768, 2)));

    EXPECT_FALSE(commands.loadFontFile(tape));  // the question cancelled
    EXPECT_EQ(glyphs, withFont(filled(768, 2)));
    EXPECT_TRUE(host.errors.empty());

    const QString single = file("one.tzx", tapeFile(LIBSPECTRUM_ID_TAPE_TZX,
                                                    {{LIBSPECTRUM_TAPE_BLOCK_ROM, tapeBlock(0xFF, filled(768, 4))}}));
    EXPECT_TRUE(commands.loadFontFile(single));
    EXPECT_EQ(host.fontBlockCounts.size(), 2u);  // one font: no question
    EXPECT_EQ(glyphs, withFont(filled(768, 4)));
}

TEST_F(FontCommandsTest, RefusedFilesShowTheErrorAndChangeNothing) {
    // A directory that carries a font's extension, so the name alone gives no reason to refuse it.
    const QString folder = dir.filePath("folder.ch8");
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        QString name, message;
    };
    // The message is compared by its start, which must name the file. The second call of file for
    // odd.ch8 writes the same 700 bytes again and is there for the path it returns.
    for (const Case& c : {Case{file("odd.ch8", filled(700, 1)), file("odd.ch8", filled(700, 1)) + ": Not a font: "},
                          Case{dir.filePath("missing.ch8"),
                               QDir::toNativeSeparators(dir.filePath("missing.ch8")) + ": "},
                          Case{folder, QDir::toNativeSeparators(folder) + ": Not a regular file"}}) {
        SCOPED_TRACE(c.name.toStdString());
        host.errors.clear();
        EXPECT_FALSE(commands.loadFontFile(c.name));
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_TRUE(host.errors[0].startsWith(c.message)) << host.errors[0].toStdString();
        EXPECT_EQ(glyphs, builtIn);
        EXPECT_FALSE(editor.canUndo());
    }
}

// Files that broke a reader once: refused in one line naming the file, or, for
// the tape that holds a font, loaded; what was saved from it loads again.
TEST_F(FontCommandsTest, DamagedFilesAreRefusedAndASavedFontLoadsAgain) {
    for (const QString name : {"z80-short-screen-page.z80", "z80-one-byte-body.z80", "sp-snapshot-overflow.sp"}) {
        const QString path = QStringLiteral(MOSAIKON_TEST_DATA "/damaged/") + name;
        SCOPED_TRACE(name.toStdString());
        host.errors.clear();
        EXPECT_FALSE(commands.loadFontFile(path));
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_TRUE(host.errors[0].startsWith(QDir::toNativeSeparators(path) + ": ")) << host.errors[0].toStdString();
        EXPECT_FALSE(host.errors[0].contains('\n'));
        EXPECT_EQ(glyphs, builtIn);
    }
    host.errors.clear();
    EXPECT_TRUE(commands.loadFontFile(MOSAIKON_TEST_DATA "/damaged/font-spelling-a-project-signature.tap"));
    const Charset loaded = glyphs;
    ASSERT_NE(loaded, builtIn);
    // The two names stand for the two layouts. The result of fontLayoutOf is dereferenced
    // unchecked, so a name added here needs an extension it knows.
    for (const char* saved : {"font.ch8", "set.bin"}) {
        SCOPED_TRACE(saved);
        ASSERT_TRUE(writeFont(dir.filePath(saved), loaded, *fontLayoutOf(saved)).ok);
        // The first pass takes back the load of the tape, the second the load of font.ch8. Without
        // it the set would already equal loaded and the check after the next load would prove
        // nothing.
        editor.undo();
        ASSERT_EQ(glyphs, builtIn);
        EXPECT_TRUE(commands.loadFontFile(dir.filePath(saved)));
        EXPECT_EQ(glyphs, loaded);
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(FontCommandsTest, SaveWritesTheLayoutOfTheExtensionOrTheFilter) {
    Charset filledSet;
    filledSet.fill(0x42);
    DocumentEdit(edited, EditKind::Glyphs).setCharset(filledSet);
    struct Case {
        DialogAnswer choice;
        QString written;
        int size;
    };
    // An extension in the name decides and the filter counts only without one: a.ch8 with filter 2
    // still gets 768 bytes, while c with filter 2 becomes c.bin with 896. Filters count from 1, as
    // d with filter 1 becomes d.ch8.
    for (const Case& c : {Case{{dir.filePath("a.ch8"), 2}, "a.ch8", 768}, Case{{dir.filePath("b.bin"), 1}, "b.bin", 896},
                          Case{{dir.filePath("c"), 2}, "c.bin", 896}, Case{{dir.filePath("d"), 1}, "d.ch8", 768}}) {
        host.saveChoices.push_back(c.choice);
        commands.saveFont();
        EXPECT_EQ(fileBytes(dir.filePath(c.written)), filled(c.size, 0x42)) << c.written.toStdString();
    }
    EXPECT_EQ(host.lastSaveFormats, fontFormats());
    EXPECT_EQ(host.lastSaveSuffix, ".ch8");
    EXPECT_TRUE(host.errors.empty());

    // The directory missing was not created, so the write itself fails although name and layout
    // are valid.
    EXPECT_FALSE(commands.saveFontFile(dir.filePath("missing/x.ch8"), FontLayout::ZxFont));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(host.errors[0].startsWith("Cannot write the file ")) << host.errors[0].toStdString();
}

}  // namespace
}  // namespace mosaikon
