#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>
#include <string>
#include <tuple>

#include "formats/zx0.h"
#include "formats/zx0_parse.h"
#include "sample_screens.h"

namespace mosaikon {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes randomBytes(std::size_t size, unsigned alphabet, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % alphabet);
    return bytes;
}

Bytes repeated(const Bytes& pattern, std::size_t times) {
    Bytes bytes;
    for (std::size_t i = 0; i < times; ++i) bytes.insert(bytes.end(), pattern.begin(), pattern.end());
    return bytes;
}

struct Input {
    std::string name;
    Bytes bytes;
};

std::vector<Input> roundTripInputs() {
    return {
        {"empty", {}},
        {"one byte", {0xA5}},
        {"two equal bytes", {7, 7}},
        {"a run", Bytes(1000, 0)},
        {"a run longer than 8192, 2 to the 13", Bytes(9000, 0xFF)},
        {"a short pattern repeated", repeated({1, 2, 3}, 50)},
        {"a pattern broken by one byte", [] { Bytes b = repeated({9, 8, 7, 6, 5}, 40); b[101] = 0; return b; }()},
        {"random bytes", randomBytes(5000, 256, 1)},
        {"random bytes of two values", randomBytes(3000, 2, 2)},
        {"random bytes of four values", randomBytes(3000, 4, 3)},
        {"a screen dump of text", textScreenDump()},
        {"a screen dump of colour bands", bandsScreenDump()},
        {"a screen dump of a photo", photoScreenDump()},
    };
}

TEST(Zx0, UnpacksToWhatWasPacked) {
    for (const Input& input : roundTripInputs()) {
        SCOPED_TRACE(input.name);
        if (input.name.starts_with("a screen")) {
            ASSERT_EQ(input.bytes.size(), std::size_t{SCREEN_DUMP_SIZE});
        }
        const Bytes packed = compressZx0(input.bytes);
        const auto unpacked = decompressZx0(packed, input.bytes.size());
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(*unpacked, input.bytes);
        // No worse than storing the bytes as they are: one literal run.
        if (!input.bytes.empty()) {
            EXPECT_LE(packed.size(), (8 * input.bytes.size() + 2 * std::bit_width(input.bytes.size()) - 1 + 18 + 7) / 8);
        }
    }
}

// The fewest bits any parse of `data` takes, trying every element at every step: a literal run of
// any length (never two in a row), a copy of any length from the last offset right after a literal
// run, or from any offset that repeats. Remembers what it found for each position, kind of the
// last element and last offset, which is all that a parse's rest depends on.
class EveryParse {
public:
    explicit EveryParse(const Bytes& data) : data_(data) {}
    int bits() { return fewest(0, false, 1); }

    // The bits of a given parse, a copy from the last offset right after a literal run written as one.
    static int bitsOf(const std::vector<Zx0Element>& elements) {
        int bits = 18;
        bool afterLiteral = false;
        std::size_t lastOffset = 1;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const auto length = static_cast<std::size_t>(elements[i].length);
            const auto offset = static_cast<std::size_t>(elements[i].offset);
            const int choice = i == 0 ? 0 : 1;
            if (offset == 0)
                bits += choice + literalBits(length);
            else if (afterLiteral && offset == lastOffset)
                bits += choice + repeatBits(length);
            else
                bits += choice + newOffsetBits(offset, length);
            afterLiteral = offset == 0;
            if (offset != 0) lastOffset = offset;
        }
        return bits;
    }

private:
    static int gamma(std::size_t value) { return 2 * std::bit_width(value) - 1; }
    static int literalBits(std::size_t length) { return gamma(length) + 8 * static_cast<int>(length); }
    static int repeatBits(std::size_t length) { return gamma(length); }
    // Block number, the offset's byte (which holds the first bit of length - 1), the rest.
    static int newOffsetBits(std::size_t offset, std::size_t length) {
        return gamma((offset - 1) / 128 + 1) + 8 + gamma(length - 1) - 1;
    }
    std::size_t repeats(std::size_t at, std::size_t offset) const {
        std::size_t length = 0;
        while (at + length < data_.size() && data_[at + length] == data_[at + length - offset]) ++length;
        return length;
    }
    int fewest(std::size_t at, bool afterLiteral, std::size_t lastOffset) {
        if (at == data_.size()) return 1 + 17;  // the end mark: a new offset of block 256
        const auto key = std::tuple(at, afterLiteral, lastOffset);
        if (const auto known = memo_.find(key); known != memo_.end()) return known->second;
        int least = 1 << 30;
        const int choice = at == 0 ? 0 : 1;  // the bit that tells what comes next, none at first
        if (!afterLiteral)
            for (std::size_t length = 1; at + length <= data_.size(); ++length)
                least = std::min(least, choice + literalBits(length) + fewest(at + length, true, lastOffset));
        if (afterLiteral)
            for (std::size_t length = 1; length <= repeats(at, lastOffset); ++length)
                least = std::min(least, choice + repeatBits(length) + fewest(at + length, false, lastOffset));
        for (std::size_t offset = 1; offset <= at; ++offset)
            for (std::size_t length = 2; length <= repeats(at, offset); ++length)
                least = std::min(least, choice + newOffsetBits(offset, length) + fewest(at + length, false, offset));
        memo_[key] = least;
        return least;
    }
    const Bytes& data_;
    std::map<std::tuple<std::size_t, bool, std::size_t>, int> memo_;
};

TEST(Zx0, IsAsShortAsTheBestOfEveryParse) {
    std::vector<Input> inputs;
    for (unsigned seed = 0; seed < 400; ++seed)
        inputs.push_back({"random " + std::to_string(seed), randomBytes(1 + seed % 40, 2 + seed % 3, seed)});
    // Repeats broken by single bytes, where a copy from the last offset pays after a literal run.
    inputs.push_back({"broken repeats", {1, 2, 3, 4, 9, 2, 3, 4, 8, 2, 3, 4, 7, 2, 5, 4, 1, 2, 6, 4, 1, 3}});
    inputs.push_back({"every other byte", {5, 1, 5, 2, 5, 3, 5, 4, 6, 4, 7, 4, 8, 4, 9, 4, 9, 1, 9, 2, 9}});
    // Copies from beyond 128 bytes back, whose block numbers take more bits, among random bytes
    // that repeat only where copies are put, so that the search stays small.
    // Short copies, where a bit or two decides, most from either side of the first step at 128.
    for (unsigned seed = 0; seed < 80; ++seed) {
        const bool nearStep = seed % 2 == 0;
        Bytes far = randomBytes(nearStep ? 300 : 450, 256, 1000 + seed);
        std::mt19937 random(seed);
        for (int copy = 0; copy < (nearStep ? 14 : 8); ++copy) {
            const std::size_t length = 2 + random() % (nearStep ? 2 : 4);
            const std::size_t offset = nearStep ? 112 + random() % 32 : 1 + random() % 440;
            const std::size_t to = offset + random() % (far.size() - offset - 1);
            for (std::size_t i = 0; i < length && to + i < far.size(); ++i) far[to + i] = far[to + i - offset];
        }
        inputs.push_back({"copies from far and near " + std::to_string(seed), far});
    }
    for (const Input& input : inputs) {
        const int fewest = EveryParse(input.bytes).bits();
        EXPECT_EQ(EveryParse::bitsOf(zx0Parse(input.bytes)), fewest) << input.name;
        const Bytes packed = compressZx0(input.bytes);
        EXPECT_EQ(packed.size(), static_cast<std::size_t>(fewest + 7) / 8) << input.name;
        EXPECT_EQ(decompressZx0(packed, input.bytes.size()), input.bytes) << input.name;
    }
}

// Bits and whole bytes as the reader meets them: "0"/"1" a bit, "[hex]" a byte. A byte of bits
// is placed in the stream when its first bit is, the way the format interleaves them.
Bytes stream(const std::string& tokens) {
    Bytes out;
    std::size_t bitsAt = 0;
    int used = 8;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const char c = tokens[i];
        if (c == '[') {
            const std::size_t close = tokens.find(']', i);
            out.push_back(static_cast<std::uint8_t>(std::stoi(tokens.substr(i + 1, close - i - 1), nullptr, 16)));
            i = close;
        } else if (c == '0' || c == '1') {
            if (used == 8) bitsAt = out.size(), out.push_back(0), used = 0;
            if (c == '1') out[bitsAt] |= static_cast<std::uint8_t>(0x80 >> used);
            ++used;
        }
    }
    return out;
}

// The end mark: a new offset whose block number is 256 (its bits read inverted).
const std::string END = " 1 01010101010101011";

TEST(Zx0, ReadsStreamsBitByBit) {
    // One literal, a copy of it from the last offset (1, at the start), copies from new offsets of
    // 2 and 3 that overlap what they write, three literals, a copy from the last offset, the end.
    const Bytes unpacked = {0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x42, 0x43, 0x44, 0x42, 0x43, 0x44};
    EXPECT_EQ(decompressZx0(stream("1 [41] 0 011 1 1 [FD] 1 1 [FB] 0 011 [42] [43] [44] 0 011" + END), 100), unpacked);
    EXPECT_EQ(decompressZx0(compressZx0(unpacked), 100), unpacked);
    EXPECT_EQ(decompressZx0(stream("1 [41]" + END), 1), Bytes{0x41});
}

TEST(Zx0, RefusesDamagedStreams) {
    const Bytes hundred = randomBytes(100, 3, 4);
    Bytes trailing = compressZx0(hundred);
    trailing.push_back(0);
    const struct {
        std::string damage;
        Bytes stream;
        std::size_t limit;
    } cases[] = {
        {"a literal run past the stream's end", stream("011 [41]"), 100},
        {"a copy from before the start", stream("1 [41] 1 1 [FD] 1" + END), 100},
        {"no end mark", stream("1 [41] 1"), 100},
        {"a block number past the end mark's", stream("1 [41] 1 01010101010101001 [00] 1" + END), 100},
        {"bytes after the end mark", trailing, 100},
        {"more than the limit", compressZx0(hundred), 99},
        {"a run longer than the limit", stream("1 [41] 0 01010101010101010101010101" + END), 1000},
    };
    for (const auto& c : cases) EXPECT_EQ(decompressZx0(c.stream, c.limit), std::nullopt) << c.damage;

    // Cut anywhere, a stream no longer reaches its end mark.
    const Bytes whole = compressZx0(hundred);
    ASSERT_EQ(decompressZx0(whole, 100), hundred);
    for (std::size_t size = 1; size < whole.size(); ++size)
        EXPECT_EQ(decompressZx0(std::span(whole).first(size), 100), std::nullopt) << "cut to " << size;
}

}  // namespace
}  // namespace mosaikon
