#pragma once
// A blueprint's picture: PNG bytes and the picture's size in pixels.
#include <cstdint>
#include <vector>

namespace lh {

struct IconModel {
    // The PNG file's bytes.
    std::vector<uint8_t> Data;
    int Width = 0;
    int Height = 0;
};

}  // namespace lh
