/*
 * Builds a whole tape image in memory before anything goes to disk. Each program or code block
 * becomes a header block and a data block laid out as the ROM expects them, and libspectrum then
 * wraps these ready bytes as .tap or .tzx. The one-screen and many-screen functions differ only in
 * the BASIC program and the dumps they pass to programTapeBytes. A failure there comes back as an
 * empty array, which the save functions pass on to writeMadeFile.
 */
#include "formats/loader_tape.h"

#include <libspectrum.h>

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

#include "formats/atomic_file.h"
#include "formats/basic_program.h"
#include "formats/screen_bytes.h"
#include "formats/screen_dump.h"
#include "formats/zx_file_library.h"

namespace mosaikon {

namespace {

// The cast is needed where char is signed: 0xFF then becomes -1, which is the same byte on the
// tape.
constexpr char HEADER_FLAG = 0x00, DATA_FLAG = static_cast<char>(0xFF);
constexpr char PROGRAM_TYPE = 0, BYTES_TYPE = 3;
constexpr int SCREEN_ADDRESS = 16384;
constexpr int CODE_SECOND_PARAMETER = 32768;  // what the ROM's SAVE ... CODE puts in the unused parameter
// A second of silence after every block, about what the ROM leaves between the
// header and the data it saves; only .tzx keeps it.
constexpr libspectrum_dword PAUSE_MS = 1000;

// Low byte first, as the Z80 reads words: 6912 (0x1B00) is stored as 00 1B. Bits above the
// sixteenth are dropped, so a length or address must stay below 65536.
void appendWord(QByteArray& bytes, int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8 & 0xFF);
}

// A block as the ROM saves it: flag byte, content, then the XOR of all of them.
QByteArray romBlock(char flag, const QByteArray& content) {
    QByteArray block = flag + content;
    // The flag takes part in the sum, so XOR over the finished block gives 0, which is what the
    // ROM tests after loading.
    block += std::accumulate(block.begin(), block.end(), char{0}, [](char sum, char b) { return char(sum ^ b); });
    return block;
}

// `name` must already be padded to ten characters, as tapeHeaderName returns it, or the three
// words after it would shift. The content is then 1 + 10 + 6 = 17 bytes, and 19 with flag and
// checksum. For a program `first` is the line it starts at; for bytes it is the load address.
QByteArray header(char type, const QByteArray& name, int length, int first, int second) {
    QByteArray content(1, type);
    content += name;
    appendWord(content, length);
    appendWord(content, first);
    appendWord(content, second);
    return romBlock(HEADER_FLAG, content);
}

bool appendRomBlock(libspectrum_tape* tape, const QByteArray& bytes) {
    std::unique_ptr<libspectrum_tape_block, TapeBlockFree> block(libspectrum_tape_block_alloc(LIBSPECTRUM_TAPE_BLOCK_ROM));
    // The block will free this buffer with the library's own allocator, so the copy has to come
    // from libspectrum_new.
    auto* data = libspectrum_new(libspectrum_byte, bytes.size());
    std::memcpy(data, bytes.constData(), bytes.size());
    if (libspectrum_tape_block_set_data(block.get(), data) != LIBSPECTRUM_ERROR_NONE) {
        libspectrum_free(data);
        return false;
    }
    // From here the block owns the data and frees it with itself.
    if (libspectrum_tape_block_set_data_length(block.get(), bytes.size()) != LIBSPECTRUM_ERROR_NONE ||
        libspectrum_tape_block_set_pause(block.get(), PAUSE_MS) != LIBSPECTRUM_ERROR_NONE)
        return false;
    // The tape frees its blocks with itself, so the unique_ptr must let go here or the block would
    // be freed twice.
    libspectrum_tape_append_block(tape, block.release());
    return true;
}

WriteResult saveTape(const QString& NAME, const Document& doc, TapeFormat format) {
    // Only the last extension is cut: "my.pic.tap" puts "my.pic" in the headers.
    return writeMadeFile(NAME, loaderTapeBytes(doc, QFileInfo(NAME).completeBaseName(), format));
}

}  // namespace

QByteArray tapeHeaderName(const QString& name) {
    QByteArray printable;
    // Other characters are dropped, not replaced, and do not count towards the ten.
    for (const QChar c : name)
        if (c >= u' ' && c <= u'~' && printable.size() < TAPE_NAME_LENGTH) printable += c.toLatin1();
    // A name of nothing but spaces counts as empty too; in other names the spaces stay.
    if (printable.trimmed().isEmpty()) printable = "screen";
    return printable.leftJustified(TAPE_NAME_LENGTH, ' ');
}

QByteArray programTapeBytes(const QString& name, const QByteArray& program, const std::vector<CodeBlock>& code,
                            TapeFormat format) {
    if (!libspectrumReady()) return {};
    const QByteArray tapeName = tapeHeaderName(name);
    // The program runs from its first line on its own; its variables would start at its end.
    std::vector<QByteArray> blocks = {
        header(PROGRAM_TYPE, tapeName, program.size(), LOADER_LINE, program.size()),
        romBlock(DATA_FLAG, program),
    };
    // The order matters: the program loads from the tape in sequence, so each header must come
    // right before its data.
    for (const CodeBlock& block : code) {
        blocks.push_back(header(BYTES_TYPE, tapeName, block.bytes.size(), block.address, CODE_SECOND_PARAMETER));
        blocks.push_back(romBlock(DATA_FLAG, block.bytes));
    }
    const std::unique_ptr<libspectrum_tape, TapeFree> tape(libspectrum_tape_alloc());
    for (const QByteArray& block : blocks)
        if (!appendRomBlock(tape.get(), block)) return {};
    libspectrum_byte* written = nullptr;
    size_t length = 0;
    const libspectrum_id_t type = format == TapeFormat::Tap ? LIBSPECTRUM_ID_TAPE_TAP : LIBSPECTRUM_ID_TAPE_TZX;
    const libspectrum_error error = libspectrum_tape_write(&written, &length, tape.get(), type);
    // Takes ownership before the error check, so the buffer is freed on either way out.
    const std::unique_ptr<libspectrum_byte, BufferFree> owned(written);
    if (error != LIBSPECTRUM_ERROR_NONE || !written) return {};
    return QByteArray(reinterpret_cast<const char*>(written), static_cast<qsizetype>(length));
}

QByteArray loaderTapeBytes(const Document& doc, const QString& name, TapeFormat format) {
    return programTapeBytes(name, loaderProgram(borderIndex(doc.BORDER)), {{SCREEN_ADDRESS, screenDumpBytes(doc)}},
                            format);
}

QByteArray screensTapeBytes(const Screens& screens, const QString& name, TapeFormat format) {
    if (screens.size() == 1) return loaderTapeBytes(screens.front().document, name, format);
    std::vector<std::pair<int, int>> steps;
    std::vector<CodeBlock> dumps;
    // Both lists grow in step, so the program's nth line meets the nth dump on the tape.
    for (const Screen& screen : screens) {
        steps.emplace_back(borderIndex(screen.document.BORDER), screen.delay);
        dumps.push_back({SCREEN_ADDRESS, screenDumpBytes(screen.document)});
    }
    return programTapeBytes(name, slideshowProgram(steps), dumps, format);
}

WriteResult saveScreensTap(const QString& NAME, const Screens& screens) {
    return writeMadeFile(NAME, screensTapeBytes(screens, QFileInfo(NAME).completeBaseName(), TapeFormat::Tap));
}

WriteResult saveScreensTzx(const QString& NAME, const Screens& screens) {
    return writeMadeFile(NAME, screensTapeBytes(screens, QFileInfo(NAME).completeBaseName(), TapeFormat::Tzx));
}

WriteResult SAVESTAPFILE(const QString& NAME, const Document& doc) { return saveTape(NAME, doc, TapeFormat::Tap); }

WriteResult SAVESTZXFILE(const QString& NAME, const Document& doc) { return saveTape(NAME, doc, TapeFormat::Tzx); }

}  // namespace mosaikon
