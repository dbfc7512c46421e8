// An flock held on a lock file for as long as the object lives. The lock goes
// with the process, however it ends, which is how a dead editor is told apart
// from a live one.
#pragma once

#include <QString>
#include <utility>

namespace mosaikon {

class HeldLock {
public:
    HeldLock() = default;
    HeldLock(HeldLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    HeldLock& operator=(HeldLock&& other) noexcept;
    ~HeldLock() { release(); }

    enum class Create { IfMissing, OnlyNew };
    // Opens (or creates) `path` and takes its lock without waiting. Fails when
    // another process holds it, or with OnlyNew when the file exists; errno tells why.
    static HeldLock take(const QString& path, Create create);

    bool held() const { return fd_ >= 0; }
    void release();

private:
    explicit HeldLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The system's words for errno, as a reason shown to the user.
QString systemReason();

}  // namespace mosaikon
