// Little-endian fields: the 32-bit numbers of the project and recovery files, and
// the 16- and 32-bit sizes in the headers of tapes and snapshots.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace mosaikon {

inline std::uint16_t readLE16(QByteArrayView bytes, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// A field of 1 to 4 bytes, as a TZX block's lengths are.
inline std::uint32_t readLE(QByteArrayView bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

inline std::uint32_t readLE32(QByteArrayView bytes, qsizetype at) { return readLE(bytes, at, 4); }

inline void appendLE32(QByteArray& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>(value >> 8 * i));
}

}  // namespace mosaikon
