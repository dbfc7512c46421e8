// The reference picture: loading, the frame's layer, the wheel, the pipette, the
// settings beside the project, and tracing it into cells.
#include <QImage>
#include <algorithm>

#include "editor_fixture.h"
#include "picture/import_preview.h"
#include "monitor/monitor_frame.h"

namespace mosaikon {
namespace {

// Drives the reference picture through the editor's own input: key chords, wheel and mouse calls,
// and project files opened and saved. The fixture writes small pictures to disk, queues their path
// as the answer of the open dialog and presses the load chord, so the answer has to be queued
// before the key. Results are read from the editor's reference state, from the frame described
// from its scene, and from the pen, the cells and the undo count. Settings travel in a file beside
// the project, and the tests also damage that file by hand.
class ReferenceTest : public EditorTest {
protected:
    // A picture file of one colour, or of two halves (left, right).
    QString picture(const QString& name, QSize size, QColor left, QColor right = QColor()) {
        // PNG names keep the colours exact: QImage picks the format from the suffix and PNG is
        // lossless, so later checks can compare pixels for equality.
        QImage image(size, QImage::Format_RGB32);
        image.fill(left);
        // A default QColor is invalid, which is how a caller asks for one colour. Otherwise the
        // right half starts at width / 2, for instance at column 160 of a 320 wide picture.
        if (right.isValid())
            for (int y = 0; y < size.height(); ++y)
                for (int x = size.width() / 2; x < size.width(); ++x) image.setPixel(x, y, right.rgb());
        // An expectation rather than an assertion, because ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(image.save(path(name)));
        return path(name);
    }

    // For use while no picture is loaded: with one loaded the same chord shows the window again
    // and asks for no file, so the queued answer would stay behind.
    void loadReference(const QString& file) {
        host.openChoices.push_back(file);
        press(KEY_R, CTRL | ALT);
    }

    // Describes the frame afresh on each call and returns a pointer into frame_.layers, or null
    // when the frame has no reference layer. The next call replaces frame_, so don't hold the
    // pointer across calls.
    const FrameLayer* referenceLayer() {
        frame_ = describeFrame(editor.monitorScene());
        for (const FrameLayer& layer : frame_.layers)
            if (layer.name == FrameLayer::Name::Reference) return &layer;
        return nullptr;
    }

    // A failed assertion here leaves the helper but not the calling test, which goes on with its
    // next line.
    void saveAs(const QString& name) {
        host.saveChoices.push_back(DialogAnswer{path(name), 1});
        ASSERT_TRUE(editor.SaveAsBTNClick());
    }

    // A member rather than a local of referenceLayer(), so that the returned layer outlives the
    // call and tests can look at its neighbours in the same frame.
    MonitorFrame frame_;
};

TEST_F(ReferenceTest, LoadedPictureIsFittedCentredAndShownAtHalfOpacity) {
    loadReference(picture("wide.png", {100, 50}, Qt::red));
    EXPECT_EQ(listed(host.lastOpenRows), listed(pictureRows()));
    ASSERT_TRUE(editor.reference().loaded());
    EXPECT_EQ(host.referenceWindowShown, 1);
    // 100 x 50 fitted to 256 x 192 keeping its shape: 256 x 128, 32 rows free above and below.
    EXPECT_EQ(editor.reference().pixel(0, 31), std::nullopt);
    // The fit takes the smaller of 256 / 100 and 192 / 50, which is 2.56. The picture covers rows
    // 32 to 159, so rows 31 and 160 are the first empty ones on either side.
    EXPECT_EQ(editor.reference().pixel(0, 32), qRgb(255, 0, 0));
    EXPECT_EQ(editor.reference().pixel(255, 159), qRgb(255, 0, 0));
    EXPECT_EQ(editor.reference().pixel(128, 160), std::nullopt);
    const FrameLayer* layer = referenceLayer();
    ASSERT_NE(layer, nullptr);
    // frame_ is the frame that referenceLayer() has just described; index 1 comes straight after
    // the bottom layer.
    EXPECT_EQ(frame_.layers[1].name, FrameLayer::Name::Reference) << "right over the cells";
    EXPECT_FLOAT_EQ(layer->opacity, 0.5f);
    // Compares addresses: the layer refers to the reference's own plane and not to a copy.
    EXPECT_EQ(layer->picture, &editor.reference().plane());

    // A second Ctrl+Alt+R shows the window again rather than asking for a picture.
    press(KEY_R, CTRL | ALT);
    EXPECT_EQ(host.referenceWindowShown, 2);
    EXPECT_TRUE(host.openChoices.empty());

    // Ctrl+Alt+B hides and shows the layer, while Ctrl+Alt+Shift+R below unloads the picture
    // itself.
    press(KEY_B, CTRL | ALT);
    EXPECT_EQ(referenceLayer(), nullptr);
    press(KEY_B, CTRL | ALT);
    EXPECT_NE(referenceLayer(), nullptr);
    press(KEY_R, CTRL | ALT | SHIFT);
    EXPECT_FALSE(editor.reference().loaded());
    EXPECT_EQ(referenceLayer(), nullptr);
}

TEST_F(ReferenceTest, ScaleAndOffsetMoveThePicture) {
    loadReference(picture("small.png", {16, 8}, Qt::blue));
    // At 100 % its own pixels are ZX pixels, centred: columns 120-135, rows 92-99.
    editor.setReferenceScale(100);
    EXPECT_EQ(editor.reference().pixel(120, 92), qRgb(0, 0, 255));
    EXPECT_EQ(editor.reference().pixel(119, 92), std::nullopt);
    // The offset counts from the centred place: 120 - 120 and 92 - 92 put the top left corner at
    // (0, 0). The picture then covers columns 0 to 15, and 16 is the first free one.
    editor.setReferenceOffset(-120, -92);
    EXPECT_EQ(editor.reference().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(editor.reference().pixel(16, 0), std::nullopt);
    // A nudge adds to the offset, which becomes -119, so column 0 is uncovered.
    editor.nudgeReference(1, 0);
    EXPECT_EQ(editor.reference().pixel(0, 0), std::nullopt);
    // Twice the size about the same centre: 32 x 16 from (-7, -4).
    editor.setReferenceScale(200);
    // The centre lies at (9, 4), so the picture covers columns -7 to 24 and rows -4 to 11. This is
    // its last pixel; the next two checks are just past its right and lower edges.
    EXPECT_EQ(editor.reference().pixel(24, 11), qRgb(0, 0, 255));
    EXPECT_EQ(editor.reference().pixel(25, 5), std::nullopt);
    EXPECT_EQ(editor.reference().pixel(10, 12), std::nullopt);
    // Out of range values are held to the range.
    editor.setReferenceScale(1000);
    EXPECT_EQ(editor.reference().settings().scale, REFERENCE_MAX_SCALE);
    editor.setReferenceOpacity(1);
    EXPECT_EQ(editor.reference().settings().opacity, REFERENCE_MIN_OPACITY);
}

TEST_F(ReferenceTest, CtrlAltWheelStepsTheOpacityElseZooms) {
    const float near = editor.buffers().NEAR_Z;
    // No picture is loaded yet, so this notch must reach the zoom. The value it leaves is the one
    // the end of the test compares with.
    editor.OpenGLCMouseWheel(-120, CTRL | ALT);
    EXPECT_NE(editor.buffers().NEAR_Z, near) << "without a reference the wheel zooms";
    const float zoomed = editor.buffers().NEAR_Z;
    loadReference(picture("grey.png", {256, 192}, Qt::gray));
    editor.OpenGLCMouseWheel(120, CTRL | ALT);
    // One notch of 120 adds 5 to the starting 50.
    EXPECT_EQ(editor.reference().settings().opacity, 55);
    // Thirty notches would add 150, more than a percentage can hold, so the value must stop at the
    // limit.
    for (int i = 0; i < 30; ++i) editor.OpenGLCMouseWheel(120, CTRL | ALT);
    EXPECT_EQ(editor.reference().settings().opacity, REFERENCE_MAX_OPACITY);
    for (int i = 0; i < 30; ++i) editor.OpenGLCMouseWheel(-120, CTRL | ALT);
    EXPECT_EQ(editor.reference().settings().opacity, REFERENCE_MIN_OPACITY);
    // None of the 61 notches turned with the picture loaded leaked into the zoom, not even those
    // past the ends of the opacity range.
    EXPECT_EQ(editor.buffers().NEAR_Z, zoomed);
}

TEST_F(ReferenceTest, ShiftPipetteTakesTheNearestZxColourOfThePicture) {
    // Left half a dark orange-red, right half a light cyan.
    loadReference(picture("halves.png", {256, 192}, QColor(200, 30, 10), QColor(40, 220, 230)));
    EditorSetup::pen(editor, 0, DEFAULT_ATRIBUT);  // black on bright white
    EditorSetup::pipetteMode(editor, true);
    // Columns 4 and 28 of 32 lie well inside the left and the right half of the picture.
    const QPoint left = EditorSetup::pixelOf(editor, 4, 10), right = EditorSetup::pixelOf(editor, 28, 10);
    editor.OpenGLCMouseDown(MouseButton::Left, left.x(), left.y(), SHIFT);
    editor.OpenGLCMouseUp(MouseButton::Left, left.x(), left.y());
    editor.OpenGLCMouseDown(MouseButton::Right, right.x(), right.y(), SHIFT);
    editor.OpenGLCMouseUp(MouseButton::Right, right.x(), right.y());
    // The left button sets the ink in bits 0 to 2 and the right one the paper in bits 3 to 5; the
    // rest of the pen's attribute stays.
    EXPECT_EQ(editor.pen().ATRIBUT, BRIGHT_BIT | 5 << 3 | 2) << "red ink, cyan paper, BRIGHT kept";
    // Without Shift the pipette still takes the cell's attribute.
    editor.OpenGLCMouseDown(MouseButton::Left, left.x(), left.y());
    EXPECT_EQ(editor.pen().ATRIBUT, DEFAULT_ATRIBUT);
    // Hidden, Shift changes nothing of what the pipette does.
    press(KEY_B, CTRL | ALT);
    // The pen already holds the default here, so a cyan paper would show that the hidden picture
    // was still being read.
    editor.OpenGLCMouseDown(MouseButton::Right, right.x(), right.y(), SHIFT);
    EXPECT_EQ(editor.pen().ATRIBUT, DEFAULT_ATRIBUT);
}

TEST_F(ReferenceTest, SettingsAreKeptBesideTheProjectAndNeverInIt) {
    // Saved before any reference exists, as the baseline for the byte comparison below.
    saveAs("plain.zxt");
    loadReference(picture("ref.png", {64, 48}, Qt::green));
    editor.setReferenceOpacity(30);
    editor.setReferenceOffset(5, -7);
    editor.setReferenceScale(150);
    press(KEY_B, CTRL | ALT);
    saveAs("with.zxt");
    EXPECT_EQ(fileBytes(path("with.zxt")), fileBytes(path("plain.zxt")));
    ASSERT_TRUE(QFile::exists(path("with.zxt.reference")));
    // A copy, since the reference is removed before the comparison. It includes the hidden state
    // set by Ctrl+Alt+B.
    const ReferenceSettings kept = editor.reference().settings();

    editor.removeReference();
    host.statusLines.clear();  // the removal says what it did; what follows must say nothing of it
    ASSERT_TRUE(editor.openFile(path("with.zxt")));
    EXPECT_TRUE(editor.reference().loaded());
    EXPECT_EQ(editor.reference().settings(), kept);
    EXPECT_FALSE(editor.reference().shown());
    EXPECT_TRUE(std::none_of(host.statusLines.begin(), host.statusLines.end(),
                             [](const QString& line) { return line.contains("reference"); }));

    // A project without settings brings no reference; a removed one is not kept.
    ASSERT_TRUE(editor.openFile(path("plain.zxt")));
    EXPECT_FALSE(editor.reference().loaded());
    EXPECT_TRUE(std::none_of(host.statusLines.begin(), host.statusLines.end(),
                             [](const QString& line) { return line.contains("reference"); }));
    ASSERT_TRUE(editor.openFile(path("with.zxt")));
    editor.removeReference();
    // Saving after the removal also deletes the settings file left by the earlier save.
    ASSERT_TRUE(editor.SaveBTNClick());
    EXPECT_FALSE(QFile::exists(path("with.zxt.reference")));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferenceTest, DamagedSettingsOrAMissingPictureAreOneStatusLine) {
    saveAs("p.zxt");
    const QByteArray good = referenceSettingsText({path("gone.png"), 40, 1, 2, 100, true});
    struct Case {
        QByteArray text;
        QString note;
    };
    // The first text is well formed but names a picture that does not exist; the others are an
    // opacity out of range, a scale that is no number, a text cut short and 5000 bytes of filler.
    // The replacements rely on the exact wording of the settings text: if it changed, replace()
    // would find nothing and the case would yield the first note instead.
    const Case cases[] = {
        {good, "The reference picture " + path("gone.png") + " cannot be shown: the file does not exist"},
        {QByteArray(good).replace("opacity 40", "opacity 99"), "The reference settings p.zxt.reference are damaged and were ignored"},
        {QByteArray(good).replace("scale 100", "scale big"), "The reference settings p.zxt.reference are damaged and were ignored"},
        {good.left(good.size() - 10), "The reference settings p.zxt.reference are damaged and were ignored"},
        {QByteArray(5000, 'x'), "The reference settings p.zxt.reference are damaged and were ignored"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeBytes(path("p.zxt.reference"), c.text));
        // The project itself must open whatever the file beside it holds.
        EXPECT_TRUE(editor.openFile(path("p.zxt"))) << c.text.constData();
        ASSERT_FALSE(host.statusLines.empty());
        EXPECT_EQ(host.statusLines.back(), c.note);
        EXPECT_FALSE(editor.reference().loaded());
    }
    EXPECT_TRUE(host.errors.empty()) << "never an error box";
    const std::optional<ReferenceSettings> back = parseReferenceSettings(good);
    ASSERT_TRUE(back);
    // Parsing and writing again must give the same bytes, so no field is lost or reformatted on
    // the way.
    EXPECT_EQ(referenceSettingsText(*back), good);
}

TEST_F(ReferenceTest, TraceFitsThePictureIntoTheBlockOrTheScreenAsOneAction) {
    const QString file = picture("halves.png", {320, 200}, QColor(200, 30, 10), QColor(40, 220, 230));
    loadReference(file);
    press(KEY_I, CTRL | ALT);
    QImage decoded(file);
    // The expected screen comes from the import code itself, run with default options on the same
    // file and the document's own glyphs.
    const ImportedScreen imported = ImportPreview(decoded, editor.document().SIMBOL).imported(ImportOptions{});
    EXPECT_EQ(editor.document().SIMBOL_NEW, imported.cells) << "the whole screen as an import makes it";
    EXPECT_EQ(editor.document().ATRIBUT_NEW, imported.attributes);
    // One undo record for each cell of the screen, yet a single Undo must take them all back.
    EXPECT_EQ(editor.history().UNDOCNT(), SIZE_MONITOR);
    editor.UndoClick();
    EXPECT_EQ(editor.history().UNDOCNT(), 0) << "one action";

    // Into a 4 x 2 block: its left half red, its right half cyan, nothing else touched.
    editor.SelectBTNClick();
    // The end corner is exclusive: columns 10 to 13 and rows 5 to 6.
    EditorSetup::selection(editor, 10, 5, 14, 7);
    const Document before = editor.document();
    press(KEY_I, CTRL | ALT);
    for (int K = 0; K < SIZE_MONITOR; ++K) {
        const int x = columnOf(K), y = rowOf(K);
        if (x >= 10 && x < 14 && y >= 5 && y < 7) {
            // The colour of the cell's top left pixel.
            const std::uint8_t a = editor.document().ATRIBUT_NEW[K];
            // A set bit takes its colour from the ink, a clear one from the paper. The test
            // accepts either, so the trace is free to swap the two within a cell.
            const bool ink = glyphBit(glyphAt(editor.document().SIMBOL, editor.document().SIMBOL_NEW[K])[0], 0);
            const int colour = ink ? (a & 7) : (a >> 3 & 7);
            EXPECT_EQ(colour, x < 12 ? 2 : 5) << x << "," << y;
        } else {
            EXPECT_EQ(editor.document().SIMBOL_NEW[K], before.SIMBOL_NEW[K]);
            EXPECT_EQ(editor.document().ATRIBUT_NEW[K], before.ATRIBUT_NEW[K]);
        }
    }
    // The count was 0 after the undo above, so these are the 4 x 2 cells of the block and nothing
    // more.
    EXPECT_EQ(editor.history().UNDOCNT(), 8);
}

}  // namespace
}  // namespace mosaikon
