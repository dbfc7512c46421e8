// What the editor asks of the window that shows it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "commands/commands.h"
#include "formats/file_formats.h"
#include "picture/import_options.h"

namespace mosaikon {

// Shows an error to the user (a modal box captioned "Error").
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(const QString& text) = 0;
};

enum class Answer { Save, DontSave, Cancel };

class ImportPreview;

// The windows that only show or hide (Screens, the symbol editor, the drawing
// tools, Help) are the app's own commands; the editor hands on their keys.
class Host : public MessageSink, public WindowCommands {
public:
    // The monitor is to repaint.
    virtual void invalidateMonitor() = 0;
    // The question before a step that leaves unsaved changes: Save, Don't Save and
    // Cancel; Return saves, Escape cancels.
    virtual Answer askToSave(const QString& text) = 0;
    // A question whose yes is the button `action` ("Restore all"), beside Cancel.
    virtual bool confirm(const QString& text, const QString& action) = 0;
    // A short line in the status bar saying what was just done ("Saved screen.zxt").
    virtual void showStatus(const QString& text) = 0;
    // Open dialog titled for what it does ("Import"), offering `rows` in order; `lastName`
    // is the name chosen last time. Gives the full path and the chosen row's format;
    // empty when cancelled.
    virtual std::optional<FileChoice> chooseOpenFile(const QString& title, const FileRows& rows,
                                                     const QString& lastName) = 0;
    // Save dialog titled `title` with an empty name, offering `formats` in order, the
    // first one chosen. Gives the name as typed and the chosen format (savedChoice then
    // reads a typed extension); empty when cancelled.
    virtual std::optional<FileChoice> chooseSaveFile(const QString& title, const std::vector<const FileFormat*>& formats) = 0;
    // The choices for bringing in the picture that `preview` holds, with its file's
    // name, decoded once; the box starts at `last`, the choices made the time before.
    // Empty when cancelled.
    virtual std::optional<ImportOptions> chooseImportOptions(const ImportPreview& preview, const ImportOptions& last) = 0;
    // The reference picture's window: created on first use, one instance, raised when open.
    virtual void showReferenceWindow() = 0;
    // Which of `count` fonts on a tape to load, from 1. Empty when cancelled.
    virtual std::optional<int> chooseFontBlock(int count) = 0;
    // The report of an import done, shown without waiting for the user.
    virtual void showImportReport(const QString& text) = 0;
    virtual void closeMainWindow() = 0;
    // Starts `program` (a full path) with `arguments` beside the editor, detached: the
    // editor does not wait for it. False when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace mosaikon
