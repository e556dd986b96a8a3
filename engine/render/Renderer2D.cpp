/*
 * Turns drawing calls in y-up pixels into SDL2 calls on a window, a headless surface or a render
 * texture. Shapes become triangles that Impl::Submit gathers into a batch of one blend mode, while
 * textures and text are copied from caches of SDL textures. To keep the drawing order, the batch
 * is flushed before a copy, a clear, a read or a change of target or clip. SetTarget binds an
 * output along with its size, transform and an empty clip stack. Present ends the frame, measures
 * the window again and returns to the main output.
 */
#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"

namespace lh {

namespace {

// Used until SetFontFiles names other files.
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Frames an unused text image stays cached.
constexpr uint64_t kTextLifetime = 120;

// Clamps first, so values outside 0 to 1 cannot wrap round in the byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

}  // namespace

// The SDL state behind Renderer2D. It frees its SDL objects itself, except the textures of render
// targets, which Renderer2D destroys while the SDL renderer still exists.
struct Renderer2D::Impl {
    SDL_Renderer* renderer = nullptr;
    // Headless: the surface the software renderer draws on.
    SDL_Surface* surface = nullptr;
    // Windowed: drawing goes straight into the window, the logical frame placed in it by a
    // transform (scale, then the letterbox's offset in window pixels, y down).
    bool windowed = false;
    // While capturing, the main output is this logical-size frame instead, copied into the
    // window on Present (what a screenshot reads).
    bool capturing = false;
    // Made by the first CaptureFrames(true) of a windowed renderer and then kept, also while
    // capturing is off.
    SDL_Texture* frame = nullptr;
    float boxScale = 1, boxX = 0, boxY = 0;
    // The transform of the current target (identity but for the window).
    float scale = 1, offsetX = 0, offsetY = 0;
    // The logical size of the main output, set by the factory functions. The width and height
    // below are those of the bound target, and y flips start from that height.
    int mainWidth = 0, mainHeight = 0;
    int width = 0, height = 0;
    // Each entry is already cut to the one below it, so the last alone is the clip in force.
    std::vector<Rect> clips;
    // Set when the clip covers no whole pixel. SDL's own clip is then left as it was, and the
    // drawing methods return early instead.
    bool clipEmpty = false;

    // The weak pointer lets the pixels go when their last user does; the upload follows in Evict.
    struct CachedTexture {
        std::weak_ptr<const Texture::Data> data;
        SDL_Texture* texture;
    };
    std::unordered_map<const Texture::Data*, CachedTexture> textures;
    // width and height are in font pixels, before DrawText scales the image to the style's size.
    struct CachedText {
        SDL_Texture* texture;
        int width, height;
        uint64_t lastUsed;
    };
    std::unordered_map<std::string, CachedText> texts;
    std::string fontFile = kDefaultFont, boldFontFile = kDefaultBoldFont;
    // The regular and the bold font file's bytes, which the open fonts read from.
    struct FontBytes {
        // SDL_LoadFile allocates these bytes, hence SDL_free.
        std::unique_ptr<void, decltype(&SDL_free)> data{nullptr, &SDL_free};
        size_t size = 0;
    };
    FontBytes fontBytes[2];
    struct FontFace {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    // Indexed by the bold flag, as fontBytes is: 0 is regular, 1 is bold.
    FontFace faces[2];
    // One flag for all font failures, so a missing font does not log on each draw; SetFontFiles
    // resets it.
    bool fontErrorLogged = false;
    bool ttfReady = false;
    // The render textures whose GPU side this renderer made. They are not owned: each takes itself
    // off through Release before it dies.
    std::vector<RenderTexture*> targets;
    // Kept equal to Renderer2D::_target; null means the main output.
    RenderTexture* target = nullptr;
    // Where translucent strokes are flattened before blending.
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0, scratchHeight = 0;
    uint64_t frameNumber = 0;
    // Consecutive geometry of one blend mode waits here and goes to SDL in one call.
    std::vector<SDL_Vertex> batch;
    // Holds for the vertices already waiting, so it may change only after they are drawn.
    SDL_BlendMode batchBlend = SDL_BLENDMODE_NONE;
    // Reused from call to call, so drawing allocates nothing once they have grown.
    TriangleList tris;
    // outline is read by FillPolygon and DrawPolyline while they write to tris, so the two must
    // stay separate buffers.
    std::vector<Vec2> outline, quad;
    std::vector<float> oneWidth = std::vector<float>(1);
    std::vector<Color> oneColor = std::vector<Color>(1);
    std::string textKey;

    // Textures go before the renderer that made them, the renderer before the surface it draws on,
    // and the fonts before TTF_Quit. The null checks matter when a factory function gives up half
    // way.
    ~Impl() {
        for (auto& [_, t] : textures) SDL_DestroyTexture(t.texture);
        for (auto& [_, t] : texts) SDL_DestroyTexture(t.texture);
        CloseFonts();
        if (frame) SDL_DestroyTexture(frame);
        if (scratch) SDL_DestroyTexture(scratch);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (ttfReady) TTF_Quit();
    }

    bool Transformed() const { return scale != 1 || offsetX != 0 || offsetY != 0; }

    // y-up rect to SDL's y-down rect in the current target's whole pixels.
    SDL_Rect ToSdlRect(Rect r) const {
        if (Transformed()) {
            const SDL_FRect f = ToSdlFRect(r);
            const int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
            return {x0, y0, static_cast<int>(std::lround(f.x + f.w)) - x0,
                    static_cast<int>(std::lround(f.y + f.h)) - y0};
        }
        // The edges are rounded, not the size, so rects that share an edge leave no gap: x 0.4
        // with width 1.2 gives edges 0 and 2. In a target 100 high, y 10 with height 20 gives an
        // SDL y of 70.
        int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.w));
        int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.y + r.h));
        return {x0, height - y1, x1 - x0, y1 - y0};
    }
    SDL_FRect ToSdlFRect(Rect r) const {
        // SDL wants the top edge, so the flip starts from r.y + r.h. In a frame 720 high at scale
        // 1.5 and offset 60, a rect at y 600 with height 20 starts at (720 - 620) * 1.5 + 60 =
        // 210.
        return {r.x * scale + offsetX, (height - (r.y + r.h)) * scale + offsetY, r.w * scale, r.h * scale};
    }

    // Where the logical frame sits in the window now (it may have been resized).
    void MeasureWindow() {
        int ow = 0, oh = 0;
        // SDL reports the size of the bound target here, so the window has to be the target when
        // this runs.
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // The smaller ratio keeps the whole frame visible: 1280x720 in a 1920x1200 window gives
        // min(1.5, 1.67) = 1.5, then boxX 0 and boxY (1200 - 1080) / 2 = 60.
        boxScale = std::min(static_cast<float>(ow) / mainWidth, static_cast<float>(oh) / mainHeight);
        // Written as a negation so that NaN is caught along with 0.
        if (!(boxScale > 0)) boxScale = 1;
        boxX = (ow - mainWidth * boxScale) / 2;
        boxY = (oh - mainHeight * boxScale) / 2;
    }

    // The transform of the target just bound.
    void SetTransform(bool window) {
        // The box is copied, so a new measurement takes effect only when a target is bound again.
        scale = window ? boxScale : 1;
        offsetX = window ? boxX : 0;
        offsetY = window ? boxY : 0;
    }

    // Draws the waiting geometry; called before anything else reaches SDL.
    void Flush() { DrawWaiting(batch.size()); }
    // Draws the first count waiting vertices in the batch's blend mode; the rest keep waiting.
    void DrawWaiting(size_t count) {
        if (count == 0) return;
        // Geometry without a texture is blended by the renderer's draw blend mode.
        SDL_SetRenderDrawBlendMode(renderer, batchBlend);
        SDL_RenderGeometry(renderer, nullptr, batch.data(), static_cast<int>(count), nullptr, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // Whatever is left was added by Submit for the next blend mode.
        batch.erase(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(count));
    }

    void ApplyClip() {
        // The waiting vertices were submitted under the old clip and must be drawn with it.
        Flush();
        clipEmpty = false;
        if (clips.empty()) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        SDL_Rect r = ToSdlRect(clips.back());
        clipEmpty = r.w <= 0 || r.h <= 0;
        if (!clipEmpty) SDL_RenderSetClipRect(renderer, &r);
    }

    SDL_Texture* Upload(const Texture& texture) {
        const auto& data = texture.SharedData();
        if (!data) return nullptr;
        auto it = textures.find(data.get());
        if (it != textures.end()) {
            // The map's key is a bare address, which new pixels can get once the old ones are
            // freed. The weak pointer then no longer locks to the same data, and the stale texture
            // is replaced.
            if (it->second.data.lock() == data) return it->second.texture;
            SDL_DestroyTexture(it->second.texture);
            textures.erase(it);
        }
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           data->width, data->height);
        if (!t) {
            Log::Error(Cat("Texture upload failed: ", SDL_GetError()));
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, data->rgba.data(), data->width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures[data.get()] = {data, t};
        return t;
    }

    // The weight's one font, set to the size. Every size shares the font's tables and shaping
    // plans; a change of size only empties its glyph cache, and drawn texts are kept as images.
    TTF_Font* Font(int size, bool bold) {
        FontFace& face = faces[bold];
        if (!face.font) {
            face.font = OpenFont(size, bold);
            face.size = size;
        } else if (face.size != size) {
            // On failure face.size keeps its old value, so the next call with this size tries
            // again.
            if (TTF_SetFontSize(face.font, size) != 0) {
                if (!fontErrorLogged) Log::Error(Cat("Font size ", size, " cannot be set: ", TTF_GetError()));
                fontErrorLogged = true;
                return nullptr;
            }
            face.size = size;
        }
        return face.font;
    }

    // A new font of the regular or bold file; null (logged once) when there is none.
    TTF_Font* OpenFont(int size, bool bold) {
        // SDL_ttf is started by the first request for a font; after a failed start the next
        // request tries again.
        if (!ttfReady) {
            if (TTF_Init() != 0) {
                if (!fontErrorLogged) Log::Error(Cat("Text is unavailable: ", TTF_GetError()));
                fontErrorLogged = true;
                return nullptr;
            }
            ttfReady = true;
        }
        const std::string& file = bold ? boldFontFile : fontFile;
        // The file is read once; every size of it opens from those bytes.
        FontBytes& bytes = fontBytes[bold];
        if (!bytes.data) {
            size_t length = 0;
            // A file that cannot be read leaves null here, and the next request reads it again.
            bytes.data.reset(SDL_LoadFile(file.c_str(), &length));
            bytes.size = length;
        }
        // An open font goes on reading from this memory, so the bytes must stay until CloseFonts
        // has run. The 1 lets SDL_ttf close the RWops, which does not free the memory under it.
        TTF_Font* font =
            bytes.data
                ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data.get(), static_cast<int>(bytes.size)), 1, size)
                : nullptr;
        if (!font && !fontErrorLogged) {
            Log::Error(Cat("Font ", file, " cannot be opened: ", TTF_GetError()));
            fontErrorLogged = true;
        }
        return font;
    }

    void CloseFonts() {
        for (FontFace& face : faces) {
            if (face.font) TTF_CloseFont(face.font);
            face = {};
        }
    }

    // The cache key of a text block, built in a kept string: looking up a cached text allocates
    // nothing.
    const std::string& TextKey(const std::string& text, int size, bool bold, int wrap, TextAlign align) {
        // Size 24, bold, wrap 300 and an alignment of value 1 give "24b3001|" and then the text.
        // The alignment is one character and the text comes last, so different blocks get
        // different keys. The next call overwrites the string behind the returned reference.
        std::string& key = textKey;
        key.clear();
        // Room for the sign and ten digits of a 32-bit int.
        char number[16];
        key.append(number, std::to_chars(number, number + sizeof number, size).ptr);
        key += bold ? 'b' : 'r';
        key.append(number, std::to_chars(number, number + sizeof number, wrap).ptr);
        key += static_cast<char>('0' + static_cast<int>(align));
        key += '|';
        key += text;
        return key;
    }

    // The pixel size of the block Text would make. A single line is measured without drawing it
    // (sizes tried and dropped by a best fit are never drawn).
    Vec2 TextSize(const std::string& text, int size, bool bold, int wrap, TextAlign align) {
        if (text.empty()) return {};
        // A wrapped or multi-line block must be laid out to know its size, so it goes through
        // Text, and its image is then ready for drawing.
        if (wrap == 0 && text.find('\n') == std::string::npos) {
            auto it = texts.find(TextKey(text, size, bold, wrap, align));
            // A hit does not renew lastUsed, so measuring alone does not keep a single line's
            // image in the cache.
            if (it != texts.end())
                return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
            TTF_Font* font = Font(size, bold);
            int w = 0, h = 0;
            if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
            return {static_cast<float>(w), static_cast<float>(h)};
        }
        const CachedText* t = Text(text, size, bold, wrap, align);
        return t ? Vec2{static_cast<float>(t->width), static_cast<float>(t->height)} : Vec2{};
    }

    // The white image of a text block, cached; null when there is nothing to draw.
    const CachedText* Text(const std::string& text, int size, bool bold, int wrap, TextAlign align) {
        if (text.empty()) return nullptr;
        // The reference stays valid down to the insert at the end because nothing in between calls
        // TextKey.
        const std::string& key = TextKey(text, size, bold, wrap, align);
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.lastUsed = frameNumber;
            // The pointer survives the adding of other entries, but not the removal of this one by
            // Evict or SetFontFiles.
            return &it->second;
        }
        TTF_Font* font = Font(size, bold);
        if (!font) return nullptr;
        TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
        // Drawn in white so that the colour can be applied when copying, and one image serves
        // every colour. A wrap of 0 breaks lines only at newlines.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrap));
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        CachedText entry{t, s->w, s->h, frameNumber};
        SDL_FreeSurface(s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return &(texts[key] = entry);
    }

    // Runs from Present every 60 frames. A text last used in frame 100 stays at frame 180 (80
    // frames unused) and goes at 240 (140, over the limit of 120). An upload goes once nobody
    // holds its pixels any more.
    void Evict() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.data.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = texts.begin(); it != texts.end();) {
            if (frameNumber - it->second.lastUsed > kTextLifetime) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Texture* CurrentTarget() const {
        // Null is SDL's default target: the window, or the surface when headless.
        return target ? static_cast<SDL_Texture*>(target->_handle) : capturing ? frame : nullptr;
    }

    // The main output of a window that is not capturing: the window itself.
    bool OnWindow() const { return windowed && !target && !capturing; }

    // Draws y-up triangles whose pixel (x, y) lands at SDL (x - dx, top - (y - dy)).
    void Submit(const std::vector<Vec2>& in, const std::vector<Color>& colors, float dx, float dy, float top,
                bool forceOverwrite = false) {
        // Past this line colors must hold one entry or as many as in; an empty list would be read
        // out of bounds.
        if (in.empty() || clipEmpty) return;
        // Neighbouring vertices mostly share a colour: a colour is converted once per run of it.
        Color last = colors[0];
        SDL_Color sdl = ToSdl(last);
        bool opaque = true;
        // The new vertices are appended before their blend mode is known, since that takes a pass
        // over the colours; at marks where they begin.
        const size_t at = batch.size();
        batch.resize(at + in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            const Color c = colors.size() == 1 ? colors[0] : colors[i];
            if (!(c == last)) {
                last = c;
                sdl = ToSdl(c);
            }
            // Judged on the rounded byte, so an alpha of 0.999 (254.7, stored as 255) counts as
            // opaque.
            opaque = opaque && sdl.a == 255;
            batch[at + i] = SDL_Vertex{
                {(in[i].x - dx) * scale + offsetX, (top - (in[i].y - dy)) * scale + offsetY}, sdl, {0, 0}};
        }
        // Opaque geometry skips blending, which the software rasteriser does much faster.
        const SDL_BlendMode blend = opaque || forceOverwrite ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // What waited goes first in its own mode; these vertices start the next batch.
        if (blend != batchBlend) DrawWaiting(at);
        // Set last, because DrawWaiting above still needs the old mode.
        batchBlend = blend;
    }

    // Translucent triangles that overlap (a stroke's joins) must not darken where they meet: they
    // are drawn unblended into a scratch image first, which is then blended over the target once.
    void SubmitFlattened(const std::vector<Vec2>& in, const std::vector<Color>& colors) {
        if (in.empty() || clipEmpty) return;
        // What waits belongs to the real target and lies below this stroke, so it goes out before
        // the target changes.
        Flush();
        float x0 = in[0].x, y0 = in[0].y, x1 = x0, y1 = y0;
        for (Vec2 p : in) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // One pixel of margin on each side, cut to the target: x from 10.3 to 20.6 gives bx 9 and,
        // in a wide enough target, bw 22 - 9 = 13.
        int bx = std::max(0, static_cast<int>(std::floor(x0)) - 1),
            by = std::max(0, static_cast<int>(std::floor(y0)) - 1);
        int bw = std::min(width, static_cast<int>(std::ceil(x1)) + 1) - bx;
        int bh = std::min(height, static_cast<int>(std::ceil(y1)) + 1) - by;
        if (bw <= 0 || bh <= 0) return;
        if (!scratch || scratchWidth < bw || scratchHeight < bh) {
            if (scratch) SDL_DestroyTexture(scratch);
            // Grown in steps to what the strokes need: a full-frame image costs its clearing
            // and its memory even when the strokes are small.
            auto step = [](int need, int had) { return std::max(had, (need + 255) / 256 * 256); };
            // A need of 300 becomes (300 + 255) / 256 * 256 = 512, and a side that was already
            // larger keeps its size.
            scratchWidth = step(bw, scratchWidth);
            scratchHeight = step(bh, scratchHeight);
            scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        scratchWidth, scratchHeight);
            if (!scratch) {
                // Without a scratch image the stroke is blended directly, overlaps included.
                Submit(in, colors, 0, 0, static_cast<float>(height));
                return;
            }
            SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
        }
        SDL_SetRenderTarget(renderer, scratch);
        // Also false for a window whose box has scale 1 and no offset; SetTransform(false) then
        // gives the same values.
        const bool window = Transformed();
        SetTransform(false);
        SDL_Rect area{0, 0, bw, bh};
        // Clears just the part in use. Blending must be off, since transparent black blended over
        // an earlier stroke would leave it there.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &area);
        // Moves the box to the image's corner and overwrites, so where two pieces meet the later
        // one stands instead of adding to the first.
        Submit(in, colors, static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bh), true);
        Flush();
        SDL_SetRenderTarget(renderer, CurrentTarget());
        SetTransform(window);
        // SDL drops its clip when a texture becomes the target, so it is set again before the
        // stroke is blended in.
        ApplyClip();
        const SDL_FRect dst = ToSdlFRect(
            {static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bw), static_cast<float>(bh)});
        SDL_RenderCopyF(renderer, scratch, &area, &dst);
    }

    void Copy(SDL_Texture* t, Rect dst, Color tint, float rotation, bool flipX) {
        if (!t || clipEmpty) return;
        // Shapes still waiting were drawn earlier and must end up below this image.
        Flush();
        SDL_Color c = ToSdl(tint);
        // The modulation stays on the cached texture, so each copy has to set its own, plain white
        // included.
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_FRect d = ToSdlFRect(dst);
        // SDL turns clockwise for positive angles, hence the minus; the null centre means the
        // middle of the rect.
        SDL_RenderCopyExF(renderer, t, nullptr, &d, -rotation, nullptr,
                          flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
};

// Expects impl to have its SDL renderer and main size set already.
Renderer2D::Renderer2D(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {
    SDL_SetRenderDrawBlendMode(_impl->renderer, SDL_BLENDMODE_BLEND);
    _impl->width = _impl->mainWidth;
    _impl->height = _impl->mainHeight;
}

Renderer2D::~Renderer2D() {
    // Runs before _impl is destroyed, so the SDL renderer still exists. Clearing _owner keeps a
    // render texture that lives longer from calling Release on a renderer that is gone.
    for (RenderTexture* t : _impl->targets) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(t->_handle));
        t->_handle = nullptr;
        t->_owner = nullptr;
    }
}

std::unique_ptr<Renderer2D> Renderer2D::CreateSoftware(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error(Cat("Software renderer size ", width, "x", height, " is invalid"));
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed surface leaves renderer null as well, so the one check below covers both steps.
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        Log::Error(Cat("Software renderer cannot be created: ", SDL_GetError()));
        return nullptr;
    }
    impl->mainWidth = width;
    impl->mainHeight = height;
    return std::make_unique<Renderer2D>(std::move(impl));
}

std::unique_ptr<Renderer2D> CreateWindowRenderer2D(SDL_Window* window, int logicalWidth, int logicalHeight) {
    auto impl = std::make_unique<Renderer2D::Impl>();
    impl->renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Falls back to software when no accelerated renderer with vsync and target textures can be
    // had.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::Error(Cat("Window renderer cannot be created: ", SDL_GetError()));
        return nullptr;
    }
    impl->windowed = true;
    impl->mainWidth = logicalWidth;
    impl->mainHeight = logicalHeight;
    impl->MeasureWindow();
    // The bars beside the frame stay black; the frame itself is cleared by whoever draws it.
    SDL_SetRenderDrawColor(impl->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl->renderer);
    auto renderer = std::make_unique<Renderer2D>(std::move(impl));
    // The constructor sets only the sizes; this puts the measured letterbox into the transform.
    renderer->SetTarget(nullptr);
    return renderer;
}

Vec2 Renderer2D::OutputSize() const {
    return {static_cast<float>(_impl->width), static_cast<float>(_impl->height)};
}

Vec2 Renderer2D::MainOutputSize() const {
    return {static_cast<float>(_impl->mainWidth), static_cast<float>(_impl->mainHeight)};
}

void Renderer2D::SetTarget(RenderTexture* target) {
    Impl& m = *_impl;
    m.Flush();
    if (target && target->_owner && target->_owner != this) {
        Log::Error("A render texture is bound to another renderer");
        // Drawing then goes to the main output, as it does below when the GPU side cannot be
        // created.
        target = nullptr;
    }
    bool fresh = false;
    if (target && !target->_owner) {
        SDL_Texture* t = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           target->Width(), target->Height());
        if (!t) {
            Log::Error(Cat("Render texture ", target->Width(), "x", target->Height(),
                           " cannot be created: ", SDL_GetError()));
            target = nullptr;
        } else {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            target->_handle = t;
            target->_owner = this;
            m.targets.push_back(target);
            fresh = true;
        }
    }
    _target = m.target = target;
    SDL_SetRenderTarget(m.renderer, m.CurrentTarget());
    m.SetTransform(m.OnWindow());
    m.width = target ? target->Width() : m.mainWidth;
    m.height = target ? target->Height() : m.mainHeight;
    // Clips are in pixels of the old target, so they do not carry over. A caller that comes back
    // to a target has to push them again, or save and restore them as ReadTarget does.
    m.clips.clear();
    m.ApplyClip();
    // A new SDL target texture has undefined contents. It is cleared here, after it has been
    // bound.
    if (fresh) Clear(Color::Clear());
}

void Renderer2D::Release(RenderTexture& target) {
    _impl->Flush();
    // Leaves the target before its texture is destroyed.
    if (_target == &target) SetTarget(nullptr);
    SDL_DestroyTexture(static_cast<SDL_Texture*>(target._handle));
    // Otherwise ~Renderer2D would write to a render texture that no longer exists.
    std::erase(_impl->targets, &target);
    target._handle = nullptr;
    target._owner = nullptr;
}

void Renderer2D::Clear(Color color) {
    Impl& m = *_impl;
    m.Flush();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
    // SDL_RenderClear ignores the clip and fills the whole target, which is right for everything
    // but the letterboxed window.
    if (!m.OnWindow()) {
        SDL_RenderClear(m.renderer);
        return;
    }
    // In the window only the logical frame is cleared, past the clip; the bars stay black.
    SDL_RenderSetClipRect(m.renderer, nullptr);
    // Unblended, so a translucent colour replaces what was there.
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    const SDL_FRect all =
        m.ToSdlFRect({0, 0, static_cast<float>(m.mainWidth), static_cast<float>(m.mainHeight)});
    SDL_RenderFillRectF(m.renderer, &all);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    m.ApplyClip();
}

void Renderer2D::Submit(const std::vector<Vec2>& vertices, const std::vector<Color>& colors) {
    _impl->Submit(vertices, colors, 0, 0, static_cast<float>(_impl->height));
}

void Renderer2D::FillTriangles(const std::vector<Vec2>& vertices, const std::vector<Color>& colors) {
    // An empty vertex list with one colour passes and draws nothing.
    if (vertices.size() % 3 != 0 || (colors.size() != 1 && colors.size() != vertices.size())) {
        Log::Error(Cat("FillTriangles needs three vertices a triangle and one colour or one per vertex; got ",
                       vertices.size(), " vertices and ", colors.size(), " colours"));
        return;
    }
    Submit(vertices, colors);
}

void Renderer2D::FillPolygon(const std::vector<Vec2>& points, Color color) {
    TriangleList& tris = _impl->tris;
    tris.Clear();
    Tessellation::FillPolygon(points, color, tris);
    Submit(tris.vertices, tris.colors);
}

void Renderer2D::FillRect(Rect rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // Corners run counter-clockwise from the bottom left, and the diagonal a to c splits the rect:
    // {2, 3, 4, 5} gives a (2, 3), b (6, 3), c (6, 8) and d (2, 8).
    Vec2 a{rect.x, rect.y}, b{rect.x + rect.w, rect.y}, c{rect.x + rect.w, rect.y + rect.h},
        d{rect.x, rect.y + rect.h};
    _impl->quad.assign({a, b, c, a, c, d});
    _impl->oneColor[0] = color;
    Submit(_impl->quad, _impl->oneColor);
}

void Renderer2D::FillRoundedRect(Rect rect, float radius, Color color) {
    if (rect.w <= 0 || rect.h <= 0) return;
    Tessellation::RoundedRectPoints(rect, radius, _impl->outline);
    FillPolygon(_impl->outline, color);
}

void Renderer2D::DrawRoundedRect(Rect rect, float radius, float width, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || width <= 0) return;
    Tessellation::RoundedRectPoints(rect, radius, _impl->outline);
    DrawPolyline(_impl->outline, width, color, true);
}

void Renderer2D::FillCircle(Vec2 center, float radius, Color color) {
    if (radius <= 0) return;
    Tessellation::EllipsePoints(center, {radius, radius}, 0, Tessellation::CircleSegments(radius),
                                _impl->outline);
    FillPolygon(_impl->outline, color);
}

// Passes width and colour on as one-element lists, which the other overload applies to all points.
void Renderer2D::DrawPolyline(const std::vector<Vec2>& points, float width, Color color, bool closed) {
    // Copies first: the points may be the renderer's own outline buffer.
    _impl->oneWidth[0] = width;
    _impl->oneColor[0] = color;
    DrawPolyline(points, _impl->oneWidth, _impl->oneColor, closed);
}

void Renderer2D::DrawPolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                              const std::vector<Color>& colors, bool closed) {
    auto fits = [&](size_t n) { return n == 1 || n == points.size(); };
    if (!fits(widths.size()) || !fits(colors.size())) {
        Log::Error("DrawPolyline needs one width and colour, or one per point");
        return;
    }
    TriangleList& tris = _impl->tris;
    tris.Clear();
    const bool overlapping = Tessellation::Stroke(points, widths, colors, closed, tris, kMaxJoinGap);
    // Only pieces that overlap need flattening; those of an outline like a panel's border do not.
    const bool translucent = std::any_of(colors.begin(), colors.end(), [](Color c) { return c.a < 1; });
    if (translucent && overlapping)
        _impl->SubmitFlattened(tris.vertices, tris.colors);
    else
        Submit(tris.vertices, tris.colors);
}

void Renderer2D::DrawTexture(const Texture& texture, Rect dst, Color tint, float rotation, bool flipX) {
    _impl->Copy(_impl->Upload(texture), dst, tint, rotation, flipX);
}

void Renderer2D::DrawTexture(const RenderTexture& texture, Rect dst, Color tint, float rotation, bool flipX) {
    // A target that no renderer has drawn into has no owner and no image yet. The bound target is
    // refused because a texture cannot be both source and target of one draw.
    if (texture._owner != this || &texture == _target) return;
    _impl->Copy(static_cast<SDL_Texture*>(texture._handle), dst, tint, rotation, flipX);
}

namespace {
// Font pixel sizes are whole numbers; the image is scaled by the rest.
int FontPixels(float size) {
    // 13.4 gives 13, and the callers scale by 13.4 / 13; 600 gives 512 and a scale of about 1.17.
    // The lower limit keeps them from dividing by 0.
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}
}  // namespace

void Renderer2D::DrawText(const std::string& text, Vec2 anchor, const TextStyle& style) {
    Impl& m = *_impl;
    if (style.size <= 0 || m.clipEmpty) return;
    m.Flush();
    int px = FontPixels(style.size);
    float scale = style.size / px;
    // Converts maxWidth to font pixels: 200 at size 13.4 is 200 / 1.031, so 194. It is at least 1,
    // because 0 would mean no wrapping.
    int wrap = style.maxWidth > 0 ? std::max(1, static_cast<int>(style.maxWidth / scale)) : 0;
    const Impl::CachedText* t = m.Text(text, px, style.bold, wrap, style.align);
    if (!t) return;
    float w = t->width * scale, h = t->height * scale;
    float x0 = style.align == TextAlign::Left     ? anchor.x
               : style.align == TextAlign::Center ? anchor.x - w / 2
                                                  : anchor.x - w;
    // The upper edge of the block with y up, so a bottom-aligned block reaches h above the anchor.
    float top = style.vAlign == TextVAlign::Top      ? anchor.y
                : style.vAlign == TextVAlign::Middle ? anchor.y + h / 2
                                                     : anchor.y + h;
    SDL_Color c = ToSdl(style.color);
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    const SDL_FRect d = m.ToSdlFRect({x0, top - h, w, h});
    // The text turns about its anchor, given from the image's top left corner with y down: a
    // centred, middle-aligned block of 100x20 has its pivot at (50, 10) before the window's scale.
    SDL_FPoint pivot{(anchor.x - x0) * m.scale, (top - anchor.y) * m.scale};
    SDL_RenderCopyExF(m.renderer, t->texture, nullptr, &d, -style.rotation, &pivot, SDL_FLIP_NONE);
}

Vec2 Renderer2D::MeasureText(const std::string& text, const TextStyle& style) {
    if (style.size <= 0) return {};
    int px = FontPixels(style.size);
    float scale = style.size / px;
    int wrap = style.maxWidth > 0 ? std::max(1, static_cast<int>(style.maxWidth / scale)) : 0;
    // px and wrap are worked out as in DrawText, so this is the size that would be drawn, in
    // pixels of the target.
    return _impl->TextSize(text, px, style.bold, wrap, style.align) * scale;
}

void Renderer2D::PushClip(Rect rect) {
    Impl& m = *_impl;
    if (!m.clips.empty()) {
        const Rect& o = m.clips.back();
        // Cuts the new rect to the clip in force: {80, 50, 40, 20} inside {0, 0, 100, 100} becomes
        // {80, 50, 20, 20}. Rects that do not meet get a size of 0, which ApplyClip turns into
        // clipEmpty.
        float x0 = std::max(rect.x, o.x), y0 = std::max(rect.y, o.y);
        float x1 = std::min(rect.x + rect.w, o.x + o.w), y1 = std::min(rect.y + rect.h, o.y + o.h);
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    m.clips.push_back(rect);
    m.ApplyClip();
}

void Renderer2D::PopClip() {
    if (_impl->clips.empty()) {
        Log::Error("PopClip without a matching PushClip");
        return;
    }
    _impl->clips.pop_back();
    _impl->ApplyClip();
}

std::vector<uint8_t> Renderer2D::ReadPixels(Rect rect) {
    Impl& m = *_impl;
    m.Flush();
    // The rect's size in pixels of the current target, whatever the window's scale.
    const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    const int w = static_cast<int>(std::lround(rect.x + rect.w)) - x0;
    const int h = static_cast<int>(std::lround(rect.y + rect.h)) - y0;
    SDL_Rect r = m.ToSdlRect(rect);
    if (w <= 0 || h <= 0 || r.w <= 0 || r.h <= 0) return {};
    std::vector<uint8_t> read(static_cast<size_t>(r.w) * r.h * 4);
    if (SDL_RenderReadPixels(m.renderer, &r, SDL_PIXELFORMAT_RGBA32, read.data(), r.w * 4) != 0)
        Log::Error(Cat("Reading pixels failed: ", SDL_GetError()));
    if (r.w == w && r.h == h) return read;
    // The window shows the frame scaled: each logical pixel takes the window pixel at its centre.
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With 15 window pixels for 10 logical ones, x 3 reads 3.5 * 15 / 10 = 5.25, so column
            // 5; min keeps float rounding from stepping past the last column.
            const int sx = std::min(r.w - 1, static_cast<int>((x + 0.5f) * r.w / w));
            const int sy = std::min(r.h - 1, static_cast<int>((y + 0.5f) * r.h / h));
            std::copy_n(&read[(static_cast<size_t>(sy) * r.w + sx) * 4], 4,
                        &out[(static_cast<size_t>(y) * w + x) * 4]);
        }
    return out;
}

std::vector<uint8_t> Renderer2D::ReadPixels() {
    return ReadPixels(Rect{0, 0, static_cast<float>(_impl->width), static_cast<float>(_impl->height)});
}

uint32_t Renderer2D::ReadPixel(int x, int y) {
    std::vector<uint8_t> p = ReadPixels(Rect{static_cast<float>(x), static_cast<float>(y), 1, 1});
    // 0 means that nothing was read, but a fully transparent black pixel gives it too.
    if (p.size() != 4) return 0;
    // Red ends up in the highest byte and alpha in the lowest: opaque red is 0xFF0000FF.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::vector<uint8_t> Renderer2D::ReadTarget(const RenderTexture& target) {
    if (target._owner != this) return {};
    RenderTexture* previous = _target;
    // SetTarget empties the clip stack, so it is saved here and put back after the read.
    std::vector<Rect> clips = _impl->clips;
    // The cast changes nothing in the target: this renderer already owns it, so SetTarget just
    // binds it.
    SetTarget(const_cast<RenderTexture*>(&target));
    std::vector<uint8_t> out = ReadPixels();
    SetTarget(previous);
    _impl->clips = std::move(clips);
    _impl->ApplyClip();
    return out;
}

void Renderer2D::Present() {
    Impl& m = *_impl;
    m.Flush();
    if (m.windowed && m.capturing) {
        // The window has to be bound before its size is asked for below, or SDL would report the
        // frame's.
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_RenderSetClipRect(m.renderer, nullptr);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
        float scale = std::min(static_cast<float>(ow) / m.mainWidth, static_cast<float>(oh) / m.mainHeight);
        SDL_FRect dst{(ow - m.mainWidth * scale) / 2, (oh - m.mainHeight * scale) / 2, m.mainWidth * scale,
                      m.mainHeight * scale};
        // Unblended, so translucent parts of the frame do not mix with the black beneath.
        SDL_SetTextureBlendMode(m.frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(m.renderer, m.frame, nullptr, &dst);
        SDL_RenderPresent(m.renderer);
    } else {
        SDL_RenderPresent(m.renderer);
    }
    if (m.windowed) {
        // The next frame starts on a black window (the bars), placed for the window's size now.
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_RenderSetClipRect(m.renderer, nullptr);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        // Has to come before SetTarget, which copies the new box into the transform.
        m.MeasureWindow();
    }
    // While capturing this binds the frame again, otherwise the window or the headless surface.
    SetTarget(nullptr);
    if (++m.frameNumber % 60 == 0) m.Evict();
}

bool Renderer2D::CaptureFrames(bool capture) {
    Impl& m = *_impl;
    // The headless surface can be read at any time, so there is nothing to switch.
    if (!m.windowed) return !capture || m.surface;
    if (capture && !m.frame) {
        m.frame = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, m.mainWidth,
                                    m.mainHeight);
        if (!m.frame) {
            Log::Error(Cat("The frame for a screenshot cannot be created: ", SDL_GetError()));
            return false;
        }
        SDL_SetTextureScaleMode(m.frame, SDL_ScaleModeLinear);
    }
    m.Flush();
    m.capturing = capture;
    // Binds the same target again so that the main output moves between window and frame. This
    // drops the clips, and what was drawn earlier stays where it went.
    SetTarget(_target);
    return true;
}

void Renderer2D::SetFontFiles(std::string regular, std::string bold) {
    Impl& m = *_impl;
    // The key of a cached text does not name the font file, so old images would otherwise be found
    // for the new fonts.
    for (auto& [_, t] : m.texts) SDL_DestroyTexture(t.texture);
    // Has to run before the bytes are dropped, since open fonts still read from them.
    m.CloseFonts();
    m.texts.clear();
    for (Impl::FontBytes& bytes : m.fontBytes) bytes = {};
    m.fontFile = std::move(regular);
    m.boldFontFile = std::move(bold);
    m.fontErrorLogged = false;
}

}  // namespace lh
