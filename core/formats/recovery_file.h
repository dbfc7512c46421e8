// The recovery file: a running editor's copy of its document, so that work not
// yet saved survives the editor being killed. Magic, version, length, the
// flags (the unsaved flag in bit 0, the current screen in the top 16 bits: zero
// in copies written before it was kept, which so come back at the first screen),
// the document's file name, the whole project file (of one screen or of several),
// CRC-32.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/screen.h"

namespace mosaikon {

struct RecoveryCopy {
    Screens screens;      // every screen of the project, one at least
    QString fileName;     // "" for a document never saved
    bool unsaved = true;  // whether the document had changes not yet saved
    int currentScreen = 0;  // the screen being edited, an index into `screens`

    bool operator==(const RecoveryCopy&) const = default;
};

QByteArray recoveryFileBytes(const RecoveryCopy& copy);

// Checks a whole recovery file. On success returns nothing and fills `copy`;
// otherwise returns why the file is refused and leaves `copy` untouched.
std::optional<QString> parseRecoveryFile(const QByteArray& bytes, RecoveryCopy& copy);

}  // namespace mosaikon
