// mosaikon-cli import: a screen dump, tape, snapshot or picture into a new project file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "command_arguments.h"
#include "formats/screen_import.h"
#include "model/document.h"
#include "picture/import_options.h"

namespace mosaikon {

// The notes under the command in the usage text.
void printImportNotes();

// Runs `mosaikon-cli import` with the arguments after the word "import".
// Returns the exit status: 0 done, 1 bad or unreadable input or failed write
// (nothing written), 2 bad usage.
int runImportCommand(const CommandArguments& args);

// The options import takes; convert takes them too.
std::vector<Option> importOptions();

// What the import options ask for; `convert` takes them too.
struct ImportRequest {
    QString charset;  // a font whose glyphs the document uses and keeps
    ImportOptions options;
    bool blockChosen = false;
};

// Qt's image readers warn on standard error about the pictures they refuse;
// the commands say why in their own single line.
void keepQtQuiet();

// The import options given into `request`. False, with the complaint, when a value is wrong.
bool takeImportOptions(const CommandArguments& args, ImportRequest& request, QString& complaint);

// The glyphs of the request's --charset into `doc`; the complaint when it cannot be read.
std::optional<QString> readCharset(const ImportRequest& request, Document& doc);

// The screen of `bytes` into `doc`'s cells and, from a tape, its border; told by
// `name` (which is never opened), else by the content.
ImportResult importInto(Document& doc, const QByteArray& bytes, const QString& name, const ImportOptions& options);

}  // namespace mosaikon
