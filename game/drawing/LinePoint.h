#pragma once
// One point of a saved line.

namespace lh {

struct LinePoint {
    float x = 0;
    float y = 0;

    LinePoint() = default;
    LinePoint(float x, float y) : x(x), y(y) {}
    bool operator==(const LinePoint&) const = default;
};

}  // namespace lh
