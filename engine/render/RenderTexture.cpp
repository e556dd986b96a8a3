/*
 * Leaves reading back and freeing an off-screen image to the renderer that owns its GPU side, and
 * gives empty results while it has no owner.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer2D.h"

namespace lh {

RenderTexture::RenderTexture(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)) {
    if (width <= 0 || height <= 0)
        Log::Error(Cat("Render texture size ", width, "x", height, " raised to at least 1"));
}

RenderTexture::~RenderTexture() {
    // Takes this target off the renderer's list, which would otherwise keep a dangling pointer.
    if (_owner) _owner->Release(*this);
}

std::vector<uint8_t> RenderTexture::ReadPixels() const {
    return _owner ? _owner->ReadTarget(*this) : std::vector<uint8_t>{};
}

Texture RenderTexture::ToTexture() const {
    std::vector<uint8_t> pixels = ReadPixels();
    return pixels.empty() ? Texture{} : Texture::FromPixels(_width, _height, std::move(pixels));
}

}  // namespace lh
