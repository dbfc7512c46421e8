// The editor's command line, and the desktop entry that hands it a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "program_run.h"

namespace mosaikon {
namespace {

// Options that end the program before it needs a display.
Outcome runEditor(const QStringList& args) {
    // The folder is deleted on return, so a test sees nothing but what the Outcome carries.
    const QTemporaryDir dir;
    return runProgram(MOSAIKON_APP, args, dir.path());
}

TEST(EditorArguments, HelpAndVersionPrintAndExitZero) {
    const Outcome help = runEditor({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: mosaikon [FILE]"));
    EXPECT_EQ(help.err, "");
    const Outcome version = runEditor({"--version"});
    EXPECT_EQ(version.status, 0);
    // Adjacent string literals are joined here, so MOSAIKON_VERSION has to be defined as a quoted
    // string.
    EXPECT_EQ(version.out, "mosaikon " MOSAIKON_VERSION "\n");
}

TEST(EditorArguments, UnknownOptionIsOneLineOnStandardErrorAndExitTwo) {
    // The second looks like an option with a value; it too must be refused, not opened as a file.
    for (const char* option : {"--frobnicate", "--open=x.zxt"}) {
        const Outcome result = runEditor({option});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.startsWith("mosaikon: unknown option")) << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1);
    }
}

TEST(DesktopEntry, HandsTheFileToTheEditorForTheProjectType) {
    QFile entry(MOSAIKON_SOURCE "/desktop/mosaikon.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    // The newlines on both sides pin the whole line, %f standing for a single file. The MimeType
    // check below ends at the semicolon, so further types may follow it.
    EXPECT_TRUE(text.contains("\nExec=mosaikon %f\n"));
    EXPECT_TRUE(text.contains("\nMimeType=application/x-mosaikon-project;"));
}

}  // namespace
}  // namespace mosaikon
