#include <gtest/gtest.h>

#include <random>
#include <string>

#include "formats/zx0.h"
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
        {"a long run", Bytes(70000, 0xFF)},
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
        if (input.name.starts_with("a screen")) ASSERT_EQ(input.bytes.size(), std::size_t{SCREEN_DUMP_SIZE});
        const Bytes packed = compressZx0(input.bytes);
        const auto unpacked = decompressZx0(packed, input.bytes.size());
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(*unpacked, input.bytes);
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
    // One literal, a copy of it from the last offset (1, at the start), a copy from a new offset
    // of 2 that overlaps what it writes, then the end.
    const Bytes unpacked = {0x41, 0x41, 0x41, 0x41, 0x41, 0x41};
    EXPECT_EQ(decompressZx0(stream("1 [41] 0 011 1 1 [FD]" + END), 100), unpacked);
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
