/*
 * Ties the component names used in prefabs to engine types and to the code that fills them from a
 * FieldReader. RegisterEngineComponents hands the registry one reader per type; the three
 * colliders share ReadCollider and add their own shape. Physics components are changed through
 * setters, called only when the key was read, while render components mostly have their public
 * fields filled directly. The name strings are what content refers to, so renaming one breaks the
 * prefabs that use it.
 */
#include "game/scenes/EngineComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace lh {
namespace {

// Mirror of the collider's material that ReadFields can fill key by key from the nested "material"
// object.
struct MaterialFields {
    float friction = 0.4f;
    float bounciness = 0;
};
void ReadFields(const FieldReader& f, MaterialFields& m) {
    f.Read("friction", m.friction);
    f.Read("bounciness", m.bounciness);
}

// Fields every collider has: isTrigger, offset, density, material {friction, bounciness}.
void ReadCollider(Collider2D& c, const FieldReader& f) {
    // The current value is fetched first and only written back when the key was there, so a prefab
    // without the key leaves the collider as created.
    bool trigger = c.IsTrigger();
    if (f.Read("isTrigger", trigger)) c.SetTrigger(trigger);
    Vec2 offset = c.Offset();
    if (f.Read("offset", offset)) c.SetOffset(offset);
    float density = c.Density();
    if (f.Read("density", density)) c.SetDensity(density);
    // Both values go back in one SetMaterial call, so the pair is seeded first: with only friction
    // 0.9 in the content, the collider gets 0.9 and keeps its bounciness.
    MaterialFields m{c.Material().friction, c.Material().bounciness};
    if (f.Read("material", m)) c.SetMaterial({m.friction, m.bounciness});
}

void ReadRigidbody(Rigidbody2D& c, const FieldReader& f) {
    RigidbodyType2D type = c.BodyType();
    if (f.Read("bodyType", type,
               {{"Dynamic", RigidbodyType2D::Dynamic},
                {"Kinematic", RigidbodyType2D::Kinematic},
                {"Static", RigidbodyType2D::Static}}))
        c.SetBodyType(type);
    // Shared by four keys without a reset: each setter runs only after its own Read succeeded, so
    // a mass never ends up as a drag.
    float v = 0;
    if (f.Read("mass", v)) c.SetMass(v);
    if (f.Read("gravityScale", v)) c.SetGravityScale(v);
    if (f.Read("linearDrag", v)) c.SetLinearDrag(v);
    if (f.Read("angularDrag", v)) c.SetAngularDrag(v);
    bool freeze = false;
    if (f.Read("freezeRotation", freeze)) c.SetFreezeRotation(freeze);
    Vec2 centre;
    if (f.Read("centerOfMass", centre)) c.SetCenterOfMass(centre);
}

// Writes straight into the public fields, with no setter step; a new SpriteShape needs an entry in
// the table before content can name it.
void ReadSprite(SpriteRenderer& c, const FieldReader& f) {
    f.Read("shape", c.shape,
           {{"Rectangle", SpriteShape::Rectangle},
            {"RoundedRectangle", SpriteShape::RoundedRectangle},
            {"Circle", SpriteShape::Circle},
            {"Triangle", SpriteShape::Triangle},
            {"Star", SpriteShape::Star},
            {"Polygon", SpriteShape::Polygon}});
    f.Read("size", c.size);
    f.Read("color", c.color);
    f.Read("outlineColor", c.outlineColor);
    f.Read("outlineWidth", c.outlineWidth);
    f.Read("cornerRadius", c.cornerRadius);
    f.Read("starPoints", c.starPoints);
    f.Read("starInnerRatio", c.starInnerRatio);
    f.Read("points", c.points);
    f.Read("flipX", c.flipX);
    f.Read("sortingOrder", c.sortingOrder);
}

void ReadLine(LineRenderer& c, const FieldReader& f) {
    f.Read("positions", c.positions);
    f.Read("useWorldSpace", c.useWorldSpace);
    f.Read("loop", c.loop);
    f.Read("startWidth", c.startWidth);
    f.Read("endWidth", c.endWidth);
    f.Read("startColor", c.startColor);
    f.Read("endColor", c.endColor);
    f.Read("sortingOrder", c.sortingOrder);
}

// Content cannot set every member: verticalAlignment, for instance, which DrawingScene sets in
// code, has no key here.
void ReadText(TextRenderer& c, const FieldReader& f) {
    f.Read("text", c.text);
    f.Read("size", c.size);
    f.Read("color", c.color);
    f.Read("bold", c.bold);
    f.Read("maxWidth", c.maxWidth);
    f.Read("sortingOrder", c.sortingOrder);
}

void ReadBurst(ParticleBurst& c, const FieldReader& f) {
    f.Read("count", c.count);
    f.Read("particleShape", c.particleShape,
           {{"Circle", ParticleBurst::Shape::Circle}, {"Star", ParticleBurst::Shape::Star}});
    f.Read("startSize", c.startSize);
    f.Read("endSize", c.endSize);
    f.Read("minSpeed", c.minSpeed);
    f.Read("maxSpeed", c.maxSpeed);
    f.Read("lifetime", c.lifetime);
    f.Read("gravity", c.gravity);
    f.Read("color", c.color);
    f.Read("playOnStart", c.playOnStart);
    // Read as an int and stored unsigned; a negative number wraps, so -1 becomes 4294967295.
    int seed = static_cast<int>(c.seed);
    if (f.Read("seed", seed)) c.seed = static_cast<uint32_t>(seed);
    f.Read("sortingOrder", c.sortingOrder);
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D", ReadRigidbody);
    // The shared collider fields come first, then what only this shape has; the same split is used
    // for circle and polygon.
    registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const FieldReader& f) {
        ReadCollider(c, f);
        Vec2 size = c.Size();
        if (f.Read("size", size)) c.SetSize(size);
        float radius = c.EdgeRadius();
        if (f.Read("edgeRadius", radius)) c.SetEdgeRadius(radius);
    });
    registry.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const FieldReader& f) {
        ReadCollider(c, f);
        float radius = c.Radius();
        if (f.Read("radius", radius)) c.SetRadius(radius);
    });
    registry.Register<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& c, const FieldReader& f) {
        ReadCollider(c, f);
        // Starts empty instead of from the current path: the list is replaced as a whole, and only
        // if the key is present.
        std::vector<Vec2> points;
        if (f.Read("points", points)) c.SetPath(std::move(points));
    });
    registry.Register<SpriteRenderer>("SpriteRenderer", ReadSprite);
    registry.Register<LineRenderer>("LineRenderer", ReadLine);
    registry.Register<TextRenderer>("TextRenderer", ReadText);
    registry.Register<ParticleBurst>("ParticleBurst", ReadBurst);
}

}  // namespace lh
