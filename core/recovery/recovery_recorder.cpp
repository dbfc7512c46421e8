#include "recovery_recorder.h"

#include "editor.h"

namespace mosaikon {

QString unprotectedWorkMessage(const QString& reason) {
    return QStringLiteral("Unsaved work is not protected: Mosaikon cannot write its recovery copy (%1). "
                          "Save your work to keep it; the copy is tried again at the next change.")
        .arg(reason);
}

RecoveryRecorder::RecoveryRecorder(Editor& editor, RecoveryKeeper& keeper, std::function<void(const QString&)> told,
                                   std::function<void()> written)
    : editor_(editor), keeper_(keeper), told_(std::move(told)), written_(std::move(written)) {
    editor_.addListener(this);
}

RecoveryRecorder::~RecoveryRecorder() { editor_.removeListener(this); }

void RecoveryRecorder::record() {
    const RecoveryCopy copy{editor_.project().screens(), editor_.currentFileName(), editor_.hasUnsavedChanges()};
    if (const std::optional<QString> reason = keeper_.write(copy)) {
        told_(unprotectedWorkMessage(*reason));
    } else if (!keeper_.failing()) {
        written_();
    }
}

}  // namespace mosaikon
