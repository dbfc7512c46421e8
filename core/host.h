// What the editor asks of the window that shows it.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "import_options.h"

namespace mosaikon {

// Shows an error to the user (a modal box captioned "Error").
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(const QString& text) = 0;
};

enum class Answer { Yes, No, Cancel };

struct FileFormat;

struct SaveChoice {
    QString name;               // full path as chosen
    const FileFormat* format;  // the row of the format table chosen in the dialog
};

class Host : public MessageSink {
public:
    // The monitor is to repaint.
    virtual void invalidateMonitor() = 0;
    // A warning box captioned "Warning" with Yes, No and Cancel.
    virtual Answer askWarning(const QString& text) = 0;
    // Open dialog; `lastName` is the name chosen last time. Empty when cancelled.
    virtual std::optional<QString> chooseOpenFile(const QString& filter, const QString& lastName) = 0;
    // Save dialog with an empty name, offering `formats` in order; the first one's
    // extension is the default. Empty when cancelled.
    virtual std::optional<SaveChoice> chooseSaveFile(const std::vector<const FileFormat*>& formats) = 0;
    // The choices for bringing a picture in. Empty when cancelled.
    virtual std::optional<ImportOptions> chooseImportOptions() = 0;
    // The symbol editor's window: created on first use, one instance, raised when open.
    virtual void showSymbolEditor() = 0;
    // The drawing tools' window: created on first use, one instance, raised when open.
    virtual void showDrawingTools() = 0;
    // Which of `count` fonts on a tape to load, from 1. Empty when cancelled.
    virtual std::optional<int> chooseFontBlock(int count) = 0;
    // The report of an import done, shown without waiting for the user.
    virtual void showImportReport(const QString& text) = 0;
    virtual void showHelp() = 0;
    virtual void closeMainWindow() = 0;
};

}  // namespace mosaikon
