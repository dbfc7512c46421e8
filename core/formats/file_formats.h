// The one table of file formats: what the dialogs offer, which extension a saved
// file gets, which code reads or writes each format, the help window's and
// mosaikon-cli's words for it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "formats/file_result.h"
#include "formats/font_file.h"
#include "formats/screen_import.h"
#include "model/document.h"
#include "model/screen.h"

class QFile;

namespace mosaikon {

using Writer = WriteResult (*)(const QString& NAME, const Document& doc);
// Writes every screen of a project, for a format that holds them all.
using ScreensWriter = WriteResult (*)(const QString& NAME, const Screens& screens);
// Reads a whole document from a file open for reading.
using Reader = ReadResult (*)(QFile& file, Document& doc);

enum class FormatRole {
    Project,  // the editor's own file: opened, saved, holds the whole work
    Export,   // a copy of the screen in another format
    Import,   // brings cells in from another format
    Font,     // the glyphs alone: Load font reads it, Save font writes it
};

struct FileFormat {
    QString id{};           // as the command line and the tests name it
    QString description{};  // the dialogs' words for it
    QStringList patterns{};
    QString help{};         // the help window's and mosaikon-cli's words for it
    FormatRole role = FormatRole::Export;
    Writer write = nullptr;
    std::optional<ImportKind> import{};  // how an import reads it
    Reader read = nullptr;               // how Open reads it
    std::optional<FontLayout> font{};    // which glyphs a font file holds
    bool holdsGlyphs = false;            // Load font takes the glyphs of such a file
    // The line a written file is told with ("BASIC program 1,143 bytes"), if any.
    QString (*note)(const Document& doc) = nullptr;
    ScreensWriter writeAll = nullptr;    // how a project's every screen is written, where the format holds them
    Writer writeZx0 = nullptr;           // the same with its tables packed with ZX0: --zx0, Save As's check box
    // The extension a written file gets: the first pattern without its star.
    QString extension() const { return patterns.value(0).mid(1); }
    // True when the extension of `name` (in any case) is one of the patterns.
    bool names(const QString& name) const;
};

const std::vector<FileFormat>& fileFormats();
const FileFormat& projectFormat();
// The BASIC program tape: a ".tap" as the loader tape is, chosen by name in Save As
// and by --basic on the command line.
const FileFormat& basicTapeFormat();
// The self-unpacking tape: a ".tap" too, chosen by name in Save As and by --zx0.
const FileFormat& zx0TapeFormat();
// The formats of one role, in the table's order.
std::vector<const FileFormat*> formatsOf(FormatRole role);
// The formats Save As offers, in the order of its list: the project file first.
std::vector<const FileFormat*> saveFormats();
// The formats Save font offers: ".ch8" first, then ".bin".
std::vector<const FileFormat*> fontFormats();
// The first of `formats` whose patterns name the extension of `name`, if any.
const FileFormat* formatNamed(const std::vector<const FileFormat*>& formats, const QString& name);
// Writes `screens` as `format`: all of them where it holds them, else screen `current`; packed
// with ZX0 when asked and the format packs.
WriteResult writeScreens(const FileFormat& format, const QString& name, const Screens& screens, int current,
                         bool zx0 = false);
// The formats that can be written packed with ZX0.
std::vector<const FileFormat*> zx0Formats();
// The export whose extension the name ends with (case does not matter), if any.
const FileFormat* exportFormatFor(const QString& name);

// A name and a row of the table, as a file dialog gives them back. An open
// dialog's line that gathers several formats, or every file, has no row.
struct FileChoice {
    QString name;
    const FileFormat* format = nullptr;
    bool zx0 = false;  // Save As's check box: written packed, where the format packs
};

// Where Save As and Save font write: a typed extension that one of the offered
// formats takes chooses that format and stays as typed; any other name keeps the
// chosen format and gets its extension added.
FileChoice savedChoice(const FileChoice& chosen, const std::vector<const FileFormat*>& offered);

// The kind of an importable file by its extension, in any case: those of the
// import formats, and any other picture Qt reads.
std::optional<ImportKind> importKindOf(const QString& fileName);
// The kind by the name, then, when the name does not tell, by the content.
std::optional<ImportKind> importKindOf(const QString& fileName, const QByteArray& bytes);

// One line of a file dialog's list.
struct FileRow {
    QString description;
    QStringList patterns;                // "*.*" for every file
    const FileFormat* format = nullptr;  // none for a line that gathers several formats, or every file
    bool operator==(const FileRow&) const = default;
};
using FileRows = std::vector<FileRow>;

// A line for each format, in order.
FileRows rowsOf(const std::vector<const FileFormat*>& formats);
// Open: the project file, then every file.
FileRows openRows();
// Import: every importable file first, then each import format, a project's screens
// and every file.
FileRows importRows();
// The reference picture: the rows of the pictures the import reads.
FileRows pictureRows();
// Load font: every file that holds glyphs, then every file.
FileRows fontOpenRows();

// A line of the help window's list of files: "*.tap - tape with loader: ...".
QString helpLine(const FileFormat& format);
// The files other than fonts that Load font takes the glyphs of, and the words for them.
QStringList glyphSourcePatterns();
extern const QString GLYPH_SOURCES_HELP;

// The extensions of the formats, for messages: ".scr, .bmp or .png".
QString extensionList(const std::vector<const FileFormat*>& formats);

}  // namespace mosaikon
