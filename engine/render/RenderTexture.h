#pragma once
// An off-screen image a camera or Renderer2D::SetTarget draws into. The GPU side is created
// by the renderer that first draws into it and released when either of them goes away.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace lh {

class Renderer2D;

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // RGBA rows top first of the whole image; empty when nothing has been drawn into it yet.
    std::vector<uint8_t> ReadPixels() const;
    // The current contents as a Texture (empty when never drawn).
    Texture ToTexture() const;

private:
    friend class Renderer2D;
    int _width, _height;
    // Set while a renderer holds the GPU side of this target.
    Renderer2D* _owner = nullptr;
    void* _handle = nullptr;
};

}  // namespace lh
