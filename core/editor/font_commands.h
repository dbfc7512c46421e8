// Load font... and Save font... of the symbol editor, through the host's dialogs.
// A load is one change in the symbol editor's history; anything refused shows the
// Error box and leaves the glyphs as they were.
#pragma once

#include <QString>

#include "editor/host.h"
#include "editor/symbol_editor.h"
#include "formats/font_file.h"

namespace mosaikon {

class FontCommands {
public:
    FontCommands(SymbolEditor& glyphs, Host& host) : glyphs_(glyphs), host_(host) {}

    void loadFont();
    bool loadFontFile(const QString& name);
    void saveFont();
    bool saveFontFile(const QString& name, FontLayout layout);

private:
    bool cannotRead(const QString& name, const QString& reason);

    SymbolEditor& glyphs_;
    Host& host_;
    QString lastName_;  // the open dialog starts at the font chosen last
};

}  // namespace mosaikon
