// The real mosaikon-cli transform: the screen flipped or turned with the glyphs remapped.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "file_helpers.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "model/charset.h"
#include "drawing/screen_transform.h"

namespace mosaikon {
namespace {

class TransformCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Turns a character code into a glyph number, the set starting at code 32: '(' is 40 and gives
    // 8, 'F' gives 38 and block 129 gives 97.
    static constexpr std::uint8_t glyphOf(int code) { return static_cast<std::uint8_t>(code - 32); }

    QString path(const QString& name) const { return dir.filePath(name); }
    Outcome run(const QStringList& args) const { return runProgram(MOSAIKON_CLI, args, dir.path()); }

    // "(" at (0, 0), "F" at (1, 0) and block 129 at (3, 1); the rest blank.
    static Document project() {
        // The three marks cover both outcomes of a left-right flip: '(' and block 129 have
        // counterparts, ')' and block 130, while 'F' has none and accounts for the one unmatched
        // cell reported.
        Document doc;
        INISIMBOL(doc.SIMBOL);
        doc.ATRIBUT_NEW.fill(0x38);
        doc.SIMBOL_NEW[cellIndex(0, 0)] = glyphOf('(');
        doc.SIMBOL_NEW[cellIndex(1, 0)] = glyphOf('F');
        doc.SIMBOL_NEW[cellIndex(3, 1)] = glyphOf(129);
        doc.BORDER = 2;
        return doc;
    }

    QString input() const {
        EXPECT_TRUE(writeBytes(path("in.zxt"), projectBytes(project())));
        return path("in.zxt");
    }

    static Document written(const QString& name) {
        Document doc;
        EXPECT_EQ(parseProject(fileBytes(name), doc), std::nullopt);
        return doc;
    }
};

TEST_F(TransformCliTest, WritesTheTransformedScreenAndCountsTheUnmatched) {
    struct Case {
        QStringList options;
        CellArea area;
        Transform t;
        QByteArray err;
    };
    // Flips and the half turn fit any rectangle, but a quarter turn swaps width and height, so
    // those cases use square areas, 4 by 4 and 24 by 24.
    const Case cases[] = {
        {{"--flip", "h"}, {0, 0, COLUMNS, ROWS}, Transform::FlipLeftRight, "1 cell has no mirrored character"},
        {{"--flip", "v", "--area", "0,0,4,2"}, {0, 0, 4, 2}, Transform::FlipTopBottom, "1 cell has no mirrored character"},
        {{"--turn", "90", "--area", "0,0,4,4"}, {0, 0, 4, 4}, Transform::TurnClockwise, "2 cells have no mirrored character"},
        {{"--turn", "180"}, {0, 0, COLUMNS, ROWS}, Transform::TurnHalf, "1 cell has no mirrored character"},
        {{"--turn", "270", "--area", "0,0,24,24"}, {0, 0, 24, 24}, Transform::TurnAnticlockwise,
         "2 cells have no mirrored character"},
    };
    const QString in = input();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // Unmatched cells are reported on the error stream without failing the run, hence status 0
        // together with a message.
        const Outcome result = run(QStringList{"transform", in, path("out.zxt")} + c.options);
        EXPECT_EQ(result.status, 0) << result.err.constData();
        EXPECT_EQ(result.err, "mosaikon-cli: " + c.err + "\n");
        Document want = project();
        // The expected screen comes from the core routine itself, so this loop checks the options,
        // the area and the written file, not the choice of mirrored glyphs.
        transformArea(want, c.area, c.t);
        const Document got = written(path("out.zxt"));
        EXPECT_EQ(got.SIMBOL_NEW, want.SIMBOL_NEW);
        EXPECT_EQ(got.ATRIBUT_NEW, want.ATRIBUT_NEW);
        EXPECT_EQ(got.BORDER, 2);
        EXPECT_EQ(got.SIMBOL, want.SIMBOL);
    }
    // The mirrored pair itself, not only what the core says.
    run({"transform", in, path("out.zxt"), "--flip", "h"});
    // With 32 columns a flip moves column x to 31 - x: 0 goes to 31 and 3 to 28, and the rows
    // stay.
    EXPECT_EQ(written(path("out.zxt")).SIMBOL_NEW[cellIndex(31, 0)], glyphOf(')'));
    EXPECT_EQ(written(path("out.zxt")).SIMBOL_NEW[cellIndex(28, 1)], glyphOf(130));
}

// A roll moves the cells round the edges of the screen or of the area, glyphs as they are,
// and says nothing of unmatched characters: there are none.
TEST_F(TransformCliTest, RollsTheScreenOrTheArea) {
    const struct {
        QStringList options;
        CellArea area;
        int dx, dy;
    } cases[] = {
        {{"--roll", "1,0"}, {0, 0, COLUMNS, ROWS}, 1, 0},
        {{"--roll=-3,25"}, {0, 0, COLUMNS, ROWS}, -3, 25},
        {{"--roll", " 2 , -1 ", "--area", "0,0,4,2"}, {0, 0, 4, 2}, 2, -1},
    };
    const QString in = input();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Outcome result = run(QStringList{"transform", in, path("out.zxt")} + c.options);
        EXPECT_EQ(result.status, 0) << result.err.constData();
        EXPECT_EQ(result.err, "");
        Document want = project();
        rollArea(want, c.area, c.dx, c.dy);
        const Document got = written(path("out.zxt"));
        EXPECT_EQ(got.SIMBOL_NEW, want.SIMBOL_NEW);
        EXPECT_EQ(got.ATRIBUT_NEW, want.ATRIBUT_NEW);
        EXPECT_EQ(got.BORDER, 2);
    }
    // The cells themselves: "(" from the left edge to the right one, "F" from column 1 round the 4 x 2 area.
    run({"transform", in, path("out.zxt"), "--roll", "-1,0"});
    EXPECT_EQ(written(path("out.zxt")).SIMBOL_NEW[cellIndex(31, 0)], glyphOf('('));
    run({"transform", in, path("out.zxt"), "--roll", "3,1", "--area", "0,0,4,2"});
    EXPECT_EQ(written(path("out.zxt")).SIMBOL_NEW[cellIndex(0, 1)], glyphOf('F'));
    EXPECT_EQ(written(path("out.zxt")).SIMBOL_NEW[cellIndex(2, 0)], glyphOf(129));
}

TEST_F(TransformCliTest, BadUsageWritesNothing) {
    const QString in = input();
    const QStringList bad[] = {
        {"--turn", "90"},  // the whole screen is not square
        {"--turn", "90", "--area", "0,0,4,3"},
        {"--flip", "x"},
        {"--turn", "45"},
        {"--flip", "h", "--turn", "180"},
        {},
        {"--flip", "h", "--area", "30,0,4,4"},
        {"--flip", "h", "--area", "0,0,4"},
        {"--flip"},
        {"--roll", "1"},
        {"--roll", "1,2,3"},
        {"--roll", "right,0"},
        {"--roll", "1.5,0"},
        {"--roll", "1,0", "--flip", "h"},
    };
    for (const QStringList& options : bad) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const Outcome result = run(QStringList{"transform", in, path("out.zxt")} + options);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.constData();
        EXPECT_FALSE(QFile::exists(path("out.zxt")));
    }
    const Outcome word = run({"transform", in, path("out.zxt"), "--roll", "right,0"});
    EXPECT_EQ(word.err, "mosaikon-cli: --roll takes DX,DY: whole numbers of cells, such as 1,0 or -2,3 "
                        "(see mosaikon-cli --help)\n");
    const Outcome notProject = run({"transform", in, path("out.scr"), "--flip", "h"});
    EXPECT_EQ(notProject.status, 2);
    const Outcome missing = run({"transform", path("none.zxt"), path("out.zxt"), "--flip", "h"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(QFile::exists(path("out.zxt")));
}

}  // namespace
}  // namespace mosaikon
