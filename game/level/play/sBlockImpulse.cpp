/*
 * Sets the velocity of the Rigidbody2D on the same object at start, leaving out z; without a body
 * it just logs a warning.
 */
#include "game/level/play/sBlockImpulse.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/FieldReader.h"

namespace lh {

void sBlockImpulse::Start() {
    if (auto* rb = GetComponent<Rigidbody2D>())
        rb->SetVelocity(startVelocity.xy());
    else
        Log::Warning("sBlockImpulse: no body to start");
}

void sBlockImpulse::ReadTemplate(const FieldReader& f) {
    f.Read("startVelocity", startVelocity);
}

}  // namespace lh
