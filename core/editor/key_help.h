// The keys of the main window as the help window lists them, made from the very
// tables the keyboard handler reads, so that the list cannot fall behind.
#pragma once

#include <QString>
#include <vector>

#include "commands/tools.h"

namespace mosaikon {

struct KeyHelp {
    QString keys;   // "Ctrl+Shift+S"
    QString words;  // "Save as..."
};

// The command keys in the order they are tried, then the typing keys.
std::vector<KeyHelp> keyHelp();

// The key that does what the toolbar button `tool` does ("Ctrl+N"); empty when none does.
QString toolKeys(Tool tool);

}  // namespace mosaikon
