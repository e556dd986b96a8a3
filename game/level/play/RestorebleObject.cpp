#include "game/level/play/RestorebleObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/resources/FieldReader.h"

namespace lh {
namespace {

// The low 16 bits of trunc(v * 10), the product taken in single precision as the level's
// positions are (0.7 gives 7); positions far beyond any level clamp instead of overflowing.
uint32_t Low16(float v) {
    double tenths = std::trunc(static_cast<double>(v * 10.f));
    if (std::isnan(tenths)) tenths = 0;
    tenths = std::fmax(-9.0e18, std::fmin(9.0e18, tenths));
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(tenths)) & 0xFFFF);
}

}  // namespace

int64_t RestorebleObject::IdFromPosition(float x, float y) {
    return static_cast<int64_t>(Low16(x) << 16 | Low16(y));
}

void RestorebleObject::Start() {
    const Vec3 p = transform().Position();
    id = IdFromPosition(p.x, p.y);
}

void RestorebleObject::ReadTemplate(const FieldReader& f) {
    f.Read("kind", type,
           {{"line", GOType::line},
            {"figure", GOType::figure},
            {"truck", GOType::truck},
            {"cargo", GOType::cargo},
            {"star", GOType::star}});
}

}  // namespace lh
