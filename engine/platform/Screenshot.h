#pragma once
// Writes the renderer's main output (the whole logical frame) to a PNG file.
#include <string>

namespace lh {

class Renderer2D;

// True when the file was written; failures are logged.
bool SaveScreenshot(Renderer2D& renderer, const std::string& path);

}  // namespace lh
