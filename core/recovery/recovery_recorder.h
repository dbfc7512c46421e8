// Keeps an editor's recovery copy in step with its project: every closed edit
// (a new document included) is written once, before the next event is handled,
// or by a thread of its own so that no edit waits on the disk.
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "model/change_listener.h"
#include "model/edited_document.h"
#include "recovery/recovery_keeper.h"

namespace mosaikon {

// What the user is told, once, when the copy cannot be written.
QString unprotectedWorkMessage(const QString& reason);

enum class RecoveryWrites {
    Now,              // on the editor's thread, before the change's handler returns
    InTheBackground,  // by the recorder's thread; a copy still waiting is replaced by a newer one
};

class RecoveryRecorder : public ChangeListener {
public:
    // Listens to `project` for as long as it lives. `told` hears the message for
    // the user when writing starts failing; `written` hears every successful
    // write, so that the flush can be planned. In the background both are called
    // on the recorder's thread.
    RecoveryRecorder(const EditedDocument& project, RecoveryKeeper& keeper, std::function<void(const QString&)> told,
                     std::function<void()> written, RecoveryWrites writes = RecoveryWrites::Now);
    // The copy of the last change is written before the recorder goes.
    ~RecoveryRecorder() override;
    RecoveryRecorder(const RecoveryRecorder&) = delete;
    RecoveryRecorder& operator=(const RecoveryRecorder&) = delete;

    void documentChanged(const DocumentChange&) override { record(); }
    // Waits until the copy of the last change is written. Until the next change
    // the keeper is then the caller's alone (to flush it, discard it, ask it).
    void settle();

private:
    void record();
    void write(const RecoveryCopy& copy);
    void writeInTurn();

    const EditedDocument& project_;
    RecoveryKeeper& keeper_;
    std::function<void(const QString&)> told_;
    std::function<void()> written_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<RecoveryCopy> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    bool asleep_ = false;  // waiting for a wake, no longer looking by itself
    std::thread thread_;  // last: it starts once the members it uses are made
};

}  // namespace mosaikon
