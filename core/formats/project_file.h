// The project file (".zxt"): magic, length, character set, cells, attributes, border, checksum.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

#include "formats/file_result.h"
#include "model/document.h"

namespace mosaikon {

constexpr std::uint32_t PROJECT_FILE_SIZE = 2452;

// Each of these is also in formats/screens_file.h for a project of several screens,
// under the same name: a project of one screen is this file, byte for byte.

// True when the bytes begin as a project file does, whatever follows.
bool hasProjectMagic(QByteArrayView bytes);

// The 2452 bytes of a project file holding the document.
QByteArray projectBytes(const Document& doc);

// Checks a whole project file. On success returns no message and fills `doc`;
// otherwise returns why in a few words, for "NAME: reason", and leaves `doc` untouched.
std::optional<QString> parseProject(const QByteArray& bytes, Document& doc);

// Writes the document atomically: an existing file is replaced only when the new one is complete.
WriteResult SAVESFILE(const QString& NAME, const Document& doc);

// Reads a project file into the document. A rejected file gives why as the reason
// and leaves the document as it was; the caller shows or prints it after the name.
ReadResult OPENFILE(const QString& NAME, Document& doc);
// The same from a file already open for reading, such as standard input.
ReadResult OPENFILE(QFile& file, Document& doc);

}  // namespace mosaikon
