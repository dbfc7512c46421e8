// The keys of the main window as the help window lists them, made from the very
// tables the keyboard handler reads (the command table and the typing keys), so
// that the list cannot fall behind.
#pragma once

#include <QString>
#include <vector>

namespace mosaikon {

struct KeyHelp {
    QString keys;   // "Ctrl+Shift+S"
    QString words;  // "Save as..."
};

// The command keys in the order they are tried, then the typing keys.
std::vector<KeyHelp> keyHelp();

}  // namespace mosaikon
