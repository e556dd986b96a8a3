/*
 * Steps the engine in a plain loop with the same frame time each turn, so game time does not
 * depend on the speed of the machine. The software renderer is made only when a size or a
 * screenshot is asked for, and is lent to the engine as a service for the length of the run.
 */
#include "engine/platform/HeadlessRun.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Renderer2D.h"

namespace lh {

namespace {
constexpr Vec2 kLogicalSize{1920, 1080};
}

int RunHeadless(Engine& engine, const HeadlessOptions& options) {
    std::unique_ptr<Renderer2D> renderer;
    Vec2 size = options.renderSize;
    if ((size.x <= 0 || size.y <= 0) && !options.screenshotPath.empty()) size = kLogicalSize;
    if (size.x > 0 && size.y > 0) {
        renderer = Renderer2D::CreateSoftware(static_cast<int>(size.x), static_cast<int>(size.y));
        if (renderer) {
            engine.SetService<Renderer2D>(renderer.get());
            engine.input().SetScreenSize(renderer->MainOutputSize());
        }
    }
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        if (engine.QuitRequested()) break;
        engine.input().BeginFrame();
        if (options.beforeFrame) options.beforeFrame(frame);
        engine.Frame(options.frameTime);
        // The software surface keeps its picture after Present, so the screenshot below sees the last frame.
        if (renderer) renderer->Present();
    }
    int code = 0;
    // A renderer that could not be created also counts as a failed screenshot.
    if (!options.screenshotPath.empty() && !(renderer && SaveScreenshot(*renderer, options.screenshotPath)))
        code = 2;
    engine.Quitting();
    // The engine must drop its pointer before the renderer is freed on return.
    if (renderer) engine.SetService<Renderer2D>(nullptr);
    return code;
}

}  // namespace lh
