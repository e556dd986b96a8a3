/*
 * Keeps cast results in a hash table keyed by type info address and entry point. Find and Add
 * share SlotOf, which gives either the matching slot or the free one where the key belongs.
 */
#include "engine/core/CastCache.h"

#include <algorithm>
#include <cstdint>

namespace lh {

size_t CastCache::SlotOf(const std::type_info* type, std::ptrdiff_t top) const {
    // Type infos are at least pointer-aligned; the entry point rarely differs from zero.
    const auto key = (reinterpret_cast<uintptr_t>(type) >> 3) ^ static_cast<uintptr_t>(top);
    // Needs a non-empty table; the half kept free guarantees that the probe ends.
    const size_t mask = _slots.size() - 1;
    size_t at = ((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (_slots[at].type && (_slots[at].type != type || _slots[at].top != top)) at = (at + 1) & mask;
    return at;
}

bool CastCache::Find(const std::type_info* type, std::ptrdiff_t top, std::ptrdiff_t& offset) const {
    if (_slots.empty()) return false;
    const Slot& slot = _slots[SlotOf(type, top)];
    if (!slot.type) return false;
    offset = slot.offset;
    return true;
}

void CastCache::Add(const std::type_info* type, std::ptrdiff_t top, std::ptrdiff_t offset) {
    // With 16 slots, the ninth entry gives 18 > 16: the table doubles and old entries are placed
    // again under the new mask.
    if (2 * (_used + 1) > _slots.size()) {
        std::vector<Slot> old(std::max<size_t>(16, 2 * _slots.size()));
        old.swap(_slots);
        for (const Slot& s : old)
            if (s.type) _slots[SlotOf(s.type, s.top)] = s;
    }
    Slot& slot = _slots[SlotOf(type, top)];
    if (!slot.type) ++_used;
    slot = {type, top, offset};
}

}  // namespace lh
