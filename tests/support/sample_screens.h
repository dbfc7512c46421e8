// Screen dumps of the kinds a compressor meets: text with block graphics, bands of colour on
// blank cells, and a photo fitted to cells. Each is empty when its source cannot be read.
#pragma once

#include <QFile>
#include <QString>
#include <vector>

#include "formats/picture_import.h"
#include "formats/project_file.h"
#include "formats/screen_dump.h"
#include "picture/picture_fit.h"

namespace mosaikon {

using DumpBytes = std::vector<std::uint8_t>;

inline DumpBytes dumpOf(const Document& doc) {
    const QByteArray dump = screenDumpBytes(doc);
    return {dump.begin(), dump.end()};
}

inline QByteArray sourceFile(const QString& path) {
    QFile file(QStringLiteral(MOSAIKON_SOURCE "/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The screen the loader tapes are tried with: a title, coloured blocks, FLASH and BRIGHT text.
inline DumpBytes textScreenDump() {
    Document doc;
    if (parseProject(sourceFile("tests/data/loader_screen.zxt"), doc)) return {};
    return dumpOf(doc);
}

// Blank cells, each band of three rows a paper colour of its own.
inline DumpBytes bandsScreenDump() {
    Document doc;
    doc.clearCells();
    for (int K = 0; K < SIZE_MONITOR; ++K) doc.ATRIBUT_NEW[K] = static_cast<std::uint8_t>((rowOf(K) / 3) << 3);
    return dumpOf(doc);
}

// The still life the README shows imported.
inline DumpBytes photoScreenDump() {
    const DecodedPicture picture = decodePicture(sourceFile("docs/import-photo.png"));
    if (!picture.image) return {};
    const ImportedScreen fitted =
        fitPicture(screenPicture(*picture.image, FitMode::Cover), Document().SIMBOL, GlyphSet::All, Dither::None);
    Document doc;
    doc.SIMBOL_NEW = fitted.cells;
    doc.ATRIBUT_NEW = fitted.attributes;
    return dumpOf(doc);
}

}  // namespace mosaikon
