// The recovery files of editors that no longer run, found at start-up.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "formats/recovery_file.h"
#include "recovery/held_lock.h"

namespace mosaikon {

// A dead editor's copy, locked by this process while the user decides on it, so
// that an editor starting at the same time never offers it too.
class OrphanCopy {
public:
    OrphanCopy(QString folder, QString id, RecoveryCopy copy, QDateTime changed, HeldLock lock);

    const RecoveryCopy& copy() const { return copy_; }
    QDateTime changed() const { return changed_; }
    // "Mosaikon editor stopped without saving “NAME” (last changed HH:MM). Recover it?"
    QString question() const;
    // Asked before a discarded copy goes: "Discard the unsaved changes to NAME for good?"
    QString discardQuestion() const;
    // Recovered into this editor's own copy, or discarded: the file goes.
    void remove();
    // Kept for the next start: the lock is released, the file stays.
    void keep() { lock_.release(); }

private:
    // The file's name without its folder, or "untitled".
    QString shownName() const;

    QString folder_;
    QString id_;
    RecoveryCopy copy_;
    QDateTime changed_;
    HeldLock lock_;
};

struct OrphanScan {
    std::vector<OrphanCopy> copies;  // newest first
    QStringList damaged;             // "file: reason" of each copy renamed aside to .damaged
};

// The notice, given once, about the copies renamed aside.
QString damagedCopiesMessage(const QStringList& damaged);

// Looks through `folder` for copies whose editor's lock is free. A copy without
// unsaved changes holds nothing the saved file lacks and is removed; a damaged
// one is renamed aside, never loaded nor deleted; files left by a write that
// never finished are removed.
OrphanScan claimOrphanCopies(const QString& folder);

}  // namespace mosaikon
