// The running editor's recovery file: written whole after every change, flushed
// to disk at most once a second, locked for as long as the editor runs.
#pragma once

#include <QString>
#include <optional>

#include "formats/file_result.h"
#include "formats/recovery_file.h"
#include "recovery/held_lock.h"

namespace mosaikon {

// $XDG_STATE_HOME/mosaikon/recovery, or ~/.local/state/mosaikon/recovery when
// the variable is unset or not an absolute path.
QString recoveryFolder();

// How long a written copy may wait for its flush.
constexpr int RECOVERY_FLUSH_DELAY_MS = 1000;

class RecoveryKeeper {
public:
    // Takes a file name of its own in `folder` and locks it; a folder that cannot
    // be made or written is tried again at every write.
    explicit RecoveryKeeper(QString folder);
    // Releases the lock and keeps the copy, as a killed editor would leave it.
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // Writes the copy beside its place and renames it over the previous one, so
    // a reader sees either whole. Returns the reason when this write failed and
    // the one before did not: the moment to tell the user. Failures in a row
    // after the first return nothing; the previous copy stays as it was.
    std::optional<QString> write(const RecoveryCopy& copy);
    // Whether the last write failed: the copy on disk is older than the document.
    bool failing() const { return failing_; }
    // Whether a written copy has not yet reached the disk.
    bool unflushed() const { return unflushed_; }
    // fdatasync of the copy, then of the folder that names it.
    WriteResult flush();
    // A clean exit: the copy and the lock go.
    void discard();

    QString path() const;  // the copy's file

private:
    WriteResult takeLock();
    WriteResult writeWhole(const QByteArray& bytes);
    QString file(const char* suffix) const;

    QString folder_;
    QString id_;
    HeldLock lock_;
    bool failing_ = false;
    bool unflushed_ = false;
};

}  // namespace mosaikon
