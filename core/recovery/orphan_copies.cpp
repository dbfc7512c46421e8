/*
 * Finds what stopped editors left in a folder and claims it for recovery. The ids come from the
 * file names, and taking an id's lock shows that no running editor holds it. Copies with unsaved
 * work are returned together with their lock, damaged ones are renamed and reported, and leftovers
 * without unsaved work are deleted.
 */
#include "recovery/orphan_copies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "formats/file_messages.h"
#include "recovery/recovery_names.h"

namespace mosaikon {

namespace {

QString named(const QString& folder, const QString& id, const char* suffix) {
    return folder + '/' + id + QLatin1String(suffix);
}

// The copy, the unfinished write and the lock of one editor.
void removeFiles(const QString& folder, const QString& id) {
    for (const char* suffix : {recovery_names::COPY, recovery_names::WRITING, recovery_names::LOCK})
        QFile::remove(named(folder, id, suffix));
}

// The ids of every editor that left a copy or a lock in the folder.
QSet<QString> editorIds(const QString& folder) {
    // A set, because an editor that left both a copy and a lock would otherwise be listed twice.
    QSet<QString> ids;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*") + recovery_names::COPY,
                                                      QStringLiteral("*") + recovery_names::LOCK},
                                                     QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        for (const char* suffix : {recovery_names::COPY, recovery_names::LOCK})
            if (name.endsWith(QLatin1String(suffix))) ids.insert(name.chopped(qstrlen(suffix)));
    return ids;
}

}  // namespace

// The lock moves in with the copy, so other processes cannot claim it while the user is being
// asked.
OrphanCopy::OrphanCopy(QString folder, QString id, RecoveryCopy copy, QDateTime changed, HeldLock lock)
    : folder_(std::move(folder)), id_(std::move(id)), copy_(std::move(copy)), changed_(changed), lock_(std::move(lock)) {}

QString OrphanCopy::shownName() const {
    return shownFileName(copy_.fileName);
}

QString OrphanCopy::question() const {
    return QStringLiteral("Mosaikon editor stopped without saving \u201C%1\u201D (last changed %2). Recover it?")
        .arg(shownName(), changed_.toLocalTime().toString(QStringLiteral("HH:mm")));
}

QString OrphanCopy::discardQuestion() const {
    return QStringLiteral("Discard the unsaved changes to %1 for good?").arg(shownName());
}

QString damagedCopiesMessage(const QStringList& damaged) {
    return QStringLiteral("Some unsaved work could not be recovered: its recovery copy is damaged. "
                          "The copy was not opened; it was renamed to end in .damaged and kept.\n\n%1")
        .arg(damaged.join('\n'));
}

void OrphanCopy::remove() {
    // The files go while the lock is still held, so no other editor can claim the copy halfway
    // through.
    removeFiles(folder_, id_);
    lock_.release();
}

OrphanScan claimOrphanCopies(const QString& folder) {
    OrphanScan scan;
    for (const QString& id : editorIds(folder)) {
        // IfMissing also covers a copy without a lock file: one is created and locked. Unless
        // moved into scan.copies, the lock is released at the end of each pass.
        HeldLock lock = HeldLock::take(named(folder, id, recovery_names::LOCK), HeldLock::Create::IfMissing);
        if (!lock.held()) continue;  // a running editor's, or a lock this process cannot take
        const QString path = named(folder, id, recovery_names::COPY);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // Gone (its editor ended cleanly meanwhile, or died before its first write).
            if (!file.exists()) removeFiles(folder, id);
            continue;
        }
        const QByteArray bytes = file.readAll();
        const QDateTime changed = QFileInfo(file).lastModified();
        file.close();
        RecoveryCopy copy;
        if (const std::optional<QString> reason = parseRecoveryFile(bytes, copy)) {
            // QFile::rename does not overwrite, so an earlier damaged copy under this id has to
            // make way first.
            QFile::remove(named(folder, id, recovery_names::DAMAGED));
            QFile::rename(path, named(folder, id, recovery_names::DAMAGED));
            removeFiles(folder, id);
            scan.damaged << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), *reason);
        } else if (!copy.unsaved) {
            removeFiles(folder, id);
        } else {
            scan.copies.emplace_back(folder, id, std::move(copy), changed, std::move(lock));
        }
    }
    // Sorted by time of change, newest first.
    std::ranges::sort(scan.copies, std::greater{}, &OrphanCopy::changed);
    return scan;
}

}  // namespace mosaikon
