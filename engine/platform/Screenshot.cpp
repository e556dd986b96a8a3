/*
 * Reads the pixels of the main output, encodes them as PNG and writes them over any file at the
 * path.
 */
#include "engine/platform/Screenshot.h"

#include <fstream>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"

namespace lh {

bool SaveScreenshot(Renderer2D& renderer, const std::string& path) {
    RenderTexture* previous = renderer.Target();
    // A null target selects the main output; the caller's target is put back right after reading.
    renderer.SetTarget(nullptr);
    Vec2 size = renderer.OutputSize();
    std::vector<uint8_t> png =
        EncodePng(renderer.ReadPixels(), static_cast<int>(size.x), static_cast<int>(size.y));
    renderer.SetTarget(previous);
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the check below also catches errors that appear only
    // then.
    out.close();
    if (!out) {
        Log::Error(Cat("Screenshot ", path, " cannot be written"));
        return false;
    }
    Log::Info(Cat("Screenshot saved to ", path));
    return true;
}

}  // namespace lh
