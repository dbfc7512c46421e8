// Import: screens from screen dumps, tapes, snapshots and pictures become the
// document's cells (and a tape's border, and glyphs made for a picture), as one
// action that a single Undo takes back.
#include <QFile>

#include "editor/editor.h"
#include "formats/project_file.h"
#include "formats/screen_import.h"
#include "formats/screens_file.h"
#include "model/glyph_usage.h"
#include "model/imported_screen.h"
#include "picture/import_preview.h"

namespace mosaikon {

// The file's content picks the path: a project adds its screens at once, a dump, tape or snapshot
// is imported with default options, and only a picture that decodes gets the options box.
void Editor::ImportBTNClick() {
    const std::optional<FileChoice> chosen = host_.chooseOpenFile(QStringLiteral("Import"), importRows(), importDialogName_);
    if (!chosen) return;
    // Kept before the file is read, so the next dialog gets this name even if reading fails.
    importDialogName_ = chosen->name;
    const std::optional<QByteArray> bytes = readImported(chosen->name);
    if (!bytes) return;
    if (isProjectFile(*bytes)) {
        importProject(chosen->name, *bytes);
        return;
    }
    const std::optional<ImportKind> kind = importKindOf(chosen->name, *bytes);
    // An unknown kind also compares unequal to Picture, so it goes this way too and importBytesOf
    // refuses it with a message. An empty file has nothing to decode for a preview.
    if (kind != ImportKind::Picture || bytes->isEmpty()) {
        importBytesOf(chosen->name, *bytes, kind, ImportOptions{});
        return;
    }
    // Decoded once: the options box shows what each choice gives, and the import
    // takes the very cells it showed.
    const DecodedPicture decoded = decodeImportedPicture(*bytes, chosen->name);
    if (!decoded.image) {
        cannotRead(chosen->name, decoded.message);
        return;
    }
    // Glyphs made for the picture may be any that no cell shows but this screen's,
    // which the import replaces.
    const int screen = edited_.currentScreen();
    const ImportPreview preview(*decoded.image, document().SIMBOL, chosen->name,
                                freeGlyphs(screenDocuments(edited_), screen, GlyphBudget::Unshown, screen));
    // Cancelling leaves both the document and the kept options as they were. The kept glyph and
    // dither choices also serve traceReference.
    if (const std::optional<ImportOptions> options = host_.chooseImportOptions(preview, importOptions_)) {
        importOptions_ = *options;
        applyImport(chosen->name, preview.imported(*options));
    }
}

// The path without dialogs: the options come from the caller and are not kept, and a project file
// ignores them.
bool Editor::importFile(const QString& name, const ImportOptions& options) {
    const std::optional<QByteArray> bytes = readImported(name);
    if (bytes && isProjectFile(*bytes)) return importProject(name, *bytes);
    return bytes && importBytesOf(name, *bytes, importKindOf(name, *bytes), options);
}

// Open and read failures are reported here, so callers only have to stop on an empty result.
std::optional<QByteArray> Editor::readImported(const QString& name) {
    if (!isRegularFile(name)) return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        cannotRead(name, file.errorString());
        return std::nullopt;
    }
    QString reason;
    std::optional<QByteArray> bytes = readImportBytes(file, reason);
    if (!bytes) cannotRead(name, reason);
    return bytes;
}

bool Editor::importBytesOf(const QString& name, const QByteArray& bytes, std::optional<ImportKind> kind,
                           const ImportOptions& options) {
    if (!kind) return cannotRead(name, QStringLiteral("not a screen dump, tape, snapshot or picture"));
    const ImportResult result = importBytes(bytes, kind, name, document().SIMBOL, options);
    if (!result.screen) return cannotRead(name, result.message);
    applyImport(name, *result.screen);
    return true;
}

void Editor::applyImport(const QString& name, const ImportedScreen& screen) {
    {
        // The edit lives in a block of its own, so it is finished before the cursor's cell is
        // looked up again and the redraw is asked for.
        DocumentEdit importing = edit(EditKind::Action);
        writeImportedScreen(screen, importing);
    }
    pointAtCursorCell();
    invalidate();
    host_.showImportReport(importReport(screen));
    host_.showStatus(QStringLiteral("Imported ") + shownFileName(name));
}

bool Editor::isProjectFile(const QByteArray& bytes) { return hasProjectMagic(bytes) || hasScreensMagic(bytes); }

// The file is parsed into a local list first, so one that does not parse leaves the project
// untouched.
bool Editor::importProject(const QString& name, const QByteArray& bytes) {
    Screens screens;
    if (const std::optional<QString> reason = parseProject(bytes, screens)) return cannotRead(name, *reason);
    // The new screens go in right after the current one: with screen 2 current, the first of them
    // becomes 3.
    if (!edit(EditKind::ScreenList).insertScreens(edited_.currentScreen() + 1, screens))
        return cannotRead(name, QStringLiteral("the project already holds %1 screens").arg(MAX_SCREENS));
    invalidate();
    const qsizetype added = std::ssize(screens);
    // The last two texts are filled in by one arg call, so a file name that itself contains %2 or
    // %3 is not taken for a placeholder.
    host_.showStatus(QStringLiteral("Added %1 %2 from %3")
                         .arg(added)
                         .arg(added == 1 ? QStringLiteral("screen") : QStringLiteral("screens"), shownFileName(name)));
    return true;
}

// A name of an importable kind goes into the current document with default options and no
// question. Any other name is opened as a document, which confirmStep can stop.
void Editor::takeFile(const QString& name) {
    if (importKindOf(name)) {
        importFile(name, ImportOptions{});
        return;
    }
    if (confirmStep(LeavingStep::Open)) openFile(name);
}

}  // namespace mosaikon
