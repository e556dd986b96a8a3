/*
 * Holds images as shared, immutable RGBA bytes and converts them to and from PNG through
 * SDL_image. FromPixels makes the shared block, and decoding ends there too, so one size check
 * covers every non-empty texture. Encoding runs SDL's writer into a byte vector through a small
 * custom stream. Failures are logged and come back as an empty texture or vector.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Str.h"
#include "engine/core/Log.h"

namespace lh {

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    // The stream only borrows the vector, which must outlive it. Closing frees the stream but not
    // the bytes.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // PNG writing only appends; report the end for position queries.
        auto* v = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        // The offset is ignored and RW_SEEK_SET fails with -1, so bytes already written can't be
        // overwritten.
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(v->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* ptr, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const uint8_t*>(ptr);
        v->insert(v->end(), bytes, bytes + size * num);
        // SDL counts whole items here, not bytes; a number below num would be taken as a write
        // error.
        return num;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

Texture Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The product is computed in size_t: a 2x2 image must bring exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error(Cat("Texture ", width, "x", height, " needs ", std::max(0, width * height * 4),
                       " bytes, got ", rgba.size()));
        return {};
    }
    Texture t;
    t._data = std::make_shared<const Data>(Data{width, height, std::move(rgba)});
    return t;
}

Texture Texture::FromPng(const std::vector<uint8_t>& bytes) {
    return DecodePng(bytes);
}

const std::vector<uint8_t>& Texture::Pixels() const {
    // A static empty vector gives an empty texture something to return by reference that outlives
    // the call.
    static const std::vector<uint8_t> kNone;
    return _data ? _data->rgba : kNone;
}

uint32_t Texture::PixelAt(int x, int y) const {
    if (!_data || x < 0 || y < 0 || x >= _data->width || y >= _data->height) return 0;
    // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Red lands in the top
    // byte, so opaque red reads 0xFF0000FF.
    const uint8_t* p = &_data->rgba[(static_cast<size_t>(y) * _data->width + x) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::vector<uint8_t> Texture::ToPng() const {
    return _data ? EncodePng(_data->rgba, _data->width, _data->height) : std::vector<uint8_t>{};
}

std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error(Cat("PNG encoding of a ", width, "x", height, " image got ", rgba.size(), " bytes"));
        return {};
    }
    // The surface uses the caller's pixels without copying, so rgba must stay put until it is
    // freed. RGBA32 means the byte order R, G, B, A on any endianness.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    std::vector<uint8_t> out;
    SDL_RWops* rw = s ? VectorWriter(out) : nullptr;
    // The final 1 makes SDL_image close the stream, which frees rw; freeing it here as well would
    // be a double free.
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) {
        Log::Error(Cat("PNG encoding failed: ", SDL_GetError()));
        // A failed save may have written part of a file, and callers recognise failure by an empty
        // result.
        out.clear();
    }
    if (s) SDL_FreeSurface(s);
    return out;
}

Texture DecodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Error("PNG decoding got no bytes");
        return {};
    }
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    // Palette, grey or RGB images all become four bytes a pixel here, which the copy below relies
    // on.
    SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!s) {
        Log::Error(Cat("PNG decoding failed: ", IMG_GetError()));
        return {};
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Surface rows may be padded to a pitch wider than w * 4, while Texture needs them packed, so
    // each row is copied on its own.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * s->w * 4],
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    return Texture::FromPixels(w, h, std::move(rgba));
}

}  // namespace lh
