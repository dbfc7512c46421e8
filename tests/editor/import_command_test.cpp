// Import in the editor: Ctrl+I, a dropped file and the file named at start-up.
#include <gtest/gtest.h>

#include <QImage>

#include "editor_fixture.h"
#include "editor_setup.h"
#include "formats/file_formats.h"
#include "picture/import_preview.h"
#include "formats/loader_tape.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "zx_files.h"

namespace mosaikon {
namespace {

// Fills a document with a pattern in which neighbouring cells differ, so shifted or swapped cells
// show up in a comparison. The symbol stays below GLYPHS through the modulo. The attribute is (K %
// 0x80) | 0x40, so it runs from 0x40 to 0x7F: BRIGHT is set throughout and FLASH never.
Document pictureDocument() {
    Document doc;
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        doc.SIMBOL_NEW[K] = static_cast<std::uint8_t>((K * 7) % GLYPHS);
        doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>(K % 0x80 | 0x40);
    }
    return doc;
}

// The first row has to repeat the extensions of all the named rows after it, so a format added to
// one of them must be added there as well.
TEST(ImportFilter, ListsAllImportableFilesFirst) {
    EXPECT_EQ(listed(importRows()),
              "All importable files|*.scr;*.tap;*.tzx;*.sna;*.z80;*.szx;*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff;"
              "*.webp;*.tga;*.zx0;*.zxt|ZX screen|*.scr|Tape or snapshot|*.tap;*.tzx;*.sna;*.z80;*.szx|"
              "Picture|*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff;*.webp;*.tga|ZX0-packed screen|*.zx0|"
              "Mosaikon project|*.zxt|All files|*.*");
}

TEST_F(EditorTest, ImportReplacesTheCellsAsOneActionAndKeepsNameBorderAndHistory) {
    const Document source = pictureDocument();
    ASSERT_TRUE(writeBytes(path("screen.scr"), screenDumpBytes(source)));
    EditorSetup::fileName(editor, path("work.zxt"));
    // A screen dump holds cells but no border, so this colour must survive the import.
    EditorSetup::border(editor, RED_COLOR_NORMAL);
    // Gives the history an action older than the import, which the second undo at the end must
    // still find.
    change(5, 40);
    const Document before = editor.document();
    host.openChoices.push_back(path("screen.scr"));

    std::uint16_t key = KEY_I;
    press(key, CTRL);

    EXPECT_EQ(host.lastOpenRows, importRows());
    EXPECT_EQ(editor.document().SIMBOL_NEW, source.SIMBOL_NEW);
    EXPECT_EQ(editor.document().ATRIBUT_NEW, source.ATRIBUT_NEW);
    EXPECT_EQ(editor.document().BORDER, RED_COLOR_NORMAL);
    EXPECT_EQ(editor.currentFileName(), path("work.zxt"));
    // The colour buffer must match a fresh rendering of the document, so the import has to redraw
    // the cells as well as store them.
    EXPECT_TRUE(sameColours(editor.buffers().COLORBUFFER, rendered()));
    // The dump was drawn with the same built-in glyphs, so each of the 768 cells finds its exact
    // match and none is approximated.
    EXPECT_EQ(host.importReports, std::vector<QString>{"768 cells: 768 exact, 0 approximated"});
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);

    editor.UndoClick();  // one Undo takes the whole import back
    EXPECT_EQ(editor.document(), before);
    editor.UndoClick();  // and the edit before it is still there
    EXPECT_EQ(editor.document().SIMBOL_NEW[5], 0);
}

TEST_F(EditorTest, ImportOfAPictureAsksForItsOptionsAndCancelChangesNothing) {
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("red.png")));
    const Document before = editor.document();
    host.openChoices.push_back(path("red.png"));
    // An empty choice stands for the options box being cancelled: the file was picked, yet no cell
    // may change and no report may appear.
    host.importChoices.push_back(std::nullopt);
    editor.ImportBTNClick();
    EXPECT_EQ(editor.document(), before);
    EXPECT_TRUE(host.importReports.empty());

    host.openChoices.push_back(path("red.png"));
    ImportOptions blocks;
    blocks.glyphs = GlyphSet::Blocks;
    host.importChoices.push_back(blocks);
    editor.ImportBTNClick();
    // The import keeps its last file apart from the one of the Open dialog, which stays empty
    // here.
    EXPECT_EQ(editor.openDialogName(), "");
    EXPECT_EQ(editor.importDialogName(), path("red.png"));
    // Bright red everywhere: the blank glyph on bright red paper, or a full block in red ink.
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        // A red cell can be made in two ways, so the visible colour is compared and not the
        // symbol: with symbol 111 the ink covers the cell, otherwise the paper shows.
        const TCOLORIT colours = SETATRIBUT(editor.document().ATRIBUT_NEW[K]);
        const bool full = editor.document().SIMBOL_NEW[K] == 111;
        ASSERT_EQ(full ? colours.COLORINK : colours.COLORPAPE, RED_COLOR_BRIGHT) << K;
    }
    // The one report belongs to the second import, as the cancelled one gave none.
    ASSERT_EQ(host.importReports.size(), 1u);
}

TEST_F(EditorTest, FailedImportShowsWhyAndChangesNothing) {
    // A ZX screen takes 6912 bytes, so 7000 bytes do not fit the format although the extension
    // names it.
    ASSERT_TRUE(writeBytes(path("short.scr"), QByteArray(7000, '\0')));
    ASSERT_TRUE(writeBytes(path("broken.png"), "not a picture"));
    // Leaves one record in the history. Each refused file must keep that count at 1, neither
    // adding an action nor dropping this one.
    change();
    const Document before = editor.document();
    // The cases cover damaged snapshots and tapes, a packed screen, a wrong size, a false picture
    // and a missing file. The font tape among them loads as a font in the tests of the font
    // commands, but as an import it must be refused.
    for (const QString& name : {QStringLiteral(MOSAIKON_TEST_DATA "/damaged/sp-snapshot-overflow.sp"),
                                QStringLiteral(MOSAIKON_TEST_DATA "/damaged/csw-unknown-version.csw"),
                                QStringLiteral(MOSAIKON_TEST_DATA "/damaged/z80-short-screen-page.z80"),
                                QStringLiteral(MOSAIKON_TEST_DATA "/damaged/z80-one-byte-body.z80"),
                                QStringLiteral(MOSAIKON_TEST_DATA "/damaged/font-spelling-a-project-signature.tap"),
                                QStringLiteral(MOSAIKON_TEST_DATA "/packed-screen-cut-short.zx0"),
                                path("short.scr"), path("broken.png"), path("missing.tap")}) {
        SCOPED_TRACE(name.toStdString());
        // The errors would otherwise pile up from file to file, and the count of one below holds
        // for a single file.
        host.errors.clear();
        EXPECT_FALSE(editor.importFile(name, ImportOptions{}));
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_TRUE(host.errors[0].startsWith(name + ": ")) << host.errors[0].toStdString();
        EXPECT_EQ(editor.document(), before);
        EXPECT_EQ(editor.history().UNDOCNT(), 1);
    }
    EXPECT_TRUE(host.importReports.empty());
}

TEST_F(EditorTest, ImportTellsAKindByContentAndReportsFailedChecksums) {
    const Document source = pictureDocument();
    // The name has no extension, so only the content can tell that this is a snapshot.
    ASSERT_TRUE(writeBytes(path("screen"), snapshotFile(LIBSPECTRUM_ID_SNAPSHOT_SNA, SPECTRUM_48,
                                                        screenDumpBytes(source), {}, 0, 1)));
    EXPECT_TRUE(editor.importFile(path("screen"), ImportOptions{}));
    EXPECT_EQ(editor.document().SIMBOL_NEW, source.SIMBOL_NEW);

    QByteArray screen = tapeBlock(0xFF, screenDumpBytes(source));
    // The last byte of a tape block is its checksum. Turning over its lowest bit makes the
    // checksum wrong while the screen data stays intact.
    screen[screen.size() - 1] = static_cast<char>(screen.back() ^ 1);
    ASSERT_TRUE(writeBytes(path("bad.tap"), tapeFile(LIBSPECTRUM_ID_TAPE_TAP, {{LIBSPECTRUM_TAPE_BLOCK_ROM, screen}})));
    // A failed checksum does not stop the import; it is passed on in the report, where the block
    // is named by its number.
    EXPECT_TRUE(editor.importFile(path("bad.tap"), ImportOptions{}));
    ASSERT_EQ(host.importReports.size(), 2u);
    EXPECT_TRUE(host.importReports.back().contains("Block 1 fails its checksum"));
}

// A tape's BORDER comes in with its screen, as mosaikon-cli import takes it, and
// one Undo takes both back.
TEST_F(EditorTest, ImportOfATapeSetsItsBorderInTheSameUndoStep) {
    Document source = pictureDocument();
    // A border other than the default, so the check after the import cannot pass by chance.
    source.BORDER = MAGNET_COLOR_NORMAL;
    ASSERT_TRUE(writeBytes(path("title.tap"), loaderTapeBytes(source, "title", TapeFormat::Tap)));
    change(5, 40);
    const Document before = editor.document();

    ASSERT_TRUE(editor.importFile(path("title.tap"), ImportOptions{}));
    EXPECT_EQ(editor.document().SIMBOL_NEW, source.SIMBOL_NEW);
    EXPECT_EQ(editor.document().BORDER, MAGNET_COLOR_NORMAL);
    // The window holds its own copy of the border colour, which must follow the document on import
    // as well as on undo.
    EXPECT_EQ(editor.window().BorderShape, MAGNET_COLOR_NORMAL);

    editor.UndoClick();
    // Whole documents are compared, so cells and border must both be back after the single undo.
    EXPECT_EQ(editor.document(), before);
    EXPECT_EQ(editor.window().BorderShape, before.BORDER);
    editor.RedoClick();
    EXPECT_EQ(editor.document().BORDER, MAGNET_COLOR_NORMAL);
    EXPECT_EQ(editor.document().SIMBOL_NEW, source.SIMBOL_NEW);
    editor.UndoClick();
    editor.UndoClick();  // the edit before the import is an action of its own
    EXPECT_EQ(editor.document().SIMBOL_NEW[5], 0);
    EXPECT_EQ(editor.document().BORDER, before.BORDER);
}

// The options box is handed the picture decoded once with the file's name, and the
// cells imported are those its preview showed for the options chosen.
TEST_F(EditorTest, ImportOfAPictureAppliesThePreviewOfTheChosenOptions) {
    // At 300 by 170 the picture has neither the size nor the proportions of the 256 by 192 screen,
    // so the choice of fit affects the result.
    QImage picture(300, 170, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 255 / 300, y, (x ^ y) & 0xFF));
    // A PNG by its content whatever its name says; without an extension it is told by content.
    for (const QString& name : {path("scene.png"), path("scene.tga"), path("scene")}) {
        SCOPED_TRACE(name.toStdString());
        // The format is given outright, because Qt would otherwise choose it from the extension,
        // which is .tga or absent in two of the cases.
        ASSERT_TRUE(picture.save(name, "PNG"));
        ImportOptions contain;
        contain.fit = FitMode::Contain;
        contain.dither = Dither::FloydSteinberg;
        host.openChoices.push_back(name);
        host.importChoices.push_back(contain);
        editor.ImportBTNClick();
        EXPECT_EQ(host.lastImportName, name);
        // The expected cells are computed here from the same picture and options. The built-in set
        // of a new document is used, which is also the set the editor draws with in this test.
        const ImportedScreen shown = ImportPreview(picture, Document().SIMBOL).imported(contain);
        EXPECT_EQ(editor.document().SIMBOL_NEW, shown.cells);
        EXPECT_EQ(editor.document().ATRIBUT_NEW, shown.attributes);
    }
    EXPECT_TRUE(host.errors.empty());
    // The box starts at the defaults, then at the choices made the time before.
    ASSERT_EQ(host.offeredImportOptions.size(), 3u);
    // Index 0 was offered before any choice had been made, index 1 after the first picture was
    // imported with Contain and dithering.
    EXPECT_EQ(host.offeredImportOptions[0].fit, FitMode::Cover);
    EXPECT_EQ(host.offeredImportOptions[1].fit, FitMode::Contain);
    EXPECT_EQ(host.offeredImportOptions[1].dither, Dither::FloydSteinberg);

    // A picture that cannot be decoded is refused before any options are asked.
    ASSERT_TRUE(writeBytes(path("broken.png"), "not a picture"));
    // Emptied so that it can serve as a sign: it would be filled again if the options box were
    // shown for the broken picture.
    host.lastImportName.clear();
    host.openChoices.push_back(path("broken.png"));
    editor.ImportBTNClick();
    EXPECT_TRUE(host.lastImportName.isEmpty());
    ASSERT_EQ(host.errors.size(), 1u);
}

TEST_F(EditorTest, ATakenFileIsImportedOrOpenedAsAProject) {
    const Document project = pictureDocument();
    ASSERT_TRUE(writeBytes(path("work.zxt"), projectBytes(project)));
    ASSERT_TRUE(writeBytes(path("screen.scr"), screenDumpBytes(project)));
    // Makes the document count as changed, so a question about saving would appear if the import
    // asked one.
    change();
    // An import loses nothing, so nothing is asked.
    editor.takeFile(path("screen.scr"));
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(editor.document().SIMBOL_NEW, project.SIMBOL_NEW);
    // A project replaces the document: unsaved changes are asked about first.
    host.answers.push_back(Answer::Cancel);
    editor.takeFile(path("work.zxt"));
    EXPECT_EQ(host.warnings, std::vector<QString>{"Save changes to untitled before opening another file?"});
    // After Cancel the name is still empty, so the project was not opened; with DontSave the same
    // call goes through.
    EXPECT_TRUE(editor.currentFileName().isEmpty());
    host.answers.push_back(Answer::DontSave);
    editor.takeFile(path("work.zxt"));
    // Unlike an import, opening replaces the whole document and takes over the file's name.
    EXPECT_EQ(editor.document(), project);
    EXPECT_EQ(editor.currentFileName(), path("work.zxt"));
}

}  // namespace
}  // namespace mosaikon
