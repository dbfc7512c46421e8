// Feeds arbitrary bytes to the project file reader. An accepted file must
// serialise back to its own first 2452 bytes, apart from the length field of a
// longer file, and a rejected one must leave the document untouched.
#include <cstdlib>
#include <cstring>

#include "formats/project_file.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Document doc;
    doc.BORDER = RED_COLOR_BRIGHT;  // differs from anything a fresh file would set
    const Document before = doc;
    if (parseProject(bytes, doc)) {
        if (!(doc == before)) std::abort();
        return 0;
    }
    const QByteArray saved = projectBytes(doc);
    if (saved.size() != PROJECT_FILE_SIZE) std::abort();
    constexpr int LENGTH_AT = 8, AFTER_LENGTH = 12;
    if (std::memcmp(saved.constData(), data, LENGTH_AT) != 0 ||
        std::memcmp(saved.constData() + AFTER_LENGTH, data + AFTER_LENGTH, PROJECT_FILE_SIZE - AFTER_LENGTH) != 0)
        std::abort();
    if (size == PROJECT_FILE_SIZE && std::memcmp(saved.constData() + LENGTH_AT, data + LENGTH_AT, 4) != 0) std::abort();
    return 0;
}
