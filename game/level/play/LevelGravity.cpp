/*
 * Awake copies the gravity field into the scene's PhysicsWorld once, so changing the field
 * afterwards does not reach the physics.
 */
#include "game/level/play/LevelGravity.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/FieldReader.h"

namespace lh {

void LevelGravity::Awake() {
    scene().System<PhysicsWorld>().SetGravity(gravity);
}

void LevelGravity::ReadTemplate(const FieldReader& f) {
    f.Read("gravity", gravity);
}

}  // namespace lh
