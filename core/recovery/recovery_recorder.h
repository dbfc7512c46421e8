// Keeps an editor's recovery copy in step with its document: every closed edit
// (a new document included) is written once, before the next event is handled.
#pragma once

#include <QString>
#include <functional>

#include "change_listener.h"
#include "recovery_keeper.h"

namespace mosaikon {

class Editor;

// What the user is told, once, when the copy cannot be written.
QString unprotectedWorkMessage(const QString& reason);

class RecoveryRecorder : public ChangeListener {
public:
    // Listens to `editor` for as long as it lives. `told` hears the message for
    // the user when writing starts failing; `written` hears every successful
    // write, so that the flush can be planned.
    RecoveryRecorder(Editor& editor, RecoveryKeeper& keeper, std::function<void(const QString&)> told,
                     std::function<void()> written);
    ~RecoveryRecorder() override;
    RecoveryRecorder(const RecoveryRecorder&) = delete;
    RecoveryRecorder& operator=(const RecoveryRecorder&) = delete;

    void documentChanged(const DocumentChange&) override { record(); }

private:
    void record();

    Editor& editor_;
    RecoveryKeeper& keeper_;
    std::function<void(const QString&)> told_;
    std::function<void()> written_;
};

}  // namespace mosaikon
