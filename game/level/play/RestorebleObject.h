#pragma once
// Marks a legacy level object that level snapshots keep (such objects carry the tag
// "LevelShape"): its kind, set by the level's designer, and an id made from where the object
// was created.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/drawing/GOType.h"

namespace lh {

class FieldReader;

class RestorebleObject : public Component {
public:
    // The tag of every object that takes part in snapshots.
    static constexpr const char* LevelShapeTag = "LevelShape";

    int64_t id = 0;
    GOType type = GOType::figure;

    // ((trunc(x*10) mod 2^16) << 16) | (trunc(y*10) mod 2^16), low 16 bits of the two's
    // complement; in [0, 2^32).
    static int64_t IdFromPosition(float x, float y);

    // Prefab fields: "kind" (line, figure, truck, cargo, star).
    void ReadTemplate(const FieldReader& f);

protected:
    // The object is placed by then.
    void Start() override;
};

}  // namespace lh
