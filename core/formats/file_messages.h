// The one-line messages that tell the user a file could not be read or written,
// the same from every command: the file's name, then why.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace mosaikon {

// "NAME: reason"
inline QString cannotReadMessage(const QString& name, const QString& reason) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), reason);
}

// A reason, which other messages take in mid-sentence, as a sentence of its own:
// the editor's boxes say "NAME: Reason".
inline QString asSentence(QString reason) {
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return reason;
}

// A file as the user knows it: its name without the folder, or "untitled" before
// the first save.
inline QString shownFileName(const QString& path) {
    return path.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path).fileName();
}

// The steps that leave the document as it stands, in the words of the question
// asked before them while it has unsaved changes.
// (An import is one undoable action that keeps the name, so it leaves nothing behind.)
enum class LeavingStep { New, Open, Exit };

// "Save changes to NAME before opening another file?"
inline QString saveChangesQuestion(const QString& path, LeavingStep step) {
    const char* doing = step == LeavingStep::New      ? "starting a new screen"
                        : step == LeavingStep::Open ? "opening another file"
                                                    : "closing";
    return QStringLiteral("Save changes to %1 before %2?").arg(shownFileName(path), QLatin1String(doing));
}

// "Saved screen.zxt", or for an export "Exported screen.gif: 2 frames"
inline QString writtenMessage(const QString& path, bool project, const QString& detail) {
    const QString line = QStringLiteral("%1 %2").arg(project ? QStringLiteral("Saved") : QStringLiteral("Exported"),
                                                     shownFileName(path));
    return detail.isEmpty() ? line : line + QStringLiteral(": ") + detail;
}

// "Cannot write the file NAME: reason"
inline QString cannotWriteMessage(const QString& name, const QString& reason) {
    return QStringLiteral("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(name), reason);
}

}  // namespace mosaikon
