/*
 * Takes an flock through a file descriptor that one object owns at a time; closing it gives up the
 * lock.
 */
#include "recovery/held_lock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mosaikon {

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up first, or its descriptor would leak.
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HeldLock HeldLock::take(const QString& path, Create create) {
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (create == Create::OnlyNew ? O_EXCL : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0) return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, which the caller reads through systemReason.
        const int reason = errno;
        ::close(fd);
        errno = reason;
        return {};
    }
    return HeldLock(fd);
}

void HeldLock::release() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace mosaikon
