// The shortest parse, found by a dynamic programme over positions. What a parse leaves behind for
// what follows is whether its last element was a literal run or a copy, and the last offset; and
// the last offset matters only to a copy from it right after a literal run. So the programme keeps
// per position the cheapest parse ending in a copy and the cheapest ending in a literal (which the
// copies from new offsets and the end start from), and per offset only the parses that can lead to
// a copy from that same offset again: those ending in a copy at the end of a stretch where the data
// repeats at that offset, and, where a stretch starts, the literal run that leads to it.
//
// That is exact because an optimal parse never ends a copy before a literal run while the next byte
// still repeats at its offset (one byte more in the copy costs at most 2 bits, one byte less in the
// literal saves at least 8), and likewise never starts a copy from the last offset while the byte
// before it repeats at that offset.
#include "formats/zx0_parse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace mosaikon {

namespace {

using Cost = std::int32_t;  // bits
constexpr Cost NONE = std::numeric_limits<Cost>::max() / 4;
constexpr int OFFSET_CLASSES = 8;  // block numbers 1, 2-3, 4-7 ... 128-255: their codes grow by 2 bits

int gammaBits(std::uint32_t value) { return 2 * std::bit_width(value) - 1; }
int offsetBits(int offset) { return gammaBits(static_cast<std::uint32_t>((offset - 1) / 128 + 1)); }

// Every element but the first opens with a bit that says which kind it is; a copy from a new offset
// then has its block number, and a byte holding the offset's low 7 bits and the length's first bit.
// (The end mark costs the same in every parse.)
constexpr Cost CHOICE_BIT = 1;
constexpr Cost BYTE = 8;
Cost newOffsetBits(int blockCode, int lengthCode) { return CHOICE_BIT + blockCode + 7 + lengthCode; }

// The last element of a parse, and the parse before it.
struct Node {
    int parent;
    int end;
    int offset;  // 0: a literal run
};

// Minima of spans of an array that grows at its end: each entry holds the index of the least of
// the 2^k values ending there, so any span is the union of two of them.
class GrowingMinimum {
public:
    explicit GrowingMinimum(std::size_t capacity) : levels_(std::bit_width(capacity)) {
        values_.reserve(capacity);
        for (auto& level : levels_) level.reserve(capacity);
    }
    void push(Cost value) {
        const int at = static_cast<int>(values_.size());
        values_.push_back(value);
        levels_[0].push_back(at);
        for (std::size_t k = 1; k < levels_.size(); ++k) {
            const int half = 1 << (k - 1);
            if (at + 1 < 2 * half) break;
            const int left = levels_[k - 1][at - half], right = levels_[k - 1][at];
            levels_[k].resize(at + 1);
            levels_[k][at] = values_[left] < values_[right] ? left : right;
        }
    }
    // The index of the least value in [from, to].
    int least(int from, int to) const {
        const int k = std::bit_width(static_cast<unsigned>(to - from + 1)) - 1;
        const int a = levels_[k][from + (1 << k) - 1], b = levels_[k][to];
        return values_[a] <= values_[b] ? a : b;
    }
    Cost operator[](int at) const { return values_[at]; }

private:
    std::vector<Cost> values_;
    std::vector<std::vector<int>> levels_;
};

// For a cost that is gammaBits(distance) plus a value at `at = base - distance`, with distance in
// [shortest, longest]: the least over all such, found one gamma code length at a time.
template <typename Consider>
void byCodeLength(int shortest, int longest, Consider consider) {
    for (int low = std::bit_floor(static_cast<unsigned>(shortest)); low <= longest; low *= 2) {
        const int from = std::max(low, shortest), to = std::min(2 * low - 1, longest);
        consider(from, to, gammaBits(static_cast<std::uint32_t>(low)));
    }
}

// A parse ending in a copy from `offset` at `end`, for a literal run and another copy from there.
// Most are never taken, so its nodes are made only when one is.
struct Source {
    int end;
    Cost base;  // its cost less 8 bits a byte up to `end`, so that literal runs compare
    int node;   // -1 until made
    int from;   // a copy from a new offset: the position it starts at; -1 for one from the last offset,
    int literalFrom, start;  // whose literal run, from start, follows that node
};

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> data)
        : data_(data),
          size_(static_cast<int>(data.size())),
          window_(std::min(size_ - 1, ZX0_MAX_OFFSET)),
          sourcesEach_(gammaBits(static_cast<std::uint32_t>(size_)) + 1),
          best_(data.size() + 1),
          copyBase_(data.size() + 1),
          run_(window_ + 1, 0),
          repeatCost_(window_ + 1, NONE),
          repeatFrom_(window_ + 1, 0),
          sources_(static_cast<std::size_t>(window_ + 1) * sourcesEach_),
          sourceCount_(window_ + 1, 0) {
        nodes_.reserve(4 * data.size() + 16);
        nodes_.push_back({-1, 0, 0});  // the start: as after a copy, from the offset 1
        bestNode_.reserve(data.size() + 1);
        copyNode_.reserve(data.size() + 1);
        best_.push(0);
        bestNode_.push_back(0);
        copyBase_.push(0);
        copyNode_.push_back(0);
        // The start, as after a copy from the offset 1, is the first node.
        if (window_ >= 1) sources_[sourcesEach_] = {0, 0, 0, 0, 0, 0}, sourceCount_[1] = 1;
    }

    std::vector<Zx0Element> parse() {
        for (int end = 1; end <= size_; ++end) step(end);
        std::vector<Zx0Element> elements;
        for (int at = bestNode_[size_]; nodes_[at].parent >= 0; at = nodes_[at].parent) {
            const Node& node = nodes_[at];
            elements.push_back({node.end - nodes_[node.parent].end, node.offset});
        }
        std::reverse(elements.begin(), elements.end());
        return elements;
    }

private:
    // Everything that ends at `end`, the byte before it taken in.
    void step(int end) {
        const int last = end - 1;
        const std::uint8_t byte = data_[last];
        Cost repeat = NONE;
        int repeatOffset = 0;
        std::array<int, OFFSET_CLASSES> longest{}, longestOffset{};
        const int reach = std::min(last, window_);
        for (int cls = 0, first = 1; first <= reach; ++cls) {
            const int lastOfClass = std::min(reach, ((2 << cls) - 1) * 128);
            for (int offset = first; offset <= lastOfClass; ++offset) {
                if (data_[last - offset] == byte) {
                    if (run_[offset] == 0) repeatCost_[offset] = literalBefore(offset, last);
                    const int length = ++run_[offset];
                    if (repeatCost_[offset] < NONE) {
                        const Cost cost = repeatCost_[offset] + gammaBits(static_cast<std::uint32_t>(length));
                        if (cost < repeat) repeat = cost, repeatOffset = offset;
                    }
                    if (length > longest[cls]) longest[cls] = length, longestOffset[cls] = offset;
                } else if (run_[offset] > 0) {
                    endRun(offset, last);
                    run_[offset] = 0;
                }
            }
            first = lastOfClass + 1;
        }

        // The cheapest copy ending here: from the last offset, or from a new one, where an offset
        // further back is worth its longer code only for a copy longer than the nearer ones give.
        Cost copy = repeat;
        int copyFrom = -1, copyOffset = repeatOffset;
        for (int cls = 0, covered = 1; cls < OFFSET_CLASSES; ++cls) {
            if (longest[cls] <= covered) continue;
            byCodeLength(covered, longest[cls] - 1, [&](int from, int to, int lengthCode) {
                const int start = best_.least(end - 1 - to, end - 1 - from);
                const Cost cost = best_[start] + newOffsetBits(2 * cls + 1, lengthCode);
                if (cost < copy) copy = cost, copyFrom = start, copyOffset = longestOffset[cls];
            });
            covered = longest[cls];
        }
        int copyNode = 0;
        if (copy < NONE) {
            const int parent = copyFrom >= 0 ? bestNode_[copyFrom] : repeatNode(copyOffset, end);
            copyNode = addNode(parent, end, copyOffset);
        }

        // The cheapest literal run ending here, after a copy.
        Cost literal = NONE;
        int literalFrom = 0;
        byCodeLength(1, end, [&](int from, int to, int lengthCode) {
            const int start = copyBase_.least(end - to, end - from);
            const Cost cost = copyBase_[start] + BYTE * end + CHOICE_BIT + lengthCode;
            if (cost < literal) literal = cost, literalFrom = start;
        });
        const int literalNode = addNode(copyNode_[literalFrom], end, 0);

        copyBase_.push(copy < NONE ? copy - BYTE * end : NONE);
        copyNode_.push_back(copyNode);
        best_.push(std::min(copy, literal));
        bestNode_.push_back(copy < literal ? copyNode : literalNode);
    }

    // A stretch repeating at `offset` starts at `start`: the cheapest literal run up to it after a
    // copy from that offset, with the bit that says a copy from the last offset follows.
    Source* sourcesOf(int offset) { return &sources_[static_cast<std::size_t>(offset) * sourcesEach_]; }

    Cost literalBefore(int offset, int start) {
        Source* sources = sourcesOf(offset);
        Cost cheapest = NONE;
        int chosen = -1;
        for (int i = 0; i < sourceCount_[offset]; ++i) {
            const int length = start - sources[i].end;
            const Cost cost = sources[i].base + BYTE * start + CHOICE_BIT + gammaBits(static_cast<std::uint32_t>(length));
            if (cost < cheapest) cheapest = cost, chosen = i;
        }
        if (chosen < 0) return NONE;
        // The offset's sources stay as they are while its stretch lasts.
        repeatFrom_[offset] = chosen;
        return cheapest + CHOICE_BIT;
    }

    int nodeOf(Source& source, int offset) {
        if (source.node < 0) {
            const int parent = source.from >= 0 ? bestNode_[source.from] : addNode(source.literalFrom, source.start, 0);
            source.node = addNode(parent, source.end, offset);
        }
        return source.node;
    }

    // The nodes of a copy from the last offset ending at `end`, and of the literal run before it.
    int repeatNode(int offset, int end) {
        const int start = end - run_[offset];
        return addNode(nodeOf(sourcesOf(offset)[repeatFrom_[offset]], offset), start, 0);
    }

    // The stretch repeating at `offset` ends before `end`: the cheapest copy from that offset ending
    // there, from the last offset over all the stretch or from a new offset within it.
    void endRun(int offset, int end) {
        const int length = run_[offset];
        Cost cost = repeatCost_[offset] < NONE
                        ? repeatCost_[offset] + gammaBits(static_cast<std::uint32_t>(length))
                        : NONE;
        int from = -1;
        if (length >= 2) {
            const int code = offsetBits(offset);
            byCodeLength(1, length - 1, [&](int shortest, int longest, int lengthCode) {
                const int start = best_.least(end - 1 - longest, end - 1 - shortest);
                const Cost newCost = best_[start] + newOffsetBits(code, lengthCode);
                if (newCost < cost) cost = newCost, from = start;
            });
        }
        if (cost >= NONE) return;
        keepSource(offset, end, cost, from);
    }

    // Keeps the parse ending in a copy from `offset` at `end` unless it can never be the cheapest
    // start of a literal run: a later source that costs no more is always better (its literal runs
    // are shorter), and one costing as much more as a gamma code can grow is never better.
    void keepSource(int offset, int end, Cost cost, int from) {
        Source* sources = sourcesOf(offset);
        const Cost base = cost - BYTE * end;
        int kept = sourceCount_[offset];
        while (kept > 0 && sources[kept - 1].base >= base) --kept;
        if (kept > 0 && base >= sources[0].base + sourcesEach_ - 2) return;
        // A copy from the last offset follows the literal run after the source its stretch chose,
        // which the pushing below may drop: its node is made first.
        const int literalFrom = from >= 0 ? 0 : nodeOf(sources[repeatFrom_[offset]], offset);
        sourceCount_[offset] = kept + 1;
        sources[kept] = {end, base, -1, from, literalFrom, end - run_[offset]};
    }

    int addNode(int parent, int end, int offset) {
        nodes_.push_back({parent, end, offset});
        return static_cast<int>(nodes_.size()) - 1;
    }

    std::span<const std::uint8_t> data_;
    int size_, window_, sourcesEach_;
    GrowingMinimum best_;      // the cheapest parse up to each position
    GrowingMinimum copyBase_;  // the cheapest ending in a copy, less 8 bits a byte
    std::vector<int> bestNode_, copyNode_;
    std::vector<int> run_;          // by offset: how many bytes up to here repeat at it
    std::vector<Cost> repeatCost_;  // by offset: the literal run before its stretch, and the copy's bit
    std::vector<int> repeatFrom_;   // by offset: the source that literal run follows
    std::vector<Source> sources_;   // by offset, sourcesEach_ apiece
    std::vector<int> sourceCount_;
    std::vector<Node> nodes_;
};

}  // namespace

std::vector<Zx0Element> zx0Parse(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    return Parser(data).parse();
}

}  // namespace mosaikon
