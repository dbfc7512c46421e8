/*
 * Runs the editor's save, open, new and quit commands on real files in a temporary folder. A test
 * first queues the user's part on the recording host, such as dialog choices and replies to the
 * unsaved-changes question, because a command takes them while it runs and an empty queue acts as
 * a cancelled dialog or question. It then calls the command and compares the files on disk, the
 * document, the undo history and the current name with what the host recorded as errors, questions
 * and status lines. Expected file contents come from the format functions themselves, such as
 * projectBytes. The parameterised suites cross commands with replies or obstacles, and their name
 * functions index string lists by enum value.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>

#include "editor_fixture.h"
#include "editor_setup.h"
#include "formats/basic_screen.h"
#include "formats/file_formats.h"
#include "formats/loader_tape.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"

namespace mosaikon {
namespace {


// A document unlike the start-up one in every part a project file holds.
Document otherDocument() {
    Document doc;
    std::fill_n(doc.SIMBOL.begin(), 8, 0xFF);           // glyph 0 all ink
    // A glyph takes eight bytes, so glyph 33 starts at byte 264.
    std::fill_n(doc.SIMBOL.begin() + 33 * 8, 8, 0xFF);  // glyph 33 all ink
    doc.SIMBOL_NEW[5] = 7;
    doc.ATRIBUT_NEW[5] = 0x0A;
    doc.BORDER = RED_COLOR_NORMAL;
    return doc;
}

// The message names the file as the system shows it, and the system's reason after it.
bool namesFileAndReason(const QString& message, const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    const qsizetype at = message.indexOf(shown);
    // What follows the file name must hold more than colons and blanks: "/d/a.zxt: " fails, while
    // "/d/a.zxt: No such file" passes. The test of at comes first, since -1 would make the cut
    // start at the wrong place.
    return at >= 0 && !message.mid(at + shown.size()).remove(u':').trimmed().isEmpty();
}

TEST(FileCommandFilters, AreTheDialogsLists) {
    EXPECT_EQ(listed(openRows()), "Mosaikon project|*.zxt|All files|*.*");
    // The order of the rows counts too. A DialogAnswer picks a row by its number from one, so SCR
    // is 2, the bitmap 3 and PNG 4, and the SaveAsTest cases depend on that.
    EXPECT_EQ(listed(rowsOf(saveFormats())),
              "Mosaikon project|*.zxt|SCR|*.scr|Bitmap Picture|*.bmp|Portable Network Graphic|*.png|"
              "Tape with loader|*.tap|TZX tape|*.tzx|Animated GIF|*.gif|Assembler source|*.asm|C header|*.h|"
              "ZX0-packed SCR|*.zx0|"
              "BASIC program|*.bas|BASIC program tape|*.tap|Self-unpacking tape|*.tap|"
              "Z80 snapshot|*.z80|SNA snapshot|*.sna|SZX snapshot|*.szx");
}

// Fonts are rows of the same table: Save font offers them, Load font lists every
// file that holds glyphs, and neither Save As nor Import offers them.
TEST(FileCommandFilters, FontsAreRowsOfTheTableWithTheirRole) {
    EXPECT_EQ(listed(rowsOf(fontFormats())), "ZX font, codes 32-127, 768 bytes|*.ch8|All 112 glyphs, 896 bytes|*.bin");
    EXPECT_EQ(listed(fontOpenRows()), "Font, project or tape|*.ch8;*.bin;*.zxt;*.tap;*.tzx|All files|*.*");
    for (const FileFormat* format : saveFormats()) EXPECT_NE(format->role, FormatRole::Font) << format->id.toStdString();
    EXPECT_EQ(importKindOf("font.ch8"), std::nullopt);
    // The extension is recognised in upper case as well.
    EXPECT_EQ(fontLayoutOf("FONT.BIN"), FontLayout::WholeSet);

    // A typed extension of an offered row chooses it; any other keeps the chosen row.
    const FileFormat* ch8 = fontFormats()[0];
    const FileFormat* bin = fontFormats()[1];
    struct Case {
        FileChoice chosen;
        QString name;
        const FileFormat* format;
    };
    // A typed ".CH8" beats the chosen bin row and the name stays as typed. ".txt" belongs to no
    // row, so bin stays and adds its extension. In "/f.ch8/a" the dot is in the folder's name and
    // doesn't count. ".zxt" is a known format but not among the font rows offered, so it gets
    // ".ch8" after it.
    for (const Case& c : {Case{{"/f/a.CH8", bin}, "/f/a.CH8", ch8}, Case{{"/f/a.txt", bin}, "/f/a.txt.bin", bin},
                          Case{{"/f.ch8/a", ch8}, "/f.ch8/a.ch8", ch8}, Case{{"/f/a.zxt", ch8}, "/f/a.zxt.ch8", ch8}}) {
        const FileChoice saved = savedChoice(c.chosen, fontFormats());
        EXPECT_EQ(saved.name, c.name);
        EXPECT_EQ(saved.format, c.format) << c.name.toStdString();
    }
}

// --- Save As by filter ----------------------------------------------------------

struct SaveAsCase {
    const char* chosen;
    // Row of the dialog's list, counted from one; 0 and numbers past the end choose no row.
    int filterIndex;
    const char* written;  // nullptr: nothing
    // True when a project file is expected, which is also what SaveAsBTNClick returns.
    bool project;
};

class SaveAsTest : public EditorTest, public ::testing::WithParamInterface<SaveAsCase> {};

// Test names may hold only letters, digits and underscores, so dots are replaced: "pic.zxt" on row
// 2 becomes "pic_zxt_filter2". The row number keeps the repeated "pic.zxt" cases apart, as names
// in a suite must be unique.
std::string saveAsName(const ::testing::TestParamInfo<SaveAsCase>& info) {
    QString name = QStringLiteral("%1_filter%2").arg(info.param.chosen).arg(info.param.filterIndex);
    return name.replace(u'.', u'_').toStdString();
}

TEST_P(SaveAsTest, WritesByFilterAndOnlyTheProjectFileSavesTheWork) {
    const SaveAsCase& c = GetParam();
    const QString previousName = path("old.zxt");
    // Sets only the name and puts no file on disk. An export must leave this name alone, and a
    // project save must replace it.
    EditorSetup::fileName(editor, previousName);
    change();
    host.saveChoices.push_back(DialogAnswer{path(c.chosen), c.filterIndex});

    // An export returns false although it wrote its file, so callers can't read false as a
    // failure.
    EXPECT_EQ(editor.SaveAsBTNClick(), c.project);

    EXPECT_EQ(host.lastSaveFormats, saveFormats());
    EXPECT_EQ(host.lastSaveSuffix, ".zxt");
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    if (!c.written) {
        EXPECT_TRUE(files.isEmpty());
    } else {
        // The whole folder is compared, so a leftover temporary file, or a write to the old name,
        // fails the test as well.
        EXPECT_EQ(files, QStringList{c.written});
        const QString written = path(c.written);
        if (c.project) {
            EXPECT_EQ(fileBytes(written), projectBytes(editor.document()));
        } else if (written.endsWith(".scr")) {
            EXPECT_EQ(fileBytes(written), screenDumpBytes(editor.document()));
        } else if (written.endsWith(".tap") || written.endsWith(".tzx")) {
            const TapeFormat format = written.endsWith(".tap") ? TapeFormat::Tap : TapeFormat::Tzx;
            // The program's name on the tape is the file's name without its extension.
            EXPECT_EQ(fileBytes(written), loaderTapeBytes(editor.document(), "pic", format));
        } else {
            // For the picture formats only the size is checked: 32 by 24 cells of 8 pixels give
            // 256 by 192.
            EXPECT_EQ(QImage(written).size(), QSize(256, 192));
        }
    }
    if (c.project) {
        EXPECT_EQ(editor.currentFileName(), path(c.written));
        EXPECT_FALSE(editor.hasUnsavedChanges());
        EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);  // Save keeps the history
    } else {
        EXPECT_EQ(editor.currentFileName(), previousName);
        // The one change made above is still there to undo, whether a picture was exported or
        // nothing was written.
        EXPECT_EQ(editor.history().UNDOCNT(), 1);
        EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);
    }
    // A row number outside the list writes nothing and shows no error either.
    EXPECT_TRUE(host.errors.empty());
}

// "pic.zxt" on row 2 is saved as a project because its extension wins over SCR, and "pic.x" on row
// 4 becomes "pic.x.png". With row 0 or 99 nothing is written even though ".zxt" names a listed
// format, so the row is checked before the extension can choose.
INSTANTIATE_TEST_SUITE_P(Filters, SaveAsTest,
                         // A typed extension of a listed format chooses it; any other keeps the
                         // chosen filter and gets its extension.
                         ::testing::Values(SaveAsCase{"pic.zxt", 2, "pic.zxt", true},
                                           SaveAsCase{"pic.png", 2, "pic.png", false},
                                           SaveAsCase{"pic.jpeg", 1, "pic.jpeg.zxt", true},
                                           SaveAsCase{"my.picture", 1, "my.picture.zxt", true},
                                           SaveAsCase{"pic.x", 4, "pic.x.png", false},
                                           SaveAsCase{"pic..scr", 1, "pic..scr", false},
                                           SaveAsCase{"PIC.GIF", 1, "PIC.GIF", false},
                                           SaveAsCase{"pic", 3, "pic.bmp", false},
                                           SaveAsCase{"pic.zxt", 0, nullptr, false},
                                           SaveAsCase{"pic.zxt", 5, "pic.zxt", true},
                                           SaveAsCase{"pic", 6, "pic.tzx", false},
                                           SaveAsCase{"pic.gif", 7, "pic.gif", false},
                                           SaveAsCase{"pic.zxt", 99, nullptr, false}),  // past the last row
                         saveAsName);

TEST_F(EditorTest, SaveAsReplacesAnExistingFile) {
    ASSERT_TRUE(writeBytes(path("pic.zxt"), "old"));
    host.saveChoices.push_back(DialogAnswer{path("pic.zxt"), 1});
    EXPECT_TRUE(editor.SaveAsBTNClick());
    EXPECT_EQ(fileBytes(path("pic.zxt")), projectBytes(editor.document()));
}

TEST_F(EditorTest, SaveAsCancelledKeepsEverything) {
    change();
    // No save choice is queued, so the host answers as if the user had closed the dialog.
    EXPECT_FALSE(editor.SaveAsBTNClick());
    EXPECT_EQ(editor.history().UNDOCNT(), 1);
    EXPECT_TRUE(editor.currentFileName().isEmpty());
}

TEST_F(EditorTest, SaveOfAnUnnamedDocumentIsSaveAs) {
    change();
    // "first" has no extension, so row 1 adds ".zxt", and the completed name becomes the
    // document's name.
    host.saveChoices.push_back(DialogAnswer{path("first"), 1});
    EXPECT_TRUE(editor.SaveBTNClick());
    EXPECT_EQ(host.lastSaveFormats, saveFormats());
    EXPECT_EQ(editor.currentFileName(), path("first.zxt"));
    EXPECT_EQ(fileBytes(path("first.zxt")), projectBytes(editor.document()));
    EXPECT_EQ(editor.history().UNDOCNT(), 1);  // Save keeps the history
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

TEST_F(EditorTest, SaveAfterAnExportWritesTheProjectUnderItsName) {
    const QString name = path("work.txt");  // Save keeps whatever extension the name has
    EditorSetup::fileName(editor, name);
    change();
    host.saveChoices.push_back(DialogAnswer{path("work.scr"), 2});
    // The export takes the only queued choice. If the Save below opened a dialog it would find
    // none, count as cancelled and return false.
    EXPECT_FALSE(editor.SaveAsBTNClick());
    EXPECT_TRUE(editor.hasUnsavedChanges());

    EXPECT_TRUE(editor.SaveBTNClick());
    EXPECT_TRUE(host.saveChoices.empty());
    EXPECT_EQ(host.lastSaveFormats, saveFormats());  // only the export asked for a name
    // Unlike Save As, Save adds no ".zxt" and doesn't let the extension choose a format: a project
    // goes into "work.txt".
    EXPECT_EQ(fileBytes(name), projectBytes(editor.document()));
    EXPECT_EQ(editor.currentFileName(), name);
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

// --- Writes that fail -----------------------------------------------------------

// Makes every write past `bytes` fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // A write past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write call fails instead, and the editor gets an error it can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, but could never raise a lowered hard limit, and the destructor would fail to
        // restore it.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes first and the handler second, so the signal stays ignored for as long as
        // the small limit is in force.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

enum class Obstacle { MissingFolder, FolderInTheWay, DiskFull };
enum class SaveCommand { Save, SaveAs };

// Each obstacle meets both commands, since Save takes its target from the current name and Save As
// takes it from the dialog.
class FailedWriteTest : public EditorTest, public ::testing::WithParamInterface<std::tuple<Obstacle, SaveCommand>> {};

std::string failedWriteName(const ::testing::TestParamInfo<std::tuple<Obstacle, SaveCommand>>& info) {
    // Both lists are indexed by enum value and must follow the order of the enumerators.
    const char* obstacles[] = {"MissingFolder", "FolderInTheWay", "DiskFull"};
    const char* commands[] = {"Save", "SaveAs"};
    return std::string(obstacles[static_cast<int>(std::get<0>(info.param))]) + "_" +
           commands[static_cast<int>(std::get<1>(info.param))];
}

TEST_P(FailedWriteTest, ShowsTheFileAndKeepsHistoryNameAndOldFile) {
    const auto [obstacle, command] = GetParam();
    // The folder "missing" is never created, so the file can't be opened for writing at all.
    const QString target = path(obstacle == Obstacle::MissingFolder ? "missing/work.zxt" : "work.zxt");
    const QByteArray previous = "previous content";
    if (obstacle == Obstacle::FolderInTheWay) {
        ASSERT_TRUE(QDir(dir.path()).mkdir("work.zxt"));
    }
    if (obstacle == Obstacle::DiskFull) {
        // Only here does an old file exist, to show that a write which breaks off leaves it whole.
        ASSERT_TRUE(writeBytes(target, previous));
    }
    // Save writes to the current name, so that has to be the target itself. For Save As the name
    // differs from the target, and a failed write must not replace it.
    const QString name = command == SaveCommand::Save ? target : path("current.zxt");
    EditorSetup::fileName(editor, name);
    change();
    change(1);
    if (command == SaveCommand::SaveAs) host.saveChoices.push_back(DialogAnswer{target, 1});

    bool wrote = true;
    {
        // The limit holds for the whole process, test output included, so it is set only for the
        // full disk and ends with this block, before the checks run.
        std::optional<FileSizeLimit> limit;
        // A project file is longer than 1000 bytes, so the failure comes while writing and not
        // when the file is opened.
        if (obstacle == Obstacle::DiskFull) limit.emplace(1000);
        wrote = command == SaveCommand::Save ? editor.SaveBTNClick() : editor.SaveAsBTNClick();
    }

    EXPECT_FALSE(wrote);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(namesFileAndReason(host.errors[0], target)) << host.errors[0].toStdString();
    EXPECT_EQ(editor.history().UNDOCNT(), 2);
    EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);
    EXPECT_EQ(editor.currentFileName(), name);
    if (obstacle == Obstacle::DiskFull) {
        // Emptying the target before the new content is complete would fail this check.
        EXPECT_EQ(fileBytes(target), previous);
    }
    if (obstacle == Obstacle::FolderInTheWay) {
        EXPECT_TRUE(QFileInfo(target).isDir());
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, FailedWriteTest,
                         ::testing::Combine(::testing::Values(Obstacle::MissingFolder, Obstacle::FolderInTheWay,
                                                              Obstacle::DiskFull),
                                            ::testing::Values(SaveCommand::Save, SaveCommand::SaveAs)),
                         failedWriteName);

// --- The unsaved-changes prompts -----------------------------------------------

enum class Command { New, Open, Quit, CloseBox };
// Yes has three outcomes, because the save it starts can succeed, be cancelled in its own dialog
// or fail on disk. Only YesSaved and No let the command go on.
enum class Reply { Cancel, No, YesSaved, YesDialogCancelled, YesSaveFailed };

class PromptTest : public EditorTest, public ::testing::WithParamInterface<std::tuple<Command, Reply>> {
protected:
    // Runs the command; true when it went on past its confirmation.
    bool run(Command command) {
        switch (command) {
        // The test has put glyph 33 into cell 0 beforehand, so a zero there means that the screen
        // was cleared.
        case Command::New: editor.NewBTNClick(); return editor.document().SIMBOL_NEW[0] == 0;
        case Command::Open: editor.OpenBTNClick(); return editor.document() == otherDocument();
        // Quit only asks the host to close; the request count shows whether it got that far.
        case Command::Quit: editor.QuitBTNClick(); return host.closeRequests == 1;
        // The close box gives its answer as the return value and makes no close request of its
        // own.
        case Command::CloseBox: return editor.confirmClose();
        }
        return false;
    }
};

std::string promptName(const ::testing::TestParamInfo<std::tuple<Command, Reply>>& info) {
    // Both lists follow the order of their enum, as the value is the index.
    const char* commands[] = {"New", "Open", "Quit", "CloseBox"};
    const char* replies[] = {"Cancel", "No", "YesSaved", "YesDialogCancelled", "YesSaveFailed"};
    return std::string(commands[static_cast<int>(std::get<0>(info.param))]) + "_" +
           replies[static_cast<int>(std::get<1>(info.param))];
}

TEST_P(PromptTest, CancelKeepsNoDiscardsYesSavesFirst) {
    const auto [command, reply] = GetParam();
    const QString other = path("other.zxt");
    ASSERT_TRUE(writeBytes(other, projectBytes(otherDocument())));
    // Queued for every command, though only Open takes it. After a stopped command it must still
    // be in the queue.
    host.openChoices.push_back(other);
    change();
    // Copied before the command runs, because New and Open replace the document while the saved
    // file must hold the edited one.
    const Document edited = editor.document();

    switch (reply) {
    case Reply::Cancel: host.answers.push_back(Answer::Cancel); break;
    case Reply::No: host.answers.push_back(Answer::DontSave); break;
    case Reply::YesSaved:
        host.answers.push_back(Answer::Save);
        host.saveChoices.push_back(DialogAnswer{path("saved.zxt"), 1});
        break;
    // The reply is Save but no file name is queued, so the save dialog that follows counts as
    // cancelled.
    case Reply::YesDialogCancelled: host.answers.push_back(Answer::Save); break;
    case Reply::YesSaveFailed:
        host.answers.push_back(Answer::Save);
        // The folder doesn't exist, so the dialog is accepted and the write then fails.
        host.saveChoices.push_back(DialogAnswer{path("missing/saved.zxt"), 1});
        break;
    }
    const bool wentOn = run(command);

    // A document without a file name is called "untitled". Quit and the close box ask the same
    // question.
    const std::map<Command, QString> prompts = {
        {Command::New, "Save changes to untitled before starting a new screen?"},
        {Command::Open, "Save changes to untitled before opening another file?"},
        {Command::Quit, "Save changes to untitled before closing?"},
        {Command::CloseBox, "Save changes to untitled before closing?"},
    };
    // Compares the whole list, so a second question from the same command would fail too.
    EXPECT_EQ(host.warnings, std::vector<QString>{prompts.at(command)});
    const bool goesOn = reply == Reply::No || reply == Reply::YesSaved;
    EXPECT_EQ(wentOn, goesOn);
    EXPECT_EQ(QFileInfo::exists(path("saved.zxt")), reply == Reply::YesSaved);
    if (reply == Reply::YesSaved) {
        // Holds the edited cells only if the save ran before New or Open replaced the document.
        EXPECT_EQ(fileBytes(path("saved.zxt")), projectBytes(edited));
    }
    EXPECT_EQ(host.errors.size(), reply == Reply::YesSaveFailed ? 1u : 0u);
    // A save that was cancelled or failed must stop the command just as Cancel does, or the
    // unsaved work would be lost.
    if (!goesOn) {
        EXPECT_EQ(editor.document(), edited);
        EXPECT_EQ(editor.history().UNDOCNT(), 1);
        EXPECT_TRUE(editor.currentFileName().isEmpty());
        EXPECT_EQ(host.closeRequests, 0);
        EXPECT_EQ(host.openChoices.size(), 1u);  // the open dialog was not shown
    }
}

// Four commands with five replies give 20 tests.
INSTANTIATE_TEST_SUITE_P(Replies, PromptTest,
                         ::testing::Combine(::testing::Values(Command::New, Command::Open, Command::Quit,
                                                              Command::CloseBox),
                                            ::testing::Values(Reply::Cancel, Reply::No, Reply::YesSaved,
                                                              Reply::YesDialogCancelled, Reply::YesSaveFailed)),
                         promptName);

TEST_F(EditorTest, UnchangedDocumentIsNotAskedAbout) {
    ASSERT_TRUE(writeBytes(path("other.zxt"), projectBytes(otherDocument())));
    host.openChoices.push_back(path("other.zxt"));
    editor.OpenBTNClick();
    editor.NewBTNClick();
    // Neither the Open nor the New before it leaves anything unsaved, so no answers are queued.
    // This call makes no close request, which leaves the single one counted below to Quit.
    EXPECT_TRUE(editor.confirmClose());
    editor.QuitBTNClick();
    EXPECT_TRUE(host.warnings.empty());
    EXPECT_EQ(host.closeRequests, 1);
}

// The questions name the file, and after each write the status line says what was written.
TEST_F(EditorTest, QuestionsAndStatusLinesNameTheFile) {
    change();
    host.saveChoices.push_back(DialogAnswer{path("screen.zxt"), 1});
    ASSERT_TRUE(editor.SaveBTNClick());
    change();
    host.saveChoices.push_back(DialogAnswer{path("moving.gif"), 1});  // a typed extension chooses its row
    editor.SaveAsBTNClick();
    // The GIF export didn't save the second change, so New asks, and it names the project file,
    // not the GIF. No answer is queued, which counts as Cancel.
    editor.NewBTNClick();
    ASSERT_TRUE(writeBytes(path("shot.scr"), screenDumpBytes(otherDocument())));
    ASSERT_TRUE(editor.importFile(path("shot.scr"), ImportOptions{}));
    EXPECT_EQ(host.warnings, std::vector<QString>{"Save changes to screen.zxt before starting a new screen?"});
    EXPECT_EQ(host.statusLines,
              (std::vector<QString>{"Saved screen.zxt", "Exported moving.gif: 1 frame", "Imported shot.scr"}));
}

// The project file holds the border, so a border change is unsaved work, though it
// records nothing and leaves Undo alone.
TEST_F(EditorTest, BorderChangeIsAskedAboutUntilTheProjectIsSaved) {
    // The click lands at 117, 59, five pixels into the third step of 56 across and of 27 down.
    // That sets the border to RED_COLOR_NORMAL, as checked below.
    const auto chooseBorder = [this] { editor.ZXPalitMouseDown(MouseButton::Left, 2 * 56 + 5, 2 * 27 + 5); };
    chooseBorder();
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
    EXPECT_FALSE(editor.window().tool(Tool::Undo).enabled);
    // With the undo count at zero, the unsaved state can't be worked out from the history alone; a
    // border change has to be tracked beside it.
    EXPECT_TRUE(editor.hasUnsavedChanges());
    // Each of the four questions is asked; Cancel keeps the border.
    editor.NewBTNClick();
    // No file is queued either: the question comes before the open dialog, and its Cancel ends the
    // command.
    editor.OpenBTNClick();
    editor.QuitBTNClick();
    EXPECT_FALSE(editor.confirmClose());
    EXPECT_EQ(host.warnings.size(), 4u);
    EXPECT_EQ(host.closeRequests, 0);
    EXPECT_EQ(editor.document().BORDER, RED_COLOR_NORMAL);

    // A complete project save, New and an accepted Open each leave nothing unsaved.
    host.saveChoices.push_back(DialogAnswer{path("border.zxt"), 1});
    ASSERT_TRUE(editor.SaveBTNClick());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    chooseBorder();
    host.answers.push_back(Answer::DontSave);
    editor.NewBTNClick();
    EXPECT_FALSE(editor.hasUnsavedChanges());
    chooseBorder();
    host.answers.push_back(Answer::DontSave);
    host.openChoices.push_back(path("border.zxt"));
    editor.OpenBTNClick();
    EXPECT_FALSE(editor.hasUnsavedChanges());
    // An export is no project save.
    chooseBorder();
    host.saveChoices.push_back(DialogAnswer{path("border.scr"), 2});
    editor.SaveAsBTNClick();
    EXPECT_TRUE(editor.hasUnsavedChanges());
}

// Open reads only regular files: a named pipe without a writer would block the window.
TEST_F(EditorTest, OpenRefusesWhatIsNotARegularFileAtOnce) {
    const QString fifo = path("pipe.zxt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zxt"));
    change();
    const Document before = editor.document();
    // A pipe, a folder and a device: each exists, so none of them passes for a missing file, which
    // Open treats differently.
    for (const QString& name : {fifo, path("folder.zxt"), QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(name.toStdString());
        host.errors.clear();
        // The document keeps its unsaved change through each refusal, so every round is asked
        // again and needs its own answer.
        host.answers.push_back(Answer::DontSave);
        host.openChoices.push_back(name);
        editor.OpenBTNClick();
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_EQ(host.errors[0], QStringLiteral("%1: Not a regular file").arg(name));
        EXPECT_EQ(editor.document(), before);
        EXPECT_EQ(editor.history().UNDOCNT(), 1);
    }
    // The same check applies when a file is opened by name, without the dialog.
    EXPECT_FALSE(editor.openFile(fifo));
}

// The picker frames the pen's glyph from the start, and Open, which draws the new
// glyphs, frames that glyph again and no other.
TEST_F(EditorTest, OpenFramesThePensGlyphOnly) {
    ASSERT_TRUE(writeBytes(path("other.zxt"), projectBytes(otherDocument())));
    ASSERT_TRUE(editor.openFile(path("other.zxt")));
    // The picker fills columns of 16 glyphs downwards in cells of 24 pixels. Glyph 33 has 33 / 16
    // = 2 and 33 % 16 = 1, so its cell starts at 48, 24.
    const int left = 24 * (editor.pen().NSIMBOL / 16), top = 24 * (editor.pen().NSIMBOL % 16);
    int inCell = 0;
    for (int y = 0; y < SIMBOL_HEIGHT; ++y)
        for (int x = 0; x < SIMBOL_WIDTH; ++x) {
            if (editor.picker().Simbol.pixel(x, y) != RED_COLOR_BRIGHT) continue;
            // A red pixel outside the cell would belong to a second frame, or to one left over
            // from before Open.
            ASSERT_TRUE(x >= left && x < left + 24 && y >= top && y < top + 24) << x << "," << y;
            ++inCell;
        }
    // Three sides of a 24-pixel cell drawn one pixel wide give at most 72 pixels, so more than 80
    // needs all four.
    EXPECT_GT(inCell, 4 * 20);  // the four sides of the frame
}

TEST_F(EditorTest, YesOnANamedDocumentSavesWithoutADialog) {
    const QString name = path("named.zxt");
    EditorSetup::fileName(editor, name);
    change();
    const Document edited = editor.document();
    host.answers.push_back(Answer::Save);
    editor.QuitBTNClick();
    // Still empty, so the host was never asked for a file name.
    EXPECT_TRUE(host.lastSaveFormats.empty());
    EXPECT_EQ(fileBytes(name), projectBytes(edited));
    EXPECT_EQ(host.closeRequests, 1);
}

// --- New ------------------------------------------------------------------------

TEST_F(EditorTest, NewStartsFromTheDefaultBorderAndGlyphsAndKeepsPenAndModes) {
    const Document other = otherDocument();
    ASSERT_TRUE(writeBytes(path("other.zxt"), projectBytes(other)));
    // Gives the editor glyphs and a border that differ from the defaults, so that New has
    // something to reset.
    host.openChoices.push_back(path("other.zxt"));
    editor.OpenBTNClick();
    ASSERT_EQ(editor.document(), other);
    change(30);
    EditorSetup::penSymbol(editor, 9);
    EditorSetup::penAttribute(editor, 0x0A);
    EditorSetup::gridShown(editor, false);
    editor.SelectBTNClick();
    EditorSetup::selection(editor, 0, 0, 1, 4);
    editor.CopyBTNClick();  // four cells, and select mode off again
    EditorSetup::zoom(editor, -0.5f);
    // Noted just before New, so that only repaints it causes can raise the count.
    const int invalidations = host.invalidations;
    host.answers.push_back(Answer::DontSave);

    editor.NewBTNClick();

    // As at start-up: the opened file's glyphs and border go with its cells.
    EXPECT_EQ(editor.document(), Document());
    EXPECT_EQ(editor.window().BorderShape, START_BORDER);
    // Pen, grid, clipboard and zoom belong to the editor and not to the document, so New leaves
    // them as they were set above.
    EXPECT_EQ(editor.pen().NSIMBOL, 9);
    EXPECT_EQ(editor.pen().ATRIBUT, 0x0A);
    EXPECT_FALSE(editor.modes().GRIDON);
    EXPECT_EQ(editor.clipboard().PASTECNT(), 4);
    EXPECT_EQ(editor.buffers().NEAR_Z, -0.5f);
    EXPECT_TRUE(editor.currentFileName().isEmpty());
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
    EXPECT_FALSE(editor.window().tool(Tool::Undo).enabled);
    EXPECT_TRUE(sameColours(editor.buffers().COLORBUFFER, rendered()));  // blank cells in the loaded glyph 0
    EXPECT_GT(host.invalidations, invalidations);
}

// --- Open -----------------------------------------------------------------------

TEST_F(EditorTest, OpenReplacesTheDocumentAndRefreshesEverythingShowingIt) {
    editor.ZXSimbolMouseDown(MouseButton::Left, 48 + 5, 24 + 5);  // frames glyph 33
    // The middle of glyph 0's cell is white now. The opened file makes that glyph all ink, so
    // black there afterwards proves that the picker was redrawn.
    ASSERT_EQ(editor.picker().Simbol.pixel(12, 12), WHITE_COLOR_BRIGHT);
    // Four changes with three undone leave one step to undo and three to redo, so Open has both
    // lists to clear. The one remaining change is also why it asks first.
    for (int K = 0; K < 4; ++K) change(K);
    for (int undone = 0; undone < 3; ++undone) editor.UndoClick();
    ASSERT_EQ(editor.history().REDOCNT(), 3);
    const Document other = otherDocument();
    const QString name = path("other.zxt");
    ASSERT_TRUE(writeBytes(name, projectBytes(other)));
    host.openChoices.push_back(name);
    host.answers.push_back(Answer::DontSave);
    const int invalidations = host.invalidations;

    editor.OpenBTNClick();

    EXPECT_EQ(host.lastOpenRows, openRows());
    EXPECT_EQ(editor.document(), other);
    EXPECT_EQ(editor.currentFileName(), name);
    EXPECT_EQ(editor.openDialogName(), name);
    EXPECT_EQ(editor.history().UNDOCNT(), 0);
    EXPECT_EQ(editor.history().REDOCNT(), 0);
    EXPECT_FALSE(editor.window().tool(Tool::Undo).enabled);
    EXPECT_FALSE(editor.window().tool(Tool::Redo).enabled);
    EXPECT_EQ(editor.window().BorderShape, other.BORDER);
    EXPECT_TRUE(sameColours(editor.buffers().COLORBUFFER, rendered()));
    EXPECT_GT(host.invalidations, invalidations);
    // The picker shows the loaded glyphs and keeps its frame on glyph 33 (cell at 48, 24).
    EXPECT_EQ(editor.picker().Simbol.pixel(12, 12), BLACK_COLOR_BRIGHT);
    EXPECT_EQ(editor.picker().Simbol.pixel(48 + 12, 24 + 12), BLACK_COLOR_BRIGHT);
    // This point, 56, 25, lies on the top edge of the frame, clear of the glyph's middle checked
    // above.
    EXPECT_EQ(editor.picker().Simbol.pixel(48 + 8, 24 + 1), RED_COLOR_BRIGHT);
    EXPECT_EQ(editor.picker().X_SC, 48);
    EXPECT_EQ(editor.picker().Y_SC, 24);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(EditorTest, OpenDialogOffersTheNameChosenLast) {
    host.openChoices.push_back(path("gone.zxt"));
    editor.OpenBTNClick();
    // Nothing is queued for this second dialog. It still offers the name chosen before, although
    // no such file exists and nothing was opened.
    editor.OpenBTNClick();
    EXPECT_EQ(host.lastOpenName, path("gone.zxt"));
}

enum class OpenFailure { Cancelled, Missing, WrongFormat, WrongChecksum, Unreadable };

class FailedOpenTest : public EditorTest, public ::testing::WithParamInterface<OpenFailure> {};

std::string failedOpenName(const ::testing::TestParamInfo<OpenFailure>& info) {
    // Indexed by enum value, so the order must match OpenFailure.
    const char* names[] = {"Cancelled", "Missing", "WrongFormat", "WrongChecksum", "Unreadable"};
    return names[static_cast<int>(info.param)];
}

TEST_P(FailedOpenTest, LeavesDocumentHistoryAndName) {
    const QString name = path("current.zxt");
    // A project save gives the editor a real name first; the two changes after it are the history
    // that a failed Open must keep.
    host.saveChoices.push_back(DialogAnswer{name, 1});
    ASSERT_TRUE(editor.SaveAsBTNClick());
    change();
    change(1);
    const Document before = editor.document();
    const std::vector<TCOLORGL> image = editor.buffers().COLORBUFFER;
    // Lets Open get past its question to the dialog, where each failure begins.
    host.answers.push_back(Answer::DontSave);

    const QString chosen = path("chosen.zxt");
    QByteArray damaged = projectBytes(otherDocument());
    // The length and the start of the file stay right, so it is the checksum that refuses it.
    damaged[908 + 5] = 8;  // a cell, so the checksum no longer matches
    switch (GetParam()) {
    case OpenFailure::Cancelled: host.openChoices.push_back(std::nullopt); break;
    case OpenFailure::Missing: host.openChoices.push_back(chosen); break;
    case OpenFailure::WrongFormat:
        // The size is that of a real project, so the file is refused for how it starts and not for
        // its length.
        ASSERT_TRUE(writeBytes(chosen, QByteArray(PROJECT_FILE_SIZE, 'x')));
        host.openChoices.push_back(chosen);
        break;
    case OpenFailure::WrongChecksum:
        ASSERT_TRUE(writeBytes(chosen, damaged));
        host.openChoices.push_back(chosen);
        break;
    case OpenFailure::Unreadable:
        ASSERT_TRUE(QDir(dir.path()).mkdir("chosen.zxt"));
        host.openChoices.push_back(chosen);
        break;
    }

    editor.OpenBTNClick();

    // Holds only if a file is checked completely before any of it replaces the document.
    EXPECT_EQ(editor.document(), before);
    EXPECT_TRUE(sameColours(editor.buffers().COLORBUFFER, image));
    EXPECT_EQ(editor.history().UNDOCNT(), 2);
    EXPECT_TRUE(editor.window().tool(Tool::Undo).enabled);
    EXPECT_EQ(editor.currentFileName(), name);
    switch (GetParam()) {
    case OpenFailure::Cancelled:
    // A chosen file that doesn't exist ends as quietly as a cancelled dialog, with no error shown.
    case OpenFailure::Missing: EXPECT_TRUE(host.errors.empty()); break;
    case OpenFailure::WrongFormat:
        // The message quotes the first eight characters of the file.
        EXPECT_EQ(host.errors, std::vector<QString>{chosen + ": Not a Mosaikon project (it starts with \u201Cxxxxxxxx\u201D)"});
        break;
    case OpenFailure::WrongChecksum:
        EXPECT_EQ(host.errors,
                  std::vector<QString>{chosen + ": The file is damaged: its checksum does not match its contents"});
        break;
    case OpenFailure::Unreadable:
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_TRUE(namesFileAndReason(host.errors[0], chosen)) << host.errors[0].toStdString();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedOpenTest,
                         ::testing::Values(OpenFailure::Cancelled, OpenFailure::Missing, OpenFailure::WrongFormat,
                                           OpenFailure::WrongChecksum, OpenFailure::Unreadable),
                         failedOpenName);


// Two Save As rows write ".tap": the row chosen decides, and the BASIC program
// tells its size in the status bar until the next file is written.
TEST_F(EditorTest, SaveAsATapeByItsRow) {
    change();
    const std::vector<const FileFormat*> rows = saveFormats();
    // Turns a format into the dialog's row number: the first entry is at distance 0 and becomes
    // row 1. Entries are compared by address, so the argument must be the table's own entry and
    // not a copy. One that isn't listed would give a number past the last row, and nothing would
    // be written.
    const auto rowOf = [&](const FileFormat& format) {
        return static_cast<int>(std::ranges::find(rows, &format) - rows.begin()) + 1;
    };
    host.saveChoices.push_back(DialogAnswer{path("program.tap"), rowOf(basicTapeFormat())});
    EXPECT_FALSE(editor.SaveAsBTNClick());
    EXPECT_EQ(fileBytes(path("program.tap")),
              programTapeBytes("program", basicScreen(editor.document(), "program").program, {}, TapeFormat::Tap));
    // The size line is worked out from the document, so it can be compared after the export
    // without reading the tape.
    EXPECT_EQ(host.statusLines.back(), "Exported program.tap: " + basicSizeLine(editor.document()));
    EXPECT_TRUE(basicSizeLine(editor.document()).startsWith("BASIC program "));

    // Looking a format up by the name "x.tap" alone gives the loader row, as the loader bytes
    // checked below confirm.
    host.saveChoices.push_back(DialogAnswer{path("loader.tap"), rowOf(*exportFormatFor("x.tap"))});
    EXPECT_FALSE(editor.SaveAsBTNClick());
    EXPECT_EQ(fileBytes(path("loader.tap")), loaderTapeBytes(editor.document(), "loader", TapeFormat::Tap));
    // Compares the full line, so a size left over from the BASIC export would show up here.
    EXPECT_EQ(host.statusLines.back(), "Exported loader.tap");
}

}  // namespace
}  // namespace mosaikon
