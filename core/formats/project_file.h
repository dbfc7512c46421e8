// The project file (".zxt"): magic, length, character set, cells, attributes, border, checksum.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

#include "document.h"
#include "file_result.h"

namespace mosaikon {

constexpr std::uint32_t PROJECT_FILE_SIZE = 2452;

extern const QString MESSAGE_WRONG_FORMAT;  // "The file you are opening does not match the selected format!"
extern const QString MESSAGE_WRONG_SIZE;    // "File size incorrect!"
extern const QString MESSAGE_WRONG_SUM;     // "File checksum incorrect!"

// True when the bytes begin as a project file does, whatever follows.
bool hasProjectMagic(QByteArrayView bytes);

// The 2452 bytes of a project file holding the document.
QByteArray projectFileBytes(const Document& doc);

// Checks a whole project file. On success returns no message and fills `doc`;
// otherwise returns the message to show and leaves `doc` untouched.
std::optional<QString> parseProjectFile(const QByteArray& bytes, Document& doc);

// Writes the document atomically: an existing file is replaced only when the new one is complete.
WriteResult SAVESFILE(const QString& NAME, const Document& doc);

// Reads a project file into the document. A rejected file gives its message as the
// reason and leaves the document as it was; the caller shows or prints it.
ReadResult OPENFILE(const QString& NAME, Document& doc);
// The same from a file already open for reading, such as standard input.
ReadResult OPENFILE(QFile& file, Document& doc);

}  // namespace mosaikon
