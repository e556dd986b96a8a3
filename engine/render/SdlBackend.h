#pragma once
// Entry for the platform layer only: a Renderer2D on a window's SDL renderer.
#include <memory>

#include "engine/render/Renderer2D.h"

struct SDL_Window;

namespace lh {

// Creates an accelerated vsync renderer for the window (software if none) drawing straight
// into the window, with a fixed logical frame of the given size letterboxed into it by a
// transform. Null (logged) on failure. The renderer must be destroyed before the window.
std::unique_ptr<Renderer2D> CreateWindowRenderer2D(SDL_Window* window, int logicalWidth, int logicalHeight);

}  // namespace lh
