// mosaikon-cli text: big text written into a project's screen, the cells outside the
// figure left as they were, and every bad font, cell or file refused with one line.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "file_helpers.h"
#include "formats/figfont.h"
#include "formats/figfont_folders.h"
#include "formats/figure_layout.h"
#include "formats/project_file.h"
#include "formats/screens_file.h"
#include "program_run.h"
#include "varied_cells.h"

namespace mosaikon {
namespace {

class TextCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    Outcome run(const QStringList& args) const { return runProgram(MOSAIKON_CLI, args, dir.path()); }

    static TextFigure figureOf(const QString& font, const QString& text) {
        const std::optional<QString> file = findFigFont(font);
        EXPECT_TRUE(file) << font.toStdString();
        const FigFontResult read = readFigFontFile(file.value_or(QString()));
        EXPECT_TRUE(read.font) << read.reason.toStdString();
        return read.font ? textFigure(*read.font, text) : TextFigure{};
    }

    // `doc` with the figure's characters from cell (x, y) on, as far as the screen reaches.
    static Document withFigure(Document doc, const TextFigure& figure, int x, int y) {
        for (int row = 0; row < figure.height; ++row)
            for (int column = 0; column < figure.width; ++column)
                if (onScreen(x + column, y + row))
                    doc.SIMBOL_NEW[cellIndex(x + column, y + row)] = figure.at(column, row) - 32;
        return doc;
    }

    static Screens readBack(const QString& name) {
        Screens screens;
        EXPECT_EQ(OPENFILE(name, screens).status, ReadStatus::Accepted) << name.toStdString();
        return screens;
    }
};

TEST_F(TextCliTest, WritesTheFigureAndLeavesTheOtherCells) {
    const Document doc = variedCells(5, 7);
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), doc).ok);
    struct Case {
        QStringList args;
        QString font, text;
        int x, y;
    };
    const QString smblock = findFigFont("smblock").value_or("smblock"), in = path("in.zxt"), out = path("out.zxt");
    for (const Case& c : {Case{{"--font", "standard", "--at", "2,3", in, out, "Hi!"}, "standard", "Hi!", 2, 3},
                          // A font by its file, and a text that looks like an option after "--".
                          Case{{"--font", smblock, "--at", "0,0", "--", in, out, "-Zx"}, smblock, "-Zx", 0, 0}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(QStringList{"text"} + c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        const TextFigure figure = figureOf(c.font, c.text);
        ASSERT_GT(figure.width, 2);
        const Screens written = readBack(path("out.zxt"));
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].document, withFigure(doc, figure, c.x, c.y));
    }
}

TEST_F(TextCliTest, WritesOnTheScreenChosenAndCutsAtTheEdge) {
    Screens screens(2);
    screens[0].document = variedCells(3, 1);
    screens[1].document = variedCells(1, 3);
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), screens).ok);
    const Outcome result =
        run({"text", path("in.zxt"), path("out.zxt"), "--font", "big", "--at", "28,20", "--screen", "2", "Wide"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, ("mosaikon-cli: " + path("out.zxt") + ": the text reaches past the screen's edge and was cut there\n").toLocal8Bit());
    const Screens written = readBack(path("out.zxt"));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], screens[0]);
    EXPECT_EQ(written[1].document, withFigure(screens[1].document, figureOf("big", "Wide"), 28, 20));
    EXPECT_NE(written[1].document, screens[1].document);
}

TEST_F(TextCliTest, RefusesBadFontsCellsAndFilesWithOneLine) {
    ASSERT_TRUE(SAVESFILE(path("in.zxt"), Document()).ok);
    ASSERT_TRUE(writeBytes(path("cut.flf"), "flf2a$ 2 1 4 0 0\n$@\n$@@\n!@\n"));
    ASSERT_TRUE(writeBytes(path("packed.flf"), QByteArray("PK\x03\x04", 4) + QByteArray(40, 'x')));
    struct Case {
        QStringList args;
        int status;
        QString err;  // the line after "mosaikon-cli: ", when it tells the fault
    };
    const QString in = path("in.zxt"), out = path("out.zxt");
    const Case cases[] = {
        {{in, out, "--font", path("cut.flf"), "--at", "0,0", "A"}, 1,
         path("cut.flf") + ": the font ends inside the character '!' (code 33)"},
        {{in, out, "--font", path("packed.flf"), "--at", "0,0", "A"}, 1,
         path("packed.flf") + ": the font is compressed (a zip archive): unpack it first"},
        {{in, out, "--font", "no-such-font", "--at", "0,0", "A"}, 1, ""},
        {{path("missing.zxt"), out, "--font", "standard", "--at", "0,0", "A"}, 1,
         path("missing.zxt") + ": No such file or directory"},
        {{in, out, "--font", "standard", "--at", "0,0", "--screen", "2", "A"}, 1,
         in + ": there is no screen 2: the project holds 1"},
        {{in, out, "--font", "standard", "--at", "32,0", "A"}, 2, ""},
        {{in, out, "--font", "standard", "--at", "1", "A"}, 2, ""},
        {{in, out, "--font", "standard", "A"}, 2, ""},
        {{in, out, "--at", "0,0", "A"}, 2, ""},
        {{in, out, "--font", "standard", "--at", "0,0"}, 2, ""},
        {{in, path("out.scr"), "--font", "standard", "--at", "0,0", "A"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome result = run(QStringList{"text"} + c.args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.err.startsWith("mosaikon-cli: ")) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1);
        if (!c.err.isEmpty()) {
            EXPECT_EQ(result.err, ("mosaikon-cli: " + c.err + "\n").toLocal8Bit());
        }
        EXPECT_FALSE(QFileInfo::exists(out) || QFileInfo::exists(path("out.scr")));
    }
}

}  // namespace
}  // namespace mosaikon
