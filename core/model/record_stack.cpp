/*
 * COUNT is both the next free slot and the number held, so the top record sits at COUNT - 1.
 */
#include "model/record_stack.h"

namespace mosaikon {

void PUSH(TSTACK* ADDR, const TSTACK& STACK, std::int32_t& COUNT) {
    if (COUNT < 0 || COUNT >= MAX_COUNT) return;
    ADDR[COUNT] = STACK;
    ++COUNT;
}

TSTACK POP(const TSTACK* ADDR, std::int32_t& COUNT) {
    if (COUNT <= 0) {
        COUNT = 0;
        return {};
    }
    --COUNT;
    return ADDR[COUNT];
}

}  // namespace mosaikon
