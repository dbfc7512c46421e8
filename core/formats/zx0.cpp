#include "formats/zx0.h"

#include <bit>

#include "formats/zx0_parse.h"

namespace mosaikon {

namespace {

constexpr int END_MARK = 256;  // the block number of a new offset that ends the stream

// Bits go most significant first into a byte placed in the stream when its first bit is written,
// so whole bytes written meanwhile sit between the bytes of bits, where the reader meets them.
class StreamWriter {
public:
    void bit(bool one) {
        if (mask_ == 0) {
            bitsAt_ = out_.size();
            out_.push_back(0);
            mask_ = 0x80;
        }
        if (one) out_[bitsAt_] |= mask_;
        mask_ >>= 1;
    }
    void byte(std::uint8_t value) { out_.push_back(value); }
    // Interlaced Elias gamma: after the leading 1, each bit of the value follows a 0; a 1 ends it.
    // `skipFirst` leaves the first bit to the caller (it rides in the offset's byte).
    void number(unsigned value, bool inverted = false, bool skipFirst = false) {
        for (int shift = std::bit_width(value) - 2; shift >= 0; --shift) {
            if (!skipFirst) bit(false);
            skipFirst = false;
            bit((((value >> shift) & 1U) != 0) != inverted);
        }
        if (!skipFirst) bit(true);
    }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
    std::size_t bitsAt_ = 0;
    std::uint8_t mask_ = 0;
};

// The first bit of `value`'s gamma code: 1 when it ends at once.
bool firstGammaBit(unsigned value) { return value == 1; }

class StreamReader {
public:
    explicit StreamReader(std::span<const std::uint8_t> stream) : in_(stream) {}
    std::optional<bool> bit() {
        if (mask_ == 0) {
            if (at_ == in_.size()) return std::nullopt;
            bits_ = in_[at_++];
            mask_ = 0x80;
        }
        const bool one = (bits_ & mask_) != 0;
        mask_ >>= 1;
        return one;
    }
    std::optional<std::uint8_t> byte() {
        if (at_ == in_.size()) return std::nullopt;
        return in_[at_++];
    }
    // A gamma number no larger than `ceiling` (anything larger is damage), its first bit given
    // when the caller took it from elsewhere.
    std::optional<std::size_t> number(std::size_t ceiling, bool inverted = false, std::optional<bool> first = {}) {
        std::size_t value = 1;
        for (;;) {
            const auto stop = first ? first : bit();
            first.reset();
            if (!stop) return std::nullopt;
            if (*stop) return value;
            const auto next = bit();
            if (!next || value > ceiling / 2) return std::nullopt;
            value = value * 2 + ((*next != inverted) ? 1 : 0);
            if (value > ceiling) return std::nullopt;
        }
    }
    bool atEnd() const { return at_ == in_.size(); }

private:
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
    std::uint8_t bits_ = 0, mask_ = 0;
};

}  // namespace

std::vector<std::uint8_t> compressZx0(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    StreamWriter out;
    std::size_t at = 0;
    int lastOffset = 1;
    bool afterLiteral = false;
    for (const Zx0Element& element : zx0Parse(data)) {
        const auto length = static_cast<unsigned>(element.length);
        if (element.offset == 0) {
            if (at > 0) out.bit(false);
            out.number(length);
            for (unsigned i = 0; i < length; ++i) out.byte(data[at + i]);
            afterLiteral = true;
        } else if (afterLiteral && element.offset == lastOffset) {
            out.bit(false);
            out.number(length);
            afterLiteral = false;
        } else {
            const auto offset = static_cast<unsigned>(element.offset);
            const unsigned block = (offset - 1) / 128 + 1;
            out.bit(true);
            out.number(block, true);
            out.byte(static_cast<std::uint8_t>((block * 128 - offset) << 1 | (firstGammaBit(length - 1) ? 1 : 0)));
            out.number(length - 1, false, true);
            lastOffset = element.offset;
            afterLiteral = false;
        }
        at += length;
    }
    out.bit(true);
    out.number(END_MARK, true);
    return out.take();
}

std::optional<std::vector<std::uint8_t>> decompressZx0(std::span<const std::uint8_t> stream, std::size_t limit) {
    std::vector<std::uint8_t> out;
    if (stream.empty()) return out;
    StreamReader in(stream);
    std::size_t lastOffset = 1;
    // No run can be longer than what is left of the limit, so that bounds every number too.
    const auto room = [&] { return limit - out.size(); };
    const auto copy = [&](std::size_t offset, std::size_t length) {
        if (offset > out.size() || length > room()) return false;
        for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - offset]);
        return true;
    };
    enum class Next { Literals, LastOffset, NewOffset } next = Next::Literals;
    for (;;) {
        if (next == Next::Literals) {
            const auto length = in.number(room());
            if (!length || *length > room()) return std::nullopt;
            for (std::size_t i = 0; i < *length; ++i) {
                const auto value = in.byte();
                if (!value) return std::nullopt;
                out.push_back(*value);
            }
            const auto choice = in.bit();
            if (!choice) return std::nullopt;
            next = *choice ? Next::NewOffset : Next::LastOffset;
        } else if (next == Next::LastOffset) {
            const auto length = in.number(room());
            if (!length || !copy(lastOffset, *length)) return std::nullopt;
            const auto choice = in.bit();
            if (!choice) return std::nullopt;
            next = *choice ? Next::NewOffset : Next::Literals;
        } else {
            const auto block = in.number(END_MARK, true);
            if (!block) return std::nullopt;
            if (*block == END_MARK) {
                if (!in.atEnd()) return std::nullopt;
                return out;
            }
            const auto low = in.byte();
            if (!low) return std::nullopt;
            lastOffset = *block * 128 - (*low >> 1);
            // The length's first bit rides in the offset's byte; the length is that number plus one.
            const auto length = in.number(room(), false, (*low & 1) != 0);
            if (!length || !copy(lastOffset, *length + 1)) return std::nullopt;
            const auto choice = in.bit();
            if (!choice) return std::nullopt;
            next = *choice ? Next::NewOffset : Next::Literals;
        }
    }
}

}  // namespace mosaikon
