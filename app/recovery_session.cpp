#include "recovery_session.h"

#include <QMessageBox>
#include <QPushButton>

#include "main_window.h"
#include "recovery/orphan_copies.h"

namespace mosaikon {

namespace {

const QString TITLE = QStringLiteral("Recover unsaved work");

enum class Choice { Recover, Discard, Later };

Choice askOnce(QWidget* parent, const OrphanCopy& orphan) {
    QMessageBox box(QMessageBox::Question, TITLE, orphan.question(), QMessageBox::NoButton, parent);
    // Each button answers to its underlined letter, as the unsaved-changes question does.
    QPushButton* recover = box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QStringLiteral("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == recover) return Choice::Recover;
    return box.clickedButton() == discard ? Choice::Discard : Choice::Later;
}

// Discarding cannot be taken back, so it is confirmed; Cancel asks the first question again.
bool confirmDiscard(QWidget* parent, const OrphanCopy& orphan) {
    QMessageBox box(QMessageBox::Warning, TITLE, orphan.discardQuestion(), QMessageBox::NoButton, parent);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == discard;
}

Choice ask(QWidget* parent, const OrphanCopy& orphan) {
    for (;;) {
        const Choice choice = askOnce(parent, orphan);
        if (choice != Choice::Discard || confirmDiscard(parent, orphan)) return choice;
    }
}

}  // namespace

RecoverySession::RecoverySession(TZX_form& window, const QString& folder)
    : window_(window),
      folder_(folder),
      keeper_(folder),
      recorder_(
          window.editor().project(), keeper_,
          // Both are heard on the recorder's thread and handled on the window's. The
          // warning comes after the event, so that a stroke in progress is not cut by a modal box.
          [this](const QString& text) {
              QMetaObject::invokeMethod(
                  &window_, [this, text] { QMessageBox::warning(&window_, TITLE, text); }, Qt::QueuedConnection);
          },
          [this] {
              QMetaObject::invokeMethod(
                  this, [this] { if (!flushTimer_.isActive()) flushTimer_.start(); }, Qt::QueuedConnection);
          },
          RecoveryWrites::InTheBackground) {
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(RECOVERY_FLUSH_DELAY_MS);
    connect(&flushTimer_, &QTimer::timeout, this, [this] {
        recorder_.settle();
        keeper_.flush();
    });
}

void RecoverySession::askAboutOrphanCopies() {
    OrphanScan scan = claimOrphanCopies(folder_);
    if (!scan.damaged.isEmpty()) QMessageBox::warning(&window_, TITLE, damagedCopiesMessage(scan.damaged));
    bool recovered = false;
    for (OrphanCopy& orphan : scan.copies) {
        // The window holds one screen: a second recovery would replace the first,
        // so the rest wait for the next start.
        const Choice choice = recovered ? Choice::Later : ask(&window_, orphan);
        if (choice == Choice::Recover) {
            window_.recoverAtStart(orphan.copy());
            recorder_.settle();  // whether the recovered work is in this editor's copy yet
            recovered = true;
        }
        // A recovered copy goes only once this editor's own copy holds it.
        if (choice == Choice::Discard || (choice == Choice::Recover && !keeper_.failing()))
            orphan.remove();
        else
            orphan.keep();
    }
}

}  // namespace mosaikon
