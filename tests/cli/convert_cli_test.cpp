// mosaikon-cli convert over a thousand generated inputs and a few damaged ones: the
// outputs are those of the single-file commands, one status line per input in
// order, and no file is overwritten unless asked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <random>

#include "formats/file_formats.h"
#include "formats/loader_tape.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "formats/screen_import.h"
#include "import_helpers.h"
#include "model/imported_screen.h"

namespace mosaikon {
namespace {

// The file names pad the index to four digits, 0000 to 0999, so names keep the same width and sort
// in the order they were made.
constexpr int GOOD_INPUTS = 1000;
constexpr int FEWER = 200;  // for the run one file at a time
// One format keeps the thousand runs short: each output is written whole and flushed to the disk.
const QStringList FORMATS = {"scr"};

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder, which is
// removed with its contents afterwards.
class ConvertCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    Outcome run(const QStringList& args, const QString& input = "/dev/null") const {
        return runProgram(MOSAIKON_CLI, args, dir.path(), input);
    }

    // Every file of a folder with its bytes.
    static std::map<QString, QByteArray> folderBytes(const QString& folder) {
        // Keyed by name without the folder, so the contents of two folders can be compared
        // directly, whatever order the files were written in.
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) files[name] = fileBytes(folder + "/" + name);
        return files;
    }

    // Skipping empty parts keeps the newline at the end of the output from counting as one more
    // line.
    static QStringList lines(const QByteArray& text) {
        return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    }
};

// The inputs: screen dumps, projects and loader tapes of random screens, in one
// folder, named in a list; the damaged files of the test data after them.
struct Inputs {
    QStringList good, damaged;
    QString list;
    QString fewer;  // the first FEWER good ones and the damaged ones
};

// The fixed seed gives the same inputs on every run. If a good input cannot be written the result
// is empty, which the caller notices by counting the good ones.
Inputs makeInputs(const QString& folder) {
    std::mt19937 random(28);
    Inputs inputs;
    QDir().mkpath(folder);
    for (int i = 0; i < GOOD_INPUTS; ++i) {
        Document doc = randomDocument(random);
        doc.BORDER = NORMAL_COLOURS[random() % 8];  // which the project and the tape carry
        const QString name = QStringLiteral("%1/in%2").arg(folder).arg(i, 4, 10, QChar('0'));
        // The three kinds take turns by index: in0000.scr, in0001.zxt, in0002.tap, then in0003.scr
        // again. Later steps rely on good[0] being a screen dump and good[1] a project.
        const QString file = name + (i % 3 == 0 ? ".scr" : i % 3 == 1 ? ".zxt" : ".tap");
        const QByteArray bytes = i % 3 == 0 ? screenDumpBytes(doc)
                                 : i % 3 == 1 ? projectBytes(doc)
                                              : loaderTapeBytes(doc, "screen", TapeFormat::Tap);
        if (!writeBytes(file, bytes)) return {};
        inputs.good << file;
    }
    for (const QString& name : QDir(MOSAIKON_TEST_DATA "/damaged").entryList(QDir::Files))
        inputs.damaged << QStringLiteral(MOSAIKON_TEST_DATA "/damaged/") + name;
    // A project cut short and a screen of the wrong size.
    const QString cut = folder + "/cut.zxt", odd = folder + "/odd.scr";
    // good[1] is in0001.zxt, so these are the first 100 bytes of a real project: the start is
    // right and the rest is lacking.
    writeBytes(cut, fileBytes(inputs.good[1]).left(100));
    // 6000 bytes is neither a full dump of 6912 nor a bitmap alone of 6144.
    writeBytes(odd, QByteArray(6000, '\x55'));
    inputs.damaged << cut << odd;
    inputs.list = folder + "/list";
    // The damaged inputs come last, so the status lines of the good ones are the first GOOD_INPUTS
    // lines and those of the damaged ones follow.
    writeBytes(inputs.list, ((inputs.good + inputs.damaged).join('\n') + '\n').toUtf8());
    inputs.fewer = folder + "/fewer";
    writeBytes(inputs.fewer, ((inputs.good.mid(0, FEWER) + inputs.damaged).join('\n') + '\n').toUtf8());
    return inputs;
}

// What the single-file commands make of an input: import (or, for a project,
// the file itself), then the bytes each format's export writes.
std::map<QString, QByteArray> expectedOutputs(const QString& input) {
    // Works through the library in this process, not through the program. Any failure returns an
    // empty map, which leaves the total short and fails the caller's count.
    Document doc;
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (input.endsWith(".zxt")) {
        if (OPENFILE(file, doc).status != ReadStatus::Accepted) return {};
    } else {
        const QByteArray bytes = file.readAll();
        const ImportResult result = importBytes(bytes, importKindOf(input, bytes), input, doc.SIMBOL, {});
        if (!result.screen) return {};
        doc = withImportedScreen(doc, *result.screen);
    }
    // Only the last extension is dropped, so in0002.tap gives in0002.scr, the name convert must
    // choose too.
    const QString base = QFileInfo(input).completeBaseName();
    return {{base + ".scr", screenDumpBytes(doc)}};
}

TEST_F(ConvertCliTest, AThousandInputsAsTheSingleFileCommandsWriteThem) {
    const Inputs inputs = makeInputs(path("in"));
    ASSERT_EQ(inputs.good.size(), GOOD_INPUTS);
    const QStringList common = {"convert", "--to", FORMATS.join(','), "@" + inputs.list};

    // Two files at a time, so that inputs may finish out of order while the status lines must
    // still follow the list. The damaged inputs make the status 1 although every good one is
    // converted.
    const Outcome two = run(common + QStringList{"-o", path("two"), "-j", "2"});
    EXPECT_EQ(two.status, 1) << two.err.toStdString();
    EXPECT_EQ(two.err, "");
    const QStringList status = lines(two.out);
    // One line for each input and the summary at the end.
    ASSERT_EQ(status.size(), inputs.good.size() + inputs.damaged.size() + 1);
    for (int i = 0; i < inputs.good.size(); ++i) EXPECT_EQ(status[i], inputs.good[i] + ": ok");
    for (int i = 0; i < inputs.damaged.size(); ++i) {
        const QString line = status[inputs.good.size() + i];
        // The wording of the reason is left open; the line must only name its input and not claim
        // success.
        EXPECT_TRUE(line.startsWith(inputs.damaged[i] + ": ")) << line.toStdString();
        EXPECT_FALSE(line.endsWith(": ok")) << line.toStdString();
    }
    EXPECT_EQ(status.last(), QStringLiteral("%1 converted, %2 failed, 0 skipped").arg(GOOD_INPUTS).arg(inputs.damaged.size()));

    std::map<QString, QByteArray> expected;
    // merge leaves out a name that is already there, so the count below also shows that no two
    // inputs share an output name.
    for (const QString& input : inputs.good) expected.merge(expectedOutputs(input));
    ASSERT_EQ(expected.size(), std::size_t(GOOD_INPUTS) * FORMATS.size());
    const std::map<QString, QByteArray> written = folderBytes(path("two"));
    // The whole maps are compared, so a file too many fails as well as a missing or different one.
    // Only the sizes are printed, as the contents would flood the log.
    EXPECT_TRUE(written == expected) << written.size() << " files written, " << expected.size() << " expected";

    // One file at a time gives the very same files and lines.
    const Outcome one = run({"convert", "--to", FORMATS.join(','), "@" + inputs.fewer, "-o", path("one"), "-j", "1"});
    EXPECT_EQ(one.status, 1);
    const QStringList oneStatus = lines(one.out);
    // The summary is cut off, since its counts differ. What remains must be the first 200 lines of
    // the larger run followed by its lines for the damaged files, which begin at index 1000 there.
    EXPECT_EQ(oneStatus.mid(0, oneStatus.size() - 1),
              status.mid(0, FEWER) + status.mid(GOOD_INPUTS, inputs.damaged.size()));
    const std::map<QString, QByteArray> oneWritten = folderBytes(path("one"));
    EXPECT_EQ(oneWritten.size(), std::size_t(FEWER) * FORMATS.size());
    for (const auto& [name, bytes] : oneWritten) EXPECT_EQ(bytes, written.at(name)) << name.toStdString();

    // Run again: every output exists and is kept, even one changed since.
    ASSERT_TRUE(writeBytes(path("two/in0000.scr"), "changed by hand"));
    const Outcome again = run(common + QStringList{"-o", path("two")});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(lines(again.out).first(), inputs.good[0] + ": skipped, " + path("two/in0000.scr") + " exists (--force overwrites)");
    // Skipped inputs are counted apart from failed ones, and the damaged files fail here as
    // before.
    EXPECT_EQ(lines(again.out).last(), QStringLiteral("0 converted, %1 failed, %2 skipped").arg(inputs.damaged.size()).arg(GOOD_INPUTS));
    EXPECT_EQ(fileBytes(path("two/in0000.scr")), "changed by hand");

    // With --force the altered file must be replaced by the right one, and a run with no failure
    // ends with status 0.
    const Outcome forced = run({"convert", "--to", "scr", "-o", path("two"), "--force", inputs.good[0]});
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(fileBytes(path("two/in0000.scr")), expected["in0000.scr"]);
}

// The real import and export commands, one file each, write what convert writes,
// with the import options applied to pictures.
TEST_F(ConvertCliTest, PicturesWithImportOptionsAsImportAndExportWriteThem) {
    QImage picture(200, 120, QImage::Format_RGB32);
    // Red grows with x, green with y, and blue is their exclusive or, so the picture has smooth
    // slopes as well as fine detail for the options to act on.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y * 2, (x ^ y) & 0xFF));
    ASSERT_TRUE(picture.save(path("wide.png")));
    // The mirrored copy has other contents and another file type, so a mix-up between the two
    // inputs would show.
    ASSERT_TRUE(picture.mirrored().save(path("flipped.bmp")));
    // The block patterns, and glyphs made for each picture, which the tape carries.
    for (const QStringList& options : {QStringList{"--fit", "contain", "--dither", "pattern", "--glyphs", "blocks"},
                                       QStringList{"--own-glyphs", "30", "--fit", "stretch"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        // Both rounds write to the same folder under the same names, so without --force the second
        // round would skip its inputs.
        const Outcome converted = run(QStringList{"convert", "--to", "zxt,png,tap", "-o", path("out"), "--force",
                                                  path("wide.png"), path("flipped.bmp")} +
                                      options);
        ASSERT_EQ(converted.status, 0) << converted.out.toStdString() << converted.err.toStdString();
        EXPECT_EQ(lines(converted.out).last(), "2 converted, 0 failed, 0 skipped");
        for (const QString base : {"wide", "flipped"}) {
            SCOPED_TRACE(base.toStdString());
            const QString input = path(base + (base == "wide" ? ".png" : ".bmp"));
            QDir().mkpath(path("single"));
            // The options belong to the import alone. The exports below start from the project it
            // wrote, so they also depend on the project keeping all that the picture formats need.
            ASSERT_EQ(run(QStringList{"import", input, path("single/" + base + ".zxt")} + options).status, 0);
            for (const char* extension : {".png", ".tap"})
                ASSERT_EQ(run({"export", path("single/" + base + ".zxt"), path("single/" + base + extension)}).status,
                          0);
            for (const char* extension : {".zxt", ".png", ".tap"})
                EXPECT_EQ(fileBytes(path("out/" + base + extension)), fileBytes(path("single/" + base + extension)))
                    << extension;
        }
    }
}

// Both inputs would become out/title.scr. The earlier one in the list wins, and the later one must
// fail without touching its output.
TEST_F(ConvertCliTest, SameBaseNameFailsTheLaterInput) {
    QDir().mkpath(path("a"));
    QDir().mkpath(path("b"));
    std::mt19937 random(5);
    // Two draws from one generator give two different screens, so the last check tells which input
    // the output came from.
    ASSERT_TRUE(writeBytes(path("a/title.scr"), screenDumpBytes(randomDocument(random))));
    ASSERT_TRUE(SAVESFILE(path("b/title.zxt"), randomDocument(random)).ok);
    const Outcome result = run({"convert", "--to", "scr", "-o", path("out"), path("a/title.scr"), path("b/title.zxt")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lines(result.out),
              QStringList({path("a/title.scr") + ": ok",
                           path("b/title.zxt") + ": has the base name of " + path("a/title.scr") +
                               ", whose outputs it would overwrite",
                           "1 converted, 1 failed, 0 skipped"}));
    EXPECT_EQ(fileBytes(path("out/title.scr")), fileBytes(path("a/title.scr")));
}

TEST_F(ConvertCliTest, ListFromStandardInput) {
    std::mt19937 random(6);
    ASSERT_TRUE(writeBytes(path("x.scr"), screenDumpBytes(randomDocument(random))));
    // The empty line at the end must be passed over, not taken for an input without a name.
    ASSERT_TRUE(writeBytes(path("list"), (path("x.scr") + "\n\n").toUtf8()));
    // Neither folder of new/deeper exists yet; convert creates both, unlike export, which fails on
    // a missing folder.
    const Outcome result = run({"convert", "--to", "scr", "-o", path("new/deeper"), "@-"}, path("list"));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(lines(result.out), QStringList({path("x.scr") + ": ok", "1 converted, 0 failed, 0 skipped"}));
    EXPECT_EQ(fileBytes(path("new/deeper/x.scr")), fileBytes(path("x.scr")));
}

TEST_F(ConvertCliTest, BadUsageExitsTwoWritingNothing) {
    std::mt19937 random(7);
    ASSERT_TRUE(writeBytes(path("x.scr"), screenDumpBytes(randomDocument(random))));
    const QString in = path("x.scr"), out = path("out");
    // Each case breaks one thing in an otherwise valid command, so the complaint can be compared
    // word for word.
    const std::pair<QStringList, const char*> cases[] = {
        {{"-o", out, in}, "convert needs --to FMT"},
        {{"--to", "png", in}, "convert needs -o DIR"},
        {{"--to", "png", "-o", out}, "convert takes at least one input"},
        {{"--to", "png,jpeg", "-o", out, in}, "--to does not take 'jpeg'"},
        {{"--to", "png", "-o", out, "-j", "0", in}, "-j takes a number of files at once, 1 or more"},
        {{"--to", "png", "-o", out, "--fit", "wide", in}, "--fit does not take 'wide'"},
        {{"--to", "png", "-o", out, "--colour", "red", in}, "convert has no option --colour"},
        {{"--to", "png", "-o", out, "--own-glyphs", "200", in}, "--own-glyphs takes 1 to 112 glyphs, not '200'"},
    };
    for (const auto& [args, complaint] : cases) {
        const Outcome result = run(QStringList{"convert"} + args);
        EXPECT_EQ(result.status, 2) << complaint;
        EXPECT_EQ(result.err, QStringLiteral("mosaikon-cli: %1 (see mosaikon-cli --help)\n").arg(complaint).toUtf8());
        EXPECT_EQ(result.out, "");
    }
    // All the cases that name a folder share this one, so a single check at the end shows that
    // none of them got as far as creating it.
    EXPECT_FALSE(QFileInfo::exists(out));
}

}  // namespace
}  // namespace mosaikon
