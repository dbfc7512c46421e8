#include "recovery/recovery_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "recovery/recovery_names.h"

namespace mosaikon {

namespace {

WriteResult failed() { return {false, systemReason()}; }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Writes all of `bytes` to a new file; the file is gone again when that fails.
WriteResult writeNewFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = encoded(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failed();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;  // a write that takes nothing without a reason
            const WriteResult result = failed();
            ::close(fd);
            ::unlink(name.constData());
            return result;
        }
        done += n;
    }
    if (::close(fd) != 0) {
        const WriteResult result = failed();
        ::unlink(name.constData());
        return result;
    }
    return {};
}

// fdatasync of a file or folder opened only for it.
bool syncPath(const QString& path, int flags) {
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

QString recoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/mosaikon/recovery");
}

RecoveryKeeper::RecoveryKeeper(QString folder) : folder_(std::move(folder)) { takeLock(); }

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::file(const char* suffix) const { return folder_ + '/' + id_ + QLatin1String(suffix); }

QString RecoveryKeeper::path() const { return file(recovery_names::COPY); }

// A new id each try: the process id keeps names apart among running editors, the
// random part from a dead editor that had the same process id.
WriteResult RecoveryKeeper::takeLock() {
    if (lock_.held()) return {};
    if (!QDir().mkpath(folder_)) return {false, QStringLiteral("Cannot make the folder %1").arg(folder_)};
    for (int attempt = 0; attempt < 16; ++attempt) {
        id_ = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        lock_ = HeldLock::take(file(recovery_names::LOCK), HeldLock::Create::OnlyNew);
        if (lock_.held()) return {};
        // Taken by another editor, or by one looking for dead copies between our create and lock.
        if (errno != EEXIST && errno != EWOULDBLOCK) return failed();
    }
    return failed();
}

WriteResult RecoveryKeeper::writeWhole(const QByteArray& bytes) {
    if (const WriteResult locked = takeLock(); !locked.ok) return locked;
    const QString writing = file(recovery_names::WRITING);
    if (const WriteResult written = writeNewFile(writing, bytes); !written.ok) return written;
    if (::rename(encoded(writing).constData(), encoded(path()).constData()) != 0) {
        const WriteResult result = failed();
        ::unlink(encoded(writing).constData());
        return result;
    }
    return {};
}

std::optional<QString> RecoveryKeeper::write(const RecoveryCopy& copy) {
    const WriteResult result = writeWhole(recoveryFileBytes(copy));
    if (result.ok) {
        failing_ = false;
        unflushed_ = true;
        return std::nullopt;
    }
    if (std::exchange(failing_, true)) return std::nullopt;
    return result.reason;
}

WriteResult RecoveryKeeper::flush() {
    unflushed_ = false;
    if (!syncPath(path(), 0) || !syncPath(folder_, O_DIRECTORY)) return failed();
    return {};
}

void RecoveryKeeper::discard() {
    if (!lock_.held()) return;
    for (const char* suffix : {recovery_names::COPY, recovery_names::WRITING, recovery_names::LOCK})
        ::unlink(encoded(file(suffix)).constData());
    lock_.release();
    unflushed_ = false;
}

}  // namespace mosaikon
