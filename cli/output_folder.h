// The folder a command writes its outputs into, made when it is missing, and
// taken away again when the command fails.
#pragma once

#include <QString>
#include <QStringList>

namespace mosaikon {

class OutputFolder {
public:
    // Makes `path` and the folders above it that are missing. False, with the
    // complaint "cannot make the folder PATH: the system's reason", when it cannot.
    bool make(const QString& path, QString& complaint);

    // Removes the folders that make() made, deepest first and only while they are
    // empty: a command that failed leaves none behind and never takes what it did
    // not make. A folder that was there before stays.
    void removeMade() const;

private:
    QStringList made_;  // deepest first
};

}  // namespace mosaikon
