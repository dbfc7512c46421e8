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
// before it repeats at that offset. Only the parse taken in the end needs its steps: those through
// an offset's own parses are found by running that offset's part again, which is cheaper than
// remembering every step of the millions that are never taken.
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
    int parent;  // -1 at the start; -2 - start for a copy from the last offset beginning at `start`,
                 // whose literal run and what comes before are found only when the parse is taken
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

// Calls `consider(from, to, code)` for each span of [shortest, longest] whose numbers have gamma
// codes of one length, `code` bits: a cost that adds a length's code to a value depends on the
// length only through that, so the least is one span's minimum for each code length.
template <typename Consider>
void byCodeLength(int shortest, int longest, Consider consider) {
    for (int low = std::bit_floor(static_cast<unsigned>(shortest)); low <= longest; low *= 2) {
        const int from = std::max(low, shortest), to = std::min(2 * low - 1, longest);
        consider(from, to, gammaBits(static_cast<std::uint32_t>(low)));
    }
}

// A parse ending in a copy from some offset at `end`, for a literal run and a copy from that offset
// again. The programme keeps no nodes for them: most are never taken, and the few that the
// shortest parse takes are found again (see Parser::chainBefore).
struct Source {
    int end;
    Cost base;  // its cost less 8 bits a byte up to `end`, so that literal runs compare
    int from;   // a copy from a new offset: the position it starts at; -1 for one from the last offset
    int node;   // made only when found again
};

// The sources of one offset, the cheapest first; within each stretch of bytes that repeat at the
// offset, the literal run that leads to it.
class OffsetSources {
public:
    OffsetSources(Source* sources, int spread) : sources_(sources), spread_(spread) {}

    // The cheapest literal run after a source up to `start`, with the bit that says a copy from
    // the last offset follows; `chosen` tells which source.
    Cost literalBefore(int count, int start, int& chosen) const {
        Cost cheapest = NONE;
        for (int i = 0; i < count; ++i) {
            const int length = start - sources_[i].end;
            const Cost cost = sources_[i].base + BYTE * start + CHOICE_BIT + gammaBits(static_cast<std::uint32_t>(length));
            if (cost < cheapest) cheapest = cost, chosen = i;
        }
        return cheapest < NONE ? cheapest + CHOICE_BIT : NONE;
    }

    // Keeps `source` unless it can never be the cheapest start of a literal run: a later source
    // that costs no more is always better (its literal runs are shorter), and one costing as much
    // more as a gamma code can grow is never better. The new count, or -1 when it is not kept.
    int keep(int count, const Source& source) const {
        while (count > 0 && sources_[count - 1].base >= source.base) --count;
        if (count > 0 && source.base >= sources_[0].base + spread_) return -1;
        sources_[count] = source;
        return count + 1;
    }

    const Source& operator[](int i) const { return sources_[i]; }
    Source& operator[](int i) { return sources_[i]; }

private:
    Source* sources_;
    int spread_;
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
          sources_(static_cast<std::size_t>(window_ + 1) * sourcesEach_),
          sourceCount_(window_ + 1, 0) {
        nodes_.reserve(2 * data.size() + 16);
        nodes_.push_back({-1, 0, 0});  // the start
        bestNode_.reserve(data.size() + 1);
        copyNode_.reserve(data.size() + 1);
        best_.push(0);
        bestNode_.push_back(0);
        copyBase_.push(0);
        copyNode_.push_back(0);
        if (window_ >= 1) sources_[sourcesEach_] = START, sourceCount_[1] = 1;
    }

    std::vector<Zx0Element> parse() {
        for (int end = 1; end <= size_; ++end) step(end);
        std::vector<Zx0Element> elements;
        for (int at = bestNode_[size_]; nodes_[at].parent != -1; at = nodes_[at].parent) {
            if (nodes_[at].parent < -1) {
                const int parent = chainBefore(nodes_[at].offset, -2 - nodes_[at].parent);
                nodes_[at].parent = parent;
            }
            const Node& node = nodes_[at];
            elements.push_back({node.end - nodes_[node.parent].end, node.offset});
        }
        std::reverse(elements.begin(), elements.end());
        return elements;
    }

private:
    // The start is as after a copy from the offset 1.
    static constexpr Source START = {0, 0, -1, 0};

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
                    if (run_[offset] == 0) {
                        int chosen = 0;
                        repeatCost_[offset] = sourcesOf(offset).literalBefore(sourceCount_[offset], last, chosen);
                    }
                    const int length = ++run_[offset];
                    if (repeatCost_[offset] < NONE) {
                        const Cost cost = repeatCost_[offset] + gammaBits(static_cast<std::uint32_t>(length));
                        if (cost < repeat) repeat = cost, repeatOffset = offset;
                    }
                    if (length > longest[cls]) longest[cls] = length, longestOffset[cls] = offset;
                } else if (run_[offset] > 0) {
                    const Source source = copyEndingAt(offset, last, run_[offset], repeatCost_[offset]);
                    if (source.base < NONE) {
                        const int count = sourcesOf(offset).keep(sourceCount_[offset], source);
                        if (count >= 0) sourceCount_[offset] = count;
                    }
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
            // A copy from the last offset: what comes before it is found again if it is taken.
            const int parent = copyFrom >= 0 ? bestNode_[copyFrom] : -2 - (end - run_[copyOffset]);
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

    OffsetSources sourcesOf(int offset) {
        return {&sources_[static_cast<std::size_t>(offset) * sourcesEach_], sourcesEach_ - 2};
    }

    // A stretch of `length` bytes repeating at `offset` ends before `end`: the cheapest copy from
    // that offset ending there, from the last offset over all the stretch (`repeatCost` is the
    // literal run before it) or from a new offset within it. NONE when there is none.
    Source copyEndingAt(int offset, int end, int length, Cost repeatCost) const {
        Source source = {end, NONE, -1, -1};
        Cost cost = repeatCost < NONE ? repeatCost + gammaBits(static_cast<std::uint32_t>(length)) : NONE;
        if (length >= 2) {
            const int code = offsetBits(offset);
            byCodeLength(1, length - 1, [&](int shortest, int longest, int lengthCode) {
                const int start = best_.least(end - 1 - longest, end - 1 - shortest);
                const Cost newCost = best_[start] + newOffsetBits(code, lengthCode);
                if (newCost < cost) cost = newCost, source.from = start;
            });
        }
        if (cost < NONE) source.base = cost - BYTE * end;
        return source;
    }

    // The node of the literal run before the copy from the last offset `offset` that starts at
    // `start`, and of the parse before it: the programme for that offset alone, run again up to
    // there over the same costs, makes the same choices and this time keeps their nodes.
    int chainBefore(int offset, int start) {
        std::vector<Source> kept(static_cast<std::size_t>(sourcesEach_));
        OffsetSources sources(kept.data(), sourcesEach_ - 2);
        int count = 0, run = 0, chosen = 0;
        Cost repeatCost = NONE;
        if (offset == 1) kept[0] = START, count = 1;
        for (int at = offset; at < start; ++at) {
            if (data_[at] == data_[at - offset]) {
                if (run++ == 0) repeatCost = sources.literalBefore(count, at, chosen);
            } else if (run > 0) {
                Source source = copyEndingAt(offset, at, run, repeatCost);
                if (source.base < NONE) {
                    // Its node, while the source its literal run follows is still kept.
                    const int parent =
                        source.from >= 0 ? bestNode_[source.from] : addNode(sources[chosen].node, at - run, 0);
                    source.node = addNode(parent, at, offset);
                    const int counted = sources.keep(count, source);
                    if (counted >= 0) count = counted;
                }
                run = 0;
            }
        }
        sources.literalBefore(count, start, chosen);
        return addNode(sources[chosen].node, start, 0);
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
