// Feeds arbitrary bytes to the reader of project files of one or more screens.
// A rejected file must leave the screens untouched; an accepted one, written
// again, must read back as the same screens.
#include <cstdlib>

#include "formats/screens_file.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Screen marked;
    marked.name = QStringLiteral("untouched");
    const Screens before{marked};
    Screens screens = before;
    if (parseProject(bytes, screens)) {
        if (screens != before) std::abort();
        return 0;
    }
    if (screens.empty() || screens.size() > MAX_SCREENS) std::abort();
    Screens again;
    if (parseProject(projectBytes(screens), again) || again != screens) std::abort();
    return 0;
}
