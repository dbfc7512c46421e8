// Where the system keeps its fonts of big letters, and a font found by its name.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mosaikon {

// The folders searched, those that exist: the one the font program installed says
// it reads (asked once), then the usual places of the two font packages.
QStringList figFontFolders();

// Every .flf and .tlf font in those folders by its full name, sorted by file name,
// the compressed ones left out (they are not read).
QStringList installedFigFonts();

// `nameOrFile` as a font file: a file of that name, or "NAME" found as NAME.flf or
// NAME.tlf in the folders. Empty when there is none.
std::optional<QString> findFigFont(const QString& nameOrFile);

}  // namespace mosaikon
