// The emulator test's project drawn in ZX pixels (tests/data/pixel_drawing.zxt) is
// what the tools draw: an ellipse filled by the region fill, a filled rectangle
// crossed by a stroke in the paper, and a stroke in another ink, each in a colour of
// its own, so that its cells hold glyphs made for them and clash as on a Spectrum.
// With MOSAIKON_WRITE_FIXTURE set the file is written anew instead of compared.
#include <QFile>

#include "editing_fixture.h"
#include "formats/screens_file.h"

namespace mosaikon {
namespace {

class PixelDrawingFixture : public EditingTest {
public:
    void key(std::uint16_t code) {
        std::uint16_t k = code;
        e.FormKeyDown(k, CTRL | SHIFT, false);
    }
    void drag(GridPoint from, GridPoint to, MouseButton button = MouseButton::Left) {
        pressPixel(from, button);
        moveToPixel(to);
        release(button);
    }
};

TEST_F(PixelDrawingFixture, IsWhatTheToolsDrawInZxPixels) {
    key(KEY_X);
    EditorSetup::pen(e, 0, 0x3A);  // red on white
    key(KEY_E);
    drag({20, 10}, {120, 90});
    EditorSetup::pen(e, 0, 0x39);  // blue
    key(KEY_B);
    pressPixel({70, 50});
    release();
    EditorSetup::pen(e, 0, 0x7C);  // bright green
    key(KEY_R);
    key(KEY_R);
    drag({140, 20}, {200, 60});
    key(KEY_P);
    drag({130, 40}, {210, 44}, MouseButton::Right);
    EditorSetup::pen(e, 0, 0x3B);  // magenta
    drag({10, 150}, {250, 100});
    drag({5, 170}, {90, 120});

    const QByteArray drawn = projectBytes(e.project().screens());
    const QString path = QStringLiteral(MOSAIKON_TEST_DATA "/pixel_drawing.zxt");
    if (qEnvironmentVariableIsSet("MOSAIKON_WRITE_FIXTURE")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(drawn) == drawn.size());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(in.readAll(), drawn) << "the pixel tools draw otherwise now: write the fixture anew";
    EXPECT_NE(e.document().SIMBOL, Document().SIMBOL);  // glyphs were made for the drawing
}

}  // namespace
}  // namespace mosaikon
