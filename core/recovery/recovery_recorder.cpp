#include "recovery/recovery_recorder.h"

namespace mosaikon {

QString unprotectedWorkMessage(const QString& reason) {
    return QStringLiteral("Unsaved work is not protected: Mosaikon cannot write its recovery copy (%1). "
                          "Save your work to keep it; the copy is tried again at the next change.")
        .arg(reason);
}

RecoveryRecorder::RecoveryRecorder(const EditedDocument& project, RecoveryKeeper& keeper,
                                   std::function<void(const QString&)> told, std::function<void()> written,
                                   RecoveryWrites writes)
    : project_(project), keeper_(keeper), told_(std::move(told)), written_(std::move(written)) {
    if (writes == RecoveryWrites::InTheBackground) thread_ = std::thread([this] { writeInTurn(); });
    project_.addListener(this);
}

RecoveryRecorder::~RecoveryRecorder() {
    project_.removeListener(this);
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RecoveryRecorder::record() {
    RecoveryCopy copy{project_.screens(), project_.fileName(), project_.hasUnsavedChanges(), project_.currentScreen()};
    if (!thread_.joinable()) {
        write(copy);
        return;
    }
    bool asleep = false;
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(copy);
        asleep = asleep_;
    }
    if (asleep) wake_.notify_one();
}

void RecoveryRecorder::settle() {
    if (!thread_.joinable()) return;
    wake_.notify_one();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void RecoveryRecorder::write(const RecoveryCopy& copy) {
    if (const std::optional<QString> reason = keeper_.write(copy)) {
        told_(unprotectedWorkMessage(*reason));
    } else if (!keeper_.failing()) {
        written_();
    }
}

// The recorder's thread: the newest waiting copy, one at a time, until the
// recorder goes with nothing left to write. For a while after a write it looks
// for the next copy every few milliseconds by itself: waking it is a system call
// on the editor's thread, which the edits of a busy hand then need not make.
void RecoveryRecorder::writeInTurn() {
    using Clock = std::chrono::steady_clock;
    constexpr auto LOOK_EVERY = std::chrono::milliseconds(2), LOOK_FOR = std::chrono::milliseconds(200);
    const auto ready = [this] { return waiting_ || stopping_; };
    Clock::time_point lookUntil = Clock::now();
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!ready() && Clock::now() < lookUntil) wake_.wait_for(lock, LOOK_EVERY, ready);
        if (!ready()) {
            asleep_ = true;
            wake_.wait(lock, ready);
            asleep_ = false;
        }
        if (!waiting_) return;
        const RecoveryCopy copy = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        write(copy);
        lock.lock();
        writing_ = false;
        lookUntil = Clock::now() + LOOK_FOR;
        idle_.notify_all();
    }
}

}  // namespace mosaikon
