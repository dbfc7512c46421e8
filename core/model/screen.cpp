#include "model/screen.h"

namespace mosaikon {

QString fittedScreenName(const QString& name) {
    QString fitted;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate pair is one character of four bytes.
        const qsizetype length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString next = fitted + name.mid(i, length);
        if (next.toUtf8().size() > MAX_SCREEN_NAME_BYTES) break;
        fitted = next;
        i += length;
    }
    return fitted;
}

}  // namespace mosaikon
