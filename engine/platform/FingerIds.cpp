/*
 * Keeps one map from device fingers to small ids, which Down fills and Up empties.
 */
#include "engine/platform/FingerIds.h"

#include <set>

namespace lh {

int FingerIds::Down(int64_t deviceFinger) {
    if (int id = Find(deviceFinger); id >= 0) return id;
    std::set<int> used;
    for (const auto& [_, id] : _ids) used.insert(id);
    // With ids 0 and 2 in use, the next finger gets 1.
    int id = 0;
    while (used.count(id)) ++id;
    _ids[deviceFinger] = id;
    return id;
}

int FingerIds::Find(int64_t deviceFinger) const {
    auto it = _ids.find(deviceFinger);
    return it == _ids.end() ? -1 : it->second;
}

int FingerIds::Up(int64_t deviceFinger) {
    int id = Find(deviceFinger);
    if (id >= 0) _ids.erase(deviceFinger);
    return id;
}

}  // namespace lh
