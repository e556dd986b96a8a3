#pragma once
// Gives each finger on the screen a small id that stays the same from down to up; ids freed
// by lifted fingers are reused, lowest first (device ids are large and arbitrary).
#include <cstdint>
#include <map>

namespace lh {

class FingerIds {
public:
    // The id of a finger going down (its old id if it is already down).
    int Down(int64_t deviceFinger);
    // The id of a finger on the screen, or -1 for one never seen going down.
    int Find(int64_t deviceFinger) const;
    // Frees the finger's id; returns it, or -1 when unknown.
    int Up(int64_t deviceFinger);
    void Clear() { _ids.clear(); }

private:
    std::map<int64_t, int> _ids;
};

}  // namespace lh
