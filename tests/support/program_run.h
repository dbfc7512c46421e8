// Running a real program of the project with its output caught in files.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdlib>
#include <sys/wait.h>

#include "file_helpers.h"

namespace mosaikon {

struct Outcome {
    int status;
    QByteArray out, err;
};

inline QString quoted(QString text) { return "'" + text.replace("'", R"('\'')") + "'"; }

// Runs `program` with `args` and `input` on standard input; the output goes through
// files in `folder`.
inline Outcome runProgram(const QString& program, const QStringList& args, const QString& folder,
                          const QString& input = "/dev/null") {
    QString command = quoted(program);
    for (const QString& arg : args) command += " " + quoted(arg);
    const QString out = folder + "/stdout", err = folder + "/stderr";
    command += " <" + quoted(input) + " >" + quoted(out) + " 2>" + quoted(err);
    const int status = std::system(command.toLocal8Bit().constData());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileBytes(out), fileBytes(err)};
}

}  // namespace mosaikon
