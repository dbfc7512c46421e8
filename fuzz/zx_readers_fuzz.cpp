// Feeds arbitrary bytes to the readers of tapes and snapshots and of the BASIC a
// tape carries, with no cell fitted, so that thousands of inputs go through a
// second. The first byte picks the name the rest goes under and the tape block.
// A reader gives a 6912-byte screen with a border of 0-7, or says why not, and
// what tells a tape or snapshot by its content agrees with what reads it.
#include <cstdlib>

#include "formats/basic_program.h"
#include "formats/screen_dump.h"
#include "formats/tape_snapshot_screen.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    static const char* const names[] = {"in.tap", "in.tzx", "in.sna", "in.z80", "in.szx", "in.pzx", "in.csw", "in", ""};
    constexpr int NAMES = sizeof names / sizeof names[0];
    const QString name = QString::fromLatin1(names[data[0] % NAMES]);
    const int block = 1 + data[0] / NAMES % 3;

    const ZxScreenOrMessage found = screenOfTapeOrSnapshot(rest, name, block);
    if (found.screen) {
        if (found.screen->dump.size() != SCREEN_DUMP_SIZE) std::abort();
        if (found.screen->borderIndex && (*found.screen->borderIndex < 0 || *found.screen->borderIndex > 7))
            std::abort();
        if (!zxFileKind(rest, name)) std::abort();
    } else if (found.message.isEmpty()) {
        std::abort();
    }
    const std::optional<int> border = programBorder(rest);
    if (border && (*border < 0 || *border > 7)) std::abort();
    return 0;
}
