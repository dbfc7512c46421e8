// Tapes and snapshots made with libspectrum, the library the import reads them
// with. Each maker returns no bytes when libspectrum refuses to write.
#pragma once

#include <libspectrum.h>

#include <QByteArray>
#include <cstring>
#include <vector>

namespace mosaikon {

// The function-local static runs the initialisation once, on the first call, however many files
// are made.
inline void startLibspectrum() {
    static const bool started = libspectrum_init() == LIBSPECTRUM_ERROR_NONE;
    (void)started;
}

// Takes over buffer and frees it whether or not the write succeeded; the QByteArray has its own
// copy by then.
inline QByteArray fromLibspectrum(libspectrum_error written, libspectrum_byte* buffer, std::size_t length) {
    QByteArray bytes;
    if (written == LIBSPECTRUM_ERROR_NONE)
        bytes = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(length));
    libspectrum_free(buffer);
    return bytes;
}

// libspectrum frees block and page data with its own allocator, so it must be given memory from
// libspectrum_new and not the QByteArray's.
inline libspectrum_byte* libspectrumCopy(const QByteArray& bytes) {
    auto* copy = libspectrum_new(libspectrum_byte, bytes.size());
    std::memcpy(copy, bytes.constData(), bytes.size());
    return copy;
}

// A block as SAVE writes it: flag byte, the bytes, then their checksum.
inline QByteArray tapeBlock(std::uint8_t flag, const QByteArray& bytes) {
    QByteArray block(1, static_cast<char>(flag));
    block += bytes;
    // The XOR runs over the flag as well: flag 0xFF with bytes 01 02 gives 0xFC.
    char sum = 0;
    for (const char b : block) sum ^= b;
    return block + sum;
}

// The header of SAVE "screen" CODE 16384,6912.
inline QByteArray screenHeader() {
    // Type 3 is CODE, and the name is padded to ten characters. With three words the header is 17
    // bytes, or 19 once tapeBlock adds flag and checksum.
    QByteArray header(1, 3);
    header += "screen    ";
    // Length, start address and the unused parameter, low byte first: 6912 is 0x1B00 and goes in
    // as 00 1B.
    for (const int word : {6912, 16384, 32768}) {
        header += static_cast<char>(word & 0xFF);
        header += static_cast<char>(word >> 8);
    }
    return tapeBlock(0x00, header);
}

// The data is stored as given, so a block that needs a flag and checksum must come through
// tapeBlock first.
struct Block {
    libspectrum_tape_type type;
    QByteArray data;
};

inline QByteArray tapeFile(libspectrum_id_t format, const std::vector<Block>& blocks) {
    startLibspectrum();
    libspectrum_tape* tape = libspectrum_tape_alloc();
    for (const Block& b : blocks) {
        libspectrum_tape_block* block = libspectrum_tape_block_alloc(b.type);
        libspectrum_tape_block_set_data_length(block, b.data.size());
        libspectrum_tape_block_set_data(block, libspectrumCopy(b.data));
        libspectrum_tape_block_set_pause(block, 1000);
        // These two types record how many bits of the last byte are used; 8 means the whole byte.
        if (b.type == LIBSPECTRUM_TAPE_BLOCK_TURBO || b.type == LIBSPECTRUM_TAPE_BLOCK_PURE_DATA)
            libspectrum_tape_block_set_bits_in_last_byte(block, 8);
        // The tape owns the block from here, and libspectrum_tape_free releases it with its data.
        libspectrum_tape_append_block(tape, block);
    }
    // A null buffer of length 0 lets libspectrum allocate the output, which fromLibspectrum later
    // frees.
    libspectrum_byte* buffer = nullptr;
    std::size_t length = 0;
    const libspectrum_error written = libspectrum_tape_write(&buffer, &length, tape, format);
    libspectrum_tape_free(tape);
    return fromLibspectrum(written, buffer, length);
}

struct Machine {
    libspectrum_machine machine;
    std::vector<int> pages;
};
inline const Machine SPECTRUM_48{LIBSPECTRUM_MACHINE_48, {5, 2, 0}};
inline const Machine SPECTRUM_128{LIBSPECTRUM_MACHINE_128, {0, 1, 2, 3, 4, 5, 6, 7}};

// Page 5 holds `normal`, page 7 (on a 128K machine) `shadow`.
inline QByteArray snapshotFile(libspectrum_id_t format, const Machine& machine, const QByteArray& normal,
                               const QByteArray& shadow, libspectrum_byte memoryPort, int border) {
    startLibspectrum();
    libspectrum_snap* snap = libspectrum_snap_alloc();
    libspectrum_snap_set_machine(snap, machine.machine);
    for (const int page : machine.pages) {
        // Each page is filled with its own number, so a page read by mistake shows. The picture
        // overwrites the start and must fit in 0x4000 bytes, or the page would grow.
        QByteArray memory(0x4000, static_cast<char>(page));
        if (page == 5) memory.replace(0, normal.size(), normal);
        if (page == 7) memory.replace(0, shadow.size(), shadow);
        libspectrum_snap_set_pages(snap, page, libspectrumCopy(memory));
    }
    // The border colour sits in the low three bits: border 2 gives 0x1A.
    libspectrum_snap_set_out_ula(snap, static_cast<libspectrum_byte>(border | 0x18));
    libspectrum_snap_set_out_128_memoryport(snap, memoryPort);
    // A 48K SNA keeps the program counter on the stack, so the stack pointer must lie in RAM; here
    // it is also clear of the picture in page 5.
    libspectrum_snap_set_sp(snap, 0xFF00);
    libspectrum_byte* buffer = nullptr;
    std::size_t length = 0;
    int flags = 0;
    const libspectrum_error written = libspectrum_snap_write(&buffer, &length, &flags, snap, format, nullptr, 0);
    libspectrum_snap_free(snap);
    return fromLibspectrum(written, buffer, length);
}

}  // namespace mosaikon
