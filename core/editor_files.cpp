// New, Open, Save, Save As and Quit. Nothing here discards the user's work
// unless a project file was written or the user said No.
#include <QDir>
#include <QFileInfo>
#include <array>

#include "editor.h"
#include "file_names.h"
#include "picture_export.h"
#include "project_file.h"
#include "screen_dump.h"

namespace mosaikon {

const QString OPEN_FILTER = QStringLiteral("mosaikon file|*.zxt|All File|*.*");
const QString SAVE_FILTER =
    QStringLiteral("mosaikon file|*.zxt|SCR|*.scr|Bitmap Picture|*.bmp|Portable Network Graphic|*.png");

namespace {

const QString SAVE_SUFFIX = QStringLiteral(".zxt");
const QString PROMPT_NEW = QStringLiteral("Do you want save changes before create new?");
const QString PROMPT_OPEN = QStringLiteral("Do you want save changes before open file?");
const QString PROMPT_EXIT = QStringLiteral("Do you want save changes before exit?");

struct SaveFormat {
    const char* extension;
    WriteResult (*write)(const QString& NAME, const Document& doc);
    bool project;  // only the project file holds the whole work
};

// By the save dialog's filter index, 1 to 4; the first is the project file.
const std::array<SaveFormat, 4> SAVE_FORMATS = {{
    {".zxt", SAVESFILE, true},
    {".scr", SAVESSCRFILE, false},
    {".bmp", SAVESBMPFILE, false},
    {".png", SAVESPNGFILE, false},
}};
const SaveFormat& PROJECT_FORMAT = SAVE_FORMATS[0];

QString shownName(const QString& name) { return QDir::toNativeSeparators(name); }

// Writers are atomic, so a failed write leaves any existing file as it was.
bool writeFile(const QString& name, const SaveFormat& format, const Document& doc, MessageSink& messages) {
    const WriteResult result = format.write(name, doc);
    if (!result.ok)
        messages.showError(QStringLiteral("Cannot write the file %1: %2").arg(shownName(name), result.reason));
    return result.ok;
}

}  // namespace

QString RASH(const QString& name) {
    const qsizetype nameStart = name.lastIndexOf(u'/') + 1;
    for (const qsizetype extension : {3, 4}) {
        const qsizetype dot = name.size() - extension - 1;
        if (dot >= nameStart && name[dot] == u'.') return name.left(dot);
    }
    return name;
}

bool Editor::confirmStep(const QString& prompt) {
    if (!hasUnsavedChanges()) return true;
    switch (host_.askWarning(prompt)) {
    case Answer::Yes:
        return SaveBTNClick();  // the work is only safe once the project file is written
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void Editor::NewBTNClick() {
    if (!confirmStep(PROMPT_NEW)) return;
    doc.clearCells();
    gl.DRAWSCREENGL(doc);
    invalidate();
    resetHistory();
    ui.panels[INDEX_NAME].clear();
}

void Editor::OpenBTNClick() {
    if (!confirmStep(PROMPT_OPEN)) return;
    const std::optional<QString> chosen = host_.chooseOpenFile(OPEN_FILTER, openDialogName);
    if (!chosen) return;
    openDialogName = *chosen;
    if (!QFileInfo::exists(*chosen)) return;

    // Read into a copy so that nothing of a file that is not accepted reaches the document.
    Document loaded = doc;
    const ReadResult result = OPENFILE(*chosen, loaded, host_);
    if (result.status == ReadStatus::Unreadable) {
        host_.showError(QStringLiteral("Cannot read the file %1: %2").arg(shownName(*chosen), result.reason));
        return;
    }
    if (result.status != ReadStatus::Accepted) return;  // the reader has shown why

    doc = loaded;
    resetHistory();
    ui.panels[INDEX_NAME] = *chosen;
    ui.BorderShape = doc.BORDER;
    DRAWSIMBOLS(Simbol, GRIDSC, doc.SIMBOL, false);
    // The glyphs were drawn over the red frame: frame the same glyph again.
    const std::int32_t framed = (X_SC / GRIDSC.DELT_GRID.DX) * GRIDSC.N_GRID.NY + Y_SC / GRIDSC.DELT_GRID.DY;
    MARKSIMBOL(Simbol, GRIDSC, X_SC, Y_SC, framed, doc.SIMBOL);
    gl.DRAWSCREENGL(doc);
    invalidate();
}

bool Editor::SaveBTNClick() {
    const QString name = currentFileName();
    if (name.isEmpty()) return SaveAsBTNClick();
    if (!writeFile(name, PROJECT_FORMAT, doc, host_)) return false;
    resetHistory();
    return true;
}

bool Editor::SaveAsBTNClick() {
    const std::optional<SaveChoice> choice = host_.chooseSaveFile(SAVE_FILTER, SAVE_SUFFIX);
    if (!choice || choice->filterIndex < 1 || choice->filterIndex > static_cast<int>(SAVE_FORMATS.size()))
        return false;
    const SaveFormat& format = SAVE_FORMATS[choice->filterIndex - 1];
    // The extension follows the filter, not the name that was typed.
    const QString name = RASH(choice->name) + QLatin1String(format.extension);
    if (!writeFile(name, format, doc, host_)) return false;
    // An export is a copy: the document still has the same unsaved changes and name.
    if (!format.project) return false;
    ui.panels[INDEX_NAME] = name;
    resetHistory();
    return true;
}

void Editor::QuitBTNClick() {
    if (confirmStep(PROMPT_EXIT)) host_.closeMainWindow();
}

bool Editor::confirmClose() { return confirmStep(PROMPT_EXIT); }

}  // namespace mosaikon
