/*
 * Packs a level snapshot into a flat byte record and reads it back. Encode writes the magic, the
 * star counter, the object count and then the objects through Writer; Decode takes the same fields
 * in the same order through Reader, with ReadObject handling one object at a time. The record
 * holds no field names or offsets, so both sides and the size constants must change together. A
 * failed read or check ends decoding with no result, so a caller never gets half a level.
 */
#include "game/drawing/SavedLevelData.h"

#include <cmath>
#include <cstring>

#include "engine/base/Base64.h"

namespace lh {
namespace {

// The first bytes of every snapshot record, with its layout's version.
constexpr char kMagic[4] = {'L', 'H', 'S', '1'};
// Bytes of one object before its points: x, y, rotation, kind, id, has-points flag.
constexpr size_t kObjectBytes = 4 * 3 + 1 + 8 + 1;
constexpr size_t kPointBytes = 4 * 2;

// Appends fixed-width values, lowest byte first whatever the machine's own order: U32(258) appends
// 2, 1, 0, 0.
class Writer {
public:
    void Bytes(const void* p, size_t n) { _out.append(static_cast<const char*>(p), n); }
    void U8(uint8_t v) { _out += static_cast<char>(v); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Copies the float's bits into an integer, so the value is kept exactly and follows the same
    // byte order.
    void F32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    std::string& str() { return _out; }

private:
    std::string _out;
};

// Reads forward through a view, so the bytes must outlive the reader. A read that needs more bytes
// than are left returns false without moving.
class Reader {
public:
    explicit Reader(std::string_view in) : _in(in) {}
    size_t Left() const { return _in.size() - _at; }
    bool Bytes(void* p, size_t n) {
        if (Left() < n) return false;
        std::memcpy(p, _in.data() + _at, n);
        _at += n;
        return true;
    }
    bool U8(uint8_t& v) { return Bytes(&v, 1); }
    bool U32(uint32_t& v) {
        uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        v = 0;
        // Starts at the highest byte: 2, 1, 0, 0 builds v up as 0, 0, 1, 258.
        for (int i = 3; i >= 0; --i) v = v << 8 | b[i];
        return true;
    }
    bool U64(uint64_t& v) {
        uint8_t b[8];
        if (!Bytes(b, 8)) return false;
        v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
        return true;
    }
    // Finite numbers only: a NaN or infinite position would poison the physics world.
    bool F32(float& f) {
        uint32_t v;
        if (!U32(v)) return false;
        std::memcpy(&f, &v, 4);
        return std::isfinite(f);
    }

private:
    std::string_view _in;
    size_t _at = 0;
};

// Fills o in the order Encode writes it. On false o may be half filled and must be dropped.
bool ReadObject(Reader& r, SaveGameObject& o) {
    uint8_t kind = 0, hasPoints = 0;
    uint64_t id = 0;
    if (!r.F32(o.x) || !r.F32(o.y) || !r.F32(o.rotation) || !r.U8(kind) || !r.U64(id) || !r.U8(hasPoints))
        return false;
    // Checked before the cast, so no value outside GOType gets through. The bound is the last
    // kind; one added after star must move it.
    if (kind > static_cast<uint8_t>(GOType::star) || hasPoints > 1) return false;
    o.type = static_cast<GOType>(kind);
    o.id = static_cast<int64_t>(id);
    // Lines carry their points, the other kinds none.
    if ((o.type == GOType::line) != (hasPoints == 1)) return false;
    if (!hasPoints) return true;
    uint32_t count = 0;
    // The count is held against the remaining bytes before room is made for it: 20 bytes left
    // allow at most 2 points. Dividing, instead of multiplying the count, cannot overflow.
    if (!r.U32(count) || count == 0 || count > r.Left() / kPointBytes) return false;
    o.points.emplace(count);
    for (LinePoint& p : *o.points)
        if (!r.F32(p.x) || !r.F32(p.y)) return false;
    return true;
}

}  // namespace

std::string SavedLevelData::Encode() const {
    Writer w;
    w.Bytes(kMagic, sizeof kMagic);
    w.U32(static_cast<uint32_t>(starsCount));
    w.U32(static_cast<uint32_t>(playObjects.size()));
    for (const SaveGameObject& o : playObjects) {
        w.F32(o.x);
        w.F32(o.y);
        w.F32(o.rotation);
        w.U8(static_cast<uint8_t>(o.type));
        w.U64(static_cast<uint64_t>(o.id));
        // The flag follows the points, not the type. Decode refuses a record where the two
        // disagree, so a line needs at least one point and the other kinds must have none.
        w.U8(o.points ? 1 : 0);
        if (!o.points) continue;
        w.U32(static_cast<uint32_t>(o.points->size()));
        for (const LinePoint& p : *o.points) {
            w.F32(p.x);
            w.F32(p.y);
        }
    }
    return Base64::Encode(w.str());
}

std::optional<SavedLevelData> SavedLevelData::Decode(std::string_view text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    Reader r(*bytes);
    char magic[4];
    uint32_t stars = 0, count = 0;
    if (!r.Bytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !r.U32(stars) || !r.U32(count))
        return std::nullopt;
    // The count is checked against what is left before anything is reserved.
    if (count > r.Left() / kObjectBytes) return std::nullopt;
    SavedLevelData data;
    data.starsCount = static_cast<int32_t>(stars);
    // A stored counter with its top bit set becomes negative in the cast and is refused.
    if (data.starsCount < 0) return std::nullopt;
    data.playObjects.resize(count);
    for (SaveGameObject& o : data.playObjects)
        if (!ReadObject(r, o)) return std::nullopt;
    if (r.Left() != 0) return std::nullopt;
    return data;
}

}  // namespace lh
