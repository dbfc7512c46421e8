// The one table of file formats: what the dialogs offer, which extension a saved
// file gets, and which code reads or writes each format.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "document.h"
#include "file_result.h"
#include "screen_import.h"

class QFile;

namespace mosaikon {

using Writer = WriteResult (*)(const QString& NAME, const Document& doc);
// Reads a whole document from a file open for reading.
using Reader = ReadResult (*)(QFile& file, Document& doc);

enum class FormatRole {
    Project,  // the editor's own file: opened, saved, holds the whole work
    Export,   // a copy of the screen in another format
    Import,   // brings cells in from another format
};

struct FileFormat {
    QString id;           // as the command line and the tests name it
    QString description;  // the dialogs' words for it
    QStringList patterns;
    QString help;         // the help window's words for it
    FormatRole role;
    Writer write = nullptr;
    std::optional<ImportKind> import;  // how an import reads it
    Reader read = nullptr;             // how Open reads it
    // The extension a written file gets: the first pattern without its star.
    QString extension() const { return patterns.value(0).mid(1); }
};

const std::vector<FileFormat>& fileFormats();
const FileFormat& projectFormat();
// The formats Save As offers, in the order of its filters: the project file first.
std::vector<const FileFormat*> saveFormats();
// The export whose extension the name ends with (case does not matter), if any.
const FileFormat* exportFormatFor(const QString& name);

// The kind of an importable file by its extension, in any case: those of the
// import formats, and any other picture Qt reads.
std::optional<ImportKind> importKindOf(const QString& fileName);

// Dialog filters in "words|patterns|words|patterns" form.
QString dialogFilter(const std::vector<const FileFormat*>& formats);
QString openFilter();
QString saveFilter();
QString importFilter();
// A line of the help window's list of files: "*.tap - tape with loader: ...".
QString helpLine(const FileFormat& format);

// The extensions that exports take, for messages: ".scr, .bmp or .png".
QString exportExtensionList();

}  // namespace mosaikon
