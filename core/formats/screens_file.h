// The project file of two or more screens: magic "ZX_SCRNS", version, count, a
// record a screen (delay, name, and the screen's own one-screen project file),
// CRC-32. A project of one screen is the one-screen file, byte for byte.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

#include "formats/file_result.h"
#include "model/screen.h"

namespace mosaikon {

bool hasScreensMagic(QByteArrayView bytes);
// Why a reader of one screen (a font's glyphs, a transform) refuses a project of several.
QString severalScreensReason();

// The bytes of the project file holding `screens` (one: the one-screen file).
QByteArray projectBytes(const Screens& screens);

// Checks a whole project file of either kind. On success returns no message and
// fills `screens`; otherwise returns why in a few words and leaves `screens` untouched.
std::optional<QString> parseProject(const QByteArray& bytes, Screens& screens);

// As the one-screen file's, for every screen of the project.
WriteResult SAVESFILE(const QString& name, const Screens& screens);
ReadResult OPENFILE(QFile& file, Screens& screens);
ReadResult OPENFILE(const QString& name, Screens& screens);

}  // namespace mosaikon
