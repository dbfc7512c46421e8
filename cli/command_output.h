// How mosaikon-cli's commands end: exit statuses and one-line complaints on standard error.
#pragma once

#include <QString>
#include <cstdio>

namespace mosaikon {

constexpr int EXIT_OK = 0, EXIT_BAD_FILE = 1, EXIT_BAD_USAGE = 2;

inline void printError(const QString& text) { std::fprintf(stderr, "mosaikon-cli: %s\n", qPrintable(text)); }

inline int usageError(const QString& text) {
    printError(text + QStringLiteral(" (see mosaikon-cli --help)"));
    return EXIT_BAD_USAGE;
}

inline int fileError(const QString& name, const QString& text) {
    printError(name + QStringLiteral(": ") + text);
    return EXIT_BAD_FILE;
}

}  // namespace mosaikon
