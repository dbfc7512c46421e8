// Bringing a screen in: ZX screen dumps, tapes and snapshots, and pictures,
// turned into the 768 cells of a document. Nothing here touches a document; the
// caller reads the file and applies the cells.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "charset.h"
#include "import_options.h"
#include "imported_screen.h"

namespace mosaikon {

enum class ImportKind { Screen, TapeOrSnapshot, Picture };

// Larger files are not read: no screen, tape or sensible picture comes near it.
constexpr qint64 MAX_IMPORT_FILE_SIZE = qint64{256} << 20;

// The kind told by the content, for input without a name such as a pipe:
// PNG, JPEG, GIF and BMP by their signatures, then a screen dump by its size,
// then what libspectrum takes for a tape or a snapshot.
std::optional<ImportKind> importKindOfContent(const QByteArray& bytes);

// The whole of an open file, pipe or standard input; beyond MAX_IMPORT_FILE_SIZE
// nothing, and `reason` says why, as it does for a read error.
std::optional<QByteArray> readImportBytes(QFile& file, QString& reason);

struct ImportResult {
    std::optional<ImportedScreen> screen;
    QString message;  // why there is no screen, for the user
};

// `fileName` only helps tell a tape or snapshot format; it is never opened.
// Exact glyph matches of a ZX screen come from the whole character set; cells
// that are fitted use the glyphs of `options.glyphs`.
ImportResult importBytes(const QByteArray& bytes, ImportKind kind, const QString& fileName, const Charset& charset,
                         const ImportOptions& options);

// One line for the user: "768 cells: 702 exact, 66 approximated" for a ZX
// screen, the mean colour difference per pixel for a picture.
QString importSummary(const ImportedScreen& screen);

}  // namespace mosaikon
