#pragma once
// Registers the engine's components that content prefabs name, with the keys of their fields:
// Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, SpriteRenderer,
// LineRenderer, TextRenderer and ParticleBurst.

namespace lh {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace lh
