// 32-bit little-endian fields, as the project and recovery files store their numbers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace mosaikon {

inline std::uint32_t readLE32(QByteArrayView bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

inline void appendLE32(QByteArray& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>(value >> 8 * i));
}

}  // namespace mosaikon
