// New, Open, Save, Save As and Quit. Nothing here discards the user's work
// unless a project file was written or the user said No.
#include <QFile>
#include <QFileInfo>

#include "editor/editor.h"
#include "formats/file_messages.h"
#include "formats/screens_file.h"

namespace mosaikon {

bool Editor::confirmStep(LeavingStep step) {
    if (!hasUnsavedChanges()) return true;
    switch (host_.askToSave(saveChangesQuestion(currentFileName(), step))) {
    case Answer::Save:
        return save();  // the work is only safe once the project file is written
    case Answer::DontSave:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

// Writers are atomic, so a failed write leaves any existing file as it was.
bool Editor::writeDocument(const QString& name, const FileFormat& format, bool zx0) {
    const WriteResult result = writeScreens(format, name, edited_.screens(), edited_.currentScreen(), zx0);
    if (!result.ok) {
        host_.showError(cannotWriteMessage(name, result.reason));
        return false;
    }
    // A format that tells more of what it wrote ("BASIC program 1,143 bytes") says so.
    const QString detail = format.note ? format.note(document()) : result.detail;
    host_.showStatus(writtenMessage(name, format.role == FormatRole::Project, detail));
    return true;
}

void Editor::NewBTNClick() {
    if (!confirmStep(LeavingStep::New)) return;
    // As at start-up: nothing of the document left behind, its border and glyphs included.
    edit(EditKind::Replace).replace(Document(), QString(), false);
    invalidate();
}

void Editor::OpenBTNClick() {
    if (!confirmStep(LeavingStep::Open)) return;
    const std::optional<FileChoice> chosen = host_.chooseOpenFile(QStringLiteral("Open"), openRows(), openDialogName_);
    if (!chosen) return;
    openDialogName_ = chosen->name;
    if (!QFileInfo::exists(chosen->name)) return;
    openFile(chosen->name);
}

bool Editor::cannotRead(const QString& name, const QString& reason) {
    host_.showError(cannotReadMessage(name, asSentence(reason)));
    return false;
}

bool Editor::isRegularFile(const QString& name) {
    const QFileInfo info(name);
    return !info.exists() || info.isFile() || cannotRead(name, QStringLiteral("not a regular file"));
}

bool Editor::openFile(const QString& name) {
    if (!isRegularFile(name)) return false;

    // Read into a copy so that nothing of a file that is not accepted reaches the document.
    Screens loaded;
    const ReadResult result = OPENFILE(name, loaded);
    if (result.status != ReadStatus::Accepted) return cannotRead(name, result.reason);

    edit(EditKind::Replace).replaceScreens(loaded, 0, name, false);
    // Said first, so that a note on the reference picture brought back is the line left shown.
    host_.showStatus(QStringLiteral("Opened ") + shownFileName(name));
    bringReferenceBack(name);
    invalidate();
    return true;
}

void Editor::restoreDocument(const Document& doc, const QString& name) { restoreScreens({Screen{.document = doc}}, name); }

void Editor::restoreScreens(const Screens& screens, const QString& name, int current) {
    edit(EditKind::Replace).replaceScreens(screens, current, name, true);
    invalidate();
    host_.showStatus(QStringLiteral("Recovered"));
}

bool Editor::SaveBTNClick() { return save(); }

bool Editor::SaveAsBTNClick() { return saveAs(); }

bool Editor::save() {
    const QString name = currentFileName();
    if (name.isEmpty()) return saveAs();
    if (!writeDocument(name, projectFormat())) return false;
    edit(EditKind::Saved).markSaved(name);
    keepReferenceBeside(name);
    return true;
}

bool Editor::saveAs() {
    const std::vector<const FileFormat*> offered = saveFormats();
    const std::optional<FileChoice> chosen = host_.chooseSaveFile(QStringLiteral("Save As"), offered);
    if (!chosen) return false;
    const auto [name, format, zx0] = savedChoice(*chosen, offered);
    if (!writeDocument(name, *format, zx0)) return false;
    // An export is a copy: the document still has the same unsaved changes and name.
    if (format->role != FormatRole::Project) return false;
    edit(EditKind::Saved).markSaved(name);
    keepReferenceBeside(name);
    return true;
}

void Editor::QuitBTNClick() {
    if (confirmStep(LeavingStep::Exit)) host_.closeMainWindow();
}

bool Editor::confirmClose() { return confirmStep(LeavingStep::Exit); }

}  // namespace mosaikon
