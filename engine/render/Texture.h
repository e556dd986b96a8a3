#pragma once
// An immutable RGBA image in memory (rows top first, 4 bytes a pixel, straight alpha). Copies
// share the pixels. Renderers upload it on first draw and keep the upload while it lives.
#include <cstdint>
#include <memory>
#include <vector>

namespace lh {

class Texture {
public:
    // An empty texture (draws nothing).
    Texture() = default;
    // Takes width * height * 4 bytes; a size mismatch is logged and gives an empty texture.
    static Texture FromPixels(int width, int height, std::vector<uint8_t> rgba);
    // Decodes PNG (or any format SDL_image reads); bad bytes are logged and give an empty texture.
    static Texture FromPng(const std::vector<uint8_t>& bytes);

    int Width() const { return _data ? _data->width : 0; }
    int Height() const { return _data ? _data->height : 0; }
    bool Empty() const { return !_data; }
    // Rows top first, RGBA; empty for an empty texture.
    const std::vector<uint8_t>& Pixels() const;
    // The RGBA pixel at (x, y) counted from the top-left corner; zeros outside.
    uint32_t PixelAt(int x, int y) const;
    // PNG bytes of the image; empty for an empty texture.
    std::vector<uint8_t> ToPng() const;

    // Identity of the shared pixels (what renderers cache uploads by).
    struct Data {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    const std::shared_ptr<const Data>& SharedData() const { return _data; }

private:
    std::shared_ptr<const Data> _data;
};

// PNG bytes of an RGBA image (rows top first); empty (logged) on bad input.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height);
// The RGBA image inside PNG bytes; empty texture (logged) on bad bytes.
Texture DecodePng(const std::vector<uint8_t>& bytes);

}  // namespace lh
