// Feeds arbitrary bytes to the recovery file reader. An accepted file must
// serialise back to exactly its own bytes, and a rejected one must leave the
// copy untouched.
#include <cstdlib>

#include "formats/recovery_file.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RecoveryCopy copy{{Screen{.document = Document()}}, QStringLiteral("untouched"), false};
    copy.screens[0].document.BORDER = RED_COLOR_BRIGHT;
    const RecoveryCopy before = copy;
    if (parseRecoveryFile(bytes, copy)) {
        if (!(copy == before)) std::abort();
        return 0;
    }
    if (recoveryFileBytes(copy) != bytes) std::abort();
    return 0;
}
