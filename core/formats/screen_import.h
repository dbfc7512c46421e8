// Bringing a screen in: ZX screen dumps, tapes and snapshots, and pictures,
// turned into the 768 cells of a document. Nothing here touches a document; the
// caller reads the file and applies the cells.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "formats/picture_import.h"
#include "model/charset.h"
#include "model/imported_screen.h"
#include "picture/import_options.h"

namespace mosaikon {

enum class ImportKind { Screen, PackedScreen, TapeOrSnapshot, Picture };

// Larger files are not read: no screen, tape or sensible picture comes near it.
constexpr qint64 MAX_IMPORT_FILE_SIZE = qint64{256} << 20;

// The kind told by the content, for input without a name such as a pipe, or
// with a name that does not tell: pictures with a signature (PNG, JPEG, GIF, BMP,
// TIFF, WebP), then a screen dump by its size, then a tape or a snapshot (see
// zxFileKind), then any other picture Qt recognises.
std::optional<ImportKind> importKindOfContent(const QByteArray& bytes, const QString& fileName = QString());

// True when the bytes are a tape, the one kind of input with blocks to choose from.
bool isTape(const QByteArray& bytes, const QString& fileName);

// The whole of an open file, pipe or standard input; beyond MAX_IMPORT_FILE_SIZE
// nothing, and `reason` says why, as it does for a read error. A larger file is
// refused by its size, without reading it (see readWithinLimit).
std::optional<QByteArray> readImportBytes(QFile& file, QString& reason);

// The picture in `bytes`, decoded with the hint of the file name's extension.
DecodedPicture decodeImportedPicture(const QByteArray& bytes, const QString& fileName);

struct ImportResult {
    std::optional<ImportedScreen> screen;
    QString message;  // why there is no screen, for the user
};

// `fileName` only helps tell the format of a tape, snapshot or picture; it is
// never opened.
// Exact glyph matches of a ZX screen come from the whole character set; cells
// that are fitted use the glyphs of `options.glyphs`. A picture fitted with
// glyphs of its own may redefine any glyph, as the screen it makes is one whose
// every cell it replaces (the editor, which knows the other screens, fits
// through ImportPreview). No kind: the input is none
// of those that can be imported, and the message says what was expected.
ImportResult importBytes(const QByteArray& bytes, std::optional<ImportKind> kind, const QString& fileName,
                         const Charset& charset, const ImportOptions& options);

// One line for the user: "768 cells: 702 exact, 66 approximated" for a ZX
// screen; for a picture what the cells hold, "Picture fitted into 768 cells:
// 231 block graphics, 537 spaces"; for a picture with glyphs of its own how many
// it redefined, "Picture fitted into 768 cells, 94 characters redefined for it".
QString importSummary(const ImportedScreen& screen);

// The summary, then each warning on a line of its own: "Block 2 fails its checksum".
QString importReport(const ImportedScreen& screen);

}  // namespace mosaikon
