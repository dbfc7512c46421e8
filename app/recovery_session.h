// The window's side of the recovery copy: it plans the flushes, tells the user
// when the copy cannot be written, and asks at start-up about the copies of
// editors that died.
#pragma once

#include <QObject>
#include <QTimer>

#include "recovery/recovery_keeper.h"
#include "recovery/recovery_recorder.h"

namespace mosaikon {

class TZX_form;

class RecoverySession : public QObject {
public:
    // Keeps the window's copy in `folder`, the state folder unless a test gives its own.
    explicit RecoverySession(TZX_form& window, const QString& folder = recoveryFolder());

    // One question for each dead editor's copy, newest first, and one notice
    // for the damaged ones.
    void askAboutOrphanCopies();
    // A clean exit: this editor's copy goes.
    void discard() {
        recorder_.settle();
        keeper_.discard();
    }

private:
    TZX_form& window_;
    QString folder_;
    RecoveryKeeper keeper_;
    QTimer flushTimer_;
    RecoveryRecorder recorder_;
};

}  // namespace mosaikon
