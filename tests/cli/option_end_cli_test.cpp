// "--" ends the options of every mosaikon-cli command: files whose names look like
// options are files after it, and are refused as options before it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <random>

#include "file_helpers.h"
#include "import_helpers.h"
#include "program_run.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"

namespace mosaikon {
namespace {

TEST(OptionEndCliTest, FilesNamedLikeOptionsAreFilesAfterTheEnd) {
    QTemporaryDir dir;
    std::mt19937 random(33);
    const Document doc = randomDocument(random);
    ASSERT_TRUE(SAVESFILE(dir.filePath("-jet set.zxt"), doc).ok);
    ASSERT_TRUE(SAVESFILE(dir.filePath("@in.zxt"), doc).ok);
    ASSERT_TRUE(writeBytes(dir.filePath("-jet set.scr"), screenDumpBytes(doc)));

    struct Case {
        QStringList args;
        int status;
        QStringList made;  // files the command writes, under their own names
        std::optional<QByteArray> out;  // standard output and error, when they tell the outcome
        std::optional<QByteArray> err = "";
        QString input = "/dev/null";
    };
    const Case cases[] = {
        {{"check", "--", "-jet set.zxt"}, 0, {}, "-jet set.zxt: valid project file\nCharacters: 112 of 112 in use\n"},
        // "-" is still standard input.
        {{"check", "--", "-"}, 0, {}, "-: valid project file\nCharacters: 112 of 112 in use\n", "",
         dir.filePath("-jet set.zxt")},
        {{"export", "--screen", "1", "--", "-jet set.zxt", "--basic.scr"}, 0, {"--basic.scr"}, ""},
        {{"import", "--fit", "contain", "--", "-jet set.scr", "-o.zxt"}, 0, {"-o.zxt"}, std::nullopt},
        {{"convert", "--to", "scr", "-o", "out", "--", "-jet set.zxt", "@in.zxt"},
         0,
         {"out/-jet set.scr", "out/@in.scr"},
         "-jet set.zxt: ok\n@in.zxt: ok\n2 converted, 0 failed, 0 skipped\n"},
        {{"screens", "split", "--", "-jet set.zxt", "-parts"}, 0, {"-parts/01.zxt"}, ""},
        {{"transform", "--flip", "h", "--", "-jet set.zxt", "--turn.zxt"}, 0, {"--turn.zxt"}, "", std::nullopt},
        // Before "--" they are options, and not ones these commands take.
        {{"check", "-jet set.zxt"}, 2, {}, "",
         "mosaikon-cli: check has no option -jet set.zxt (see mosaikon-cli --help)\n"},
        {{"convert", "--to", "scr", "-o", "out", "-jet set.scr"}, 2, {}, "",
         "mosaikon-cli: -j takes a number of files at once, 1 or more (see mosaikon-cli --help)\n"},
        {{"export", "-jet set.zxt", "--basic.scr"}, 2, {}, "",
         "mosaikon-cli: export has no option -jet set.zxt (see mosaikon-cli --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Run in the folder, so that the names reach the program as they are, starting with - or @.
        const QStringList inFolder = {"-c", R"(cd "$1" && shift && exec "$@")", "sh", dir.path(), MOSAIKON_CLI};
        const Outcome result = runProgram("/bin/sh", inFolder + c.args, dir.path(), c.input);
        EXPECT_EQ(result.status, c.status);
        if (c.err) {
            EXPECT_EQ(result.err, *c.err);
        }
        if (c.out) {
            EXPECT_EQ(result.out, *c.out);
        }
        for (const QString& made : c.made) EXPECT_GT(QFileInfo(dir.filePath(made)).size(), 0) << made.toStdString();
    }
    EXPECT_EQ(fileBytes(dir.filePath("--basic.scr")), screenDumpBytes(doc));
    EXPECT_EQ(fileBytes(dir.filePath("out/@in.scr")), screenDumpBytes(doc));
}

}  // namespace
}  // namespace mosaikon
