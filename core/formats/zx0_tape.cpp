#include "formats/zx0_tape.h"

#include <QFileInfo>

#include "formats/atomic_file.h"
#include "formats/basic_program.h"
#include "formats/packed_screen.h"
#include "formats/screen_bytes.h"
#include "formats/zx0_unpacker_code.h"

namespace mosaikon {

namespace {

// A line a screen from line 10 on, ten apart, as the slideshow's: BORDER b, the
// first also CLEAR below the unpacker, LOAD "" CODE, the unpacker run, then PAUSE
// with the screen's delay, PAUSE 0 after the last so that it stays until a key.
QByteArray unpackingProgram(const Screens& screens) {
    QByteArray program;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const int border = borderIndex(screens[i].document.BORDER);
        const int pause = i + 1 == screens.size() ? 0 : screens[i].delay;
        const QString clear = i == 0 ? QStringLiteral("CLEAR %1: ").arg(ZX0_UNPACKER_START - 1) : QString();
        const QByteArray line = basicLine(LOADER_LINE * static_cast<int>(i + 1),
                                          QStringLiteral("BORDER %1: %2LOAD \"\" CODE : RANDOMIZE USR %3: PAUSE %4")
                                              .arg(border)
                                              .arg(clear)
                                              .arg(ZX0_UNPACKER_START)
                                              .arg(pause));
        if (line.isEmpty()) return {};
        program += line;
    }
    return program;
}

}  // namespace

QByteArray zx0TapeBytes(const Screens& screens, const QString& name, TapeFormat format) {
    const QByteArray program = unpackingProgram(screens);
    if (program.isEmpty()) return {};
    std::vector<CodeBlock> code;
    for (const Screen& screen : screens) {
        const QByteArray packed = packedScreenBytes(screen.document);
        // A screen that does not pack at all still ends below the buffer; this holds the
        // unpacker's addresses to it.
        if (ZX0_UNPACKER_STREAM + packed.size() > ZX0_UNPACKER_BUFFER) return {};
        if (code.empty())
            code.push_back({ZX0_UNPACKER_START,
                            QByteArray(reinterpret_cast<const char*>(ZX0_UNPACKER), sizeof ZX0_UNPACKER) + packed});
        else
            code.push_back({ZX0_UNPACKER_STREAM, packed});
    }
    return programTapeBytes(name, program, code, format);
}

WriteResult saveZx0Tap(const QString& NAME, const Document& doc) { return saveScreensZx0Tap(NAME, {Screen{doc}}); }

WriteResult saveScreensZx0Tap(const QString& NAME, const Screens& screens) {
    return writeMadeFile(NAME, zx0TapeBytes(screens, QFileInfo(NAME).completeBaseName(), TapeFormat::Tap));
}

}  // namespace mosaikon
