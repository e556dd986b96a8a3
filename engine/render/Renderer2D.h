#pragma once
// Immediate-mode 2D drawing over an SDL renderer (a window, or a software surface headless).
//
// Coordinates: pixels of the current target with the origin at the BOTTOM-LEFT corner and y
// pointing up, the same convention as engine/input/Input.h and Camera::WorldToScreen, so a
// screen position from Input can be drawn at directly. Rect is {x, y} = lower-left corner.
// Rotations are degrees counter-clockwise. Colours use straight alpha and blend over what is
// below. Pixel buffers (ReadPixels, Texture, PNG) are images: rows top first, RGBA bytes.
// The window is drawn into straight away, at its own size, with a fixed logical frame
// (1920x1080) placed in it by a transform (letterboxed), so OutputSize() is the logical size
// there; headless it is the surface size.
//
// For UI code: do not draw from Update. Register an overlay with the scene's RenderSystem
// (engine/render/RenderSystem.h) from your own SceneSystem's constructor, and remove it in
// its destructor:
//     _overlay = scene.System<RenderSystem>().AddOverlay(100, [this](Renderer2D& r) { Draw(r); });
//     ...  scene.System<RenderSystem>().RemoveOverlay(_overlay);
// Overlays run after every world camera, in ascending order, on the main output (a
// scroll view uses PushClip/PopClip). With no renderer service (pure headless logic runs)
// RenderSystem draws nothing and overlays are not called.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class RenderTexture;
class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// How DrawText lays text out.
struct TextStyle {
    // Font pixel size (line height is about 1.17 of it).
    float size = 32;
    Color color = Color::White();
    // Horizontal placement of the block (and of each line within it) about the anchor.
    TextAlign align = TextAlign::Left;
    // Vertical placement of the block about the anchor: Top means the anchor is the block's top.
    TextVAlign vAlign = TextVAlign::Top;
    // Wrap width in pixels; 0 wraps only at '\n'.
    float maxWidth = 0;
    bool bold = false;
    // Degrees counter-clockwise about the anchor.
    float rotation = 0;
};

class Renderer2D {
public:
    // Joins of nearly straight polyline corners whose outer gap is under this (pixels) get one triangle.
    static constexpr float kMaxJoinGap = 0.3f;

    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    // A renderer on an in-memory surface: needs no display and no video init. Null (logged) on failure.
    static std::unique_ptr<Renderer2D> CreateSoftware(int width, int height);

    // Size in pixels of the current target (the main output when no target is set).
    Vec2 OutputSize() const;
    // Size of the main output, whatever target is set.
    Vec2 MainOutputSize() const;

    // Draws into the render texture from now on; null returns to the main output. Clears the clip stack.
    void SetTarget(RenderTexture* target);
    RenderTexture* Target() const { return _target; }

    // Fills the whole target (ignores the clip), replacing what was there, alpha included.
    void Clear(Color color);
    // Triangles of three vertices each; colours either one for all or one per vertex.
    void FillTriangles(const std::vector<Vec2>& vertices, const std::vector<Color>& colors);
    // A simple polygon (convex or concave, either winding, no self-intersection).
    void FillPolygon(const std::vector<Vec2>& points, Color color);
    void FillRect(Rect rect, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);
    // The outline of a rounded rectangle, centred on its edge.
    void DrawRoundedRect(Rect rect, float radius, float width, Color color);
    void FillCircle(Vec2 center, float radius, Color color);
    // A thick line through the points with round joins and round caps (closed: no caps).
    void DrawPolyline(const std::vector<Vec2>& points, float width, Color color, bool closed = false);
    // The same with a width and a colour per point.
    void DrawPolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool closed = false);
    // The texture stretched over dst, tinted (multiplied) by color, rotated about dst's centre.
    void DrawTexture(const Texture& texture, Rect dst, Color tint = Color::White(), float rotation = 0,
                     bool flipX = false);
    void DrawTexture(const RenderTexture& texture, Rect dst, Color tint = Color::White(), float rotation = 0,
                     bool flipX = false);

    // Draws UTF-8 text (Latin, Cyrillic, symbols of DejaVu Sans) placed about the anchor.
    void DrawText(const std::string& text, Vec2 anchor, const TextStyle& style);
    // Size in pixels of the block DrawText would draw.
    Vec2 MeasureText(const std::string& text, const TextStyle& style);

    // Limits drawing to the rect intersected with the current clip; pop restores it.
    void PushClip(Rect rect);
    void PopClip();

    // RGBA pixels (rows top first) of a rect of the current target; whole target without one.
    std::vector<uint8_t> ReadPixels(Rect rect);
    std::vector<uint8_t> ReadPixels();
    // The RGBA colour of one pixel of the current target as 0xRRGGBBAA.
    uint32_t ReadPixel(int x, int y);
    // Ends a frame: shows the main output (window) and drops caches unused for a while.
    void Present();
    // Windowed: true draws the main output into an offscreen frame of the logical size from now
    // on, copied into the window on Present, so its pixels can be read at full size after the
    // frame (a screenshot of the last frame); false draws straight into the window again.
    // False when that frame cannot be made. Headless drawing is always offscreen.
    bool CaptureFrames(bool capture);

    // Font files for regular and bold text (DejaVu Sans from the system by default).
    void SetFontFiles(std::string regular, std::string bold);

    // Opaque backend state (defined in the implementation).
    struct Impl;
    explicit Renderer2D(std::unique_ptr<Impl> impl);

private:
    friend class RenderTexture;
    void Release(RenderTexture& target);
    std::vector<uint8_t> ReadTarget(const RenderTexture& target);
    void Submit(const std::vector<Vec2>& vertices, const std::vector<Color>& colors);

    std::unique_ptr<Impl> _impl;
    RenderTexture* _target = nullptr;
};

}  // namespace lh
