// Feeds arbitrary bytes to the font reader under the names it may come with. A
// font is either read or refused with a message, and a refusal leaves the set
// exactly as it was; a read set saved as .bin reads back the same.
#include <cstdlib>

#include "formats/font_file.h"

using namespace mosaikon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    static const char* const names[] = {"font.ch8", "set.bin", "work.zxt", "fonts.tap", "fonts.tzx", ""};
    const char* const name = names[data[0] % 6];
    const int block = 1 + data[0] / 6 % 3;

    Charset before;
    INISIMBOL(before);
    Charset glyphs = before;
    if (readFont(rest, name, block, glyphs)) {
        if (glyphs != before) std::abort();
        return 0;
    }
    Charset again = before;
    if (readFont(fontBytes(glyphs, FontLayout::WholeSet), "set.bin", 1, again) || again != glyphs) std::abort();
    return 0;
}
