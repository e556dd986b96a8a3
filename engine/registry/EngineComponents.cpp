/*
 * Turns prefab fields into settings on the engine's physics, drawing and audio components.
 * RegisterEngineComponents ties each type name to a reader, which is handed a component and a
 * FieldReader and asks for fields by name. Where a value goes through a setter, it is read into a
 * local and the setter runs only if Read returned true; plain public fields are handed to Read
 * directly. The three collider readers call ReadCollider for the common fields, then read their
 * own shape.
 */
#include "engine/registry/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace lh {
namespace {

// Fields every collider shares: "isTrigger", "offset", "friction", "bounciness", "density".
void ReadCollider(Collider2D& c, const FieldReader& f) {
    bool trigger = c.IsTrigger();
    if (f.Read("isTrigger", trigger)) c.SetTrigger(trigger);
    Vec2 offset = c.Offset();
    if (f.Read("offset", offset)) c.SetOffset(offset);
    // Friction and bounciness live in one material, so both are read into a copy of the current
    // one and stored with a single SetMaterial. A prefab that gives only a friction of 0.2 keeps
    // the bounciness the collider already had.
    PhysicsMaterial2D m = c.Material();
    bool changed = f.Read("friction", m.friction);
    // The |= evaluates its right side even when friction was found; a short-circuiting || would
    // skip reading bounciness.
    changed |= f.Read("bounciness", m.bounciness);
    if (changed) c.SetMaterial(m);
    float density = c.Density();
    if (f.Read("density", density)) c.SetDensity(density);
}

void ReadRigidbody(Rigidbody2D& b, const FieldReader& f) {
    RigidbodyType2D type = b.BodyType();
    if (f.Read("bodyType", type,
               {{"Dynamic", RigidbodyType2D::Dynamic},
                {"Kinematic", RigidbodyType2D::Kinematic},
                {"Static", RigidbodyType2D::Static}}))
        b.SetBodyType(type);
    // The four float fields below share v. Each setter is guarded by its own Read, so a value left
    // over from mass never reaches gravityScale.
    float v = 0;
    if (f.Read("mass", v)) b.SetMass(v);
    Vec2 com;
    if (f.Read("centerOfMass", com)) b.SetCenterOfMass(com);
    if (f.Read("gravityScale", v)) b.SetGravityScale(v);
    if (f.Read("linearDrag", v)) b.SetLinearDrag(v);
    if (f.Read("angularDrag", v)) b.SetAngularDrag(v);
    bool flag = false;
    if (f.Read("freezeRotation", flag)) b.SetFreezeRotation(flag);
    if (f.Read("simulated", flag)) b.SetSimulated(flag);
    if (f.Read("continuous", flag)) b.SetContinuous(flag);
}

void ReadWheelJoint(WheelJoint2D& j, const FieldReader& f) {
    // Resolved once the whole prefab exists, before the joint's OnEnable creates it.
    f.Read("connectedBody", j.ConnectedBodySlot());
    Vec2 v;
    if (f.Read("anchor", v)) j.SetAnchor(v);
    if (f.Read("connectedAnchor", v)) j.SetConnectedAnchor(v);
    if (f.Read("axis", v)) j.SetAxis(v);
    bool use = false;
    if (f.Read("useMotor", use)) j.SetUseMotor(use);
    float x = 0;
    if (f.Read("motorSpeed", x)) j.SetMotorSpeed(x);
    if (f.Read("maxMotorTorque", x)) j.SetMaxMotorTorque(x);
    // Frequency and damping ratio are stored together by one SetSuspension, so s starts from the
    // joint's present values and a prefab may give either one alone.
    JointSuspension2D s = j.Suspension();
    bool changed = f.Read("suspensionFrequency", s.frequency);
    changed |= f.Read("suspensionDampingRatio", s.dampingRatio);
    if (changed) j.SetSuspension(s);
}

void ReadSprite(SpriteRenderer& s, const FieldReader& f) {
    f.Read("sortingOrder", s.sortingOrder);
    // Pairs the name written in a prefab with its enum value; a new SpriteShape needs a row here
    // before a prefab can name it.
    f.Read("shape", s.shape,
           {{"Rectangle", SpriteShape::Rectangle},
            {"RoundedRectangle", SpriteShape::RoundedRectangle},
            {"Circle", SpriteShape::Circle},
            {"Triangle", SpriteShape::Triangle},
            {"Star", SpriteShape::Star},
            {"Polygon", SpriteShape::Polygon}});
    f.Read("size", s.size);
    f.Read("color", s.color);
    f.Read("outlineColor", s.outlineColor);
    f.Read("outlineWidth", s.outlineWidth);
    f.Read("cornerRadius", s.cornerRadius);
    f.Read("starPoints", s.starPoints);
    f.Read("starInnerRatio", s.starInnerRatio);
    f.Read("points", s.points);
    f.Read("flipX", s.flipX);
}

void ReadLine(LineRenderer& l, const FieldReader& f) {
    f.Read("sortingOrder", l.sortingOrder);
    f.Read("positions", l.positions);
    f.Read("useWorldSpace", l.useWorldSpace);
    f.Read("loop", l.loop);
    f.Read("startWidth", l.startWidth);
    f.Read("endWidth", l.endWidth);
    f.Read("startColor", l.startColor);
    f.Read("endColor", l.endColor);
}

void ReadText(TextRenderer& t, const FieldReader& f) {
    f.Read("sortingOrder", t.sortingOrder);
    f.Read("text", t.text);
    f.Read("size", t.size);
    f.Read("color", t.color);
    f.Read("bold", t.bold);
    f.Read("maxWidth", t.maxWidth);
}

// The seed is not among the fields read, so a burst keeps the one it has. Two bursts with equal
// settings and the default seed therefore throw the same velocities on their first play.
void ReadParticles(ParticleBurst& p, const FieldReader& f) {
    f.Read("sortingOrder", p.sortingOrder);
    f.Read("count", p.count);
    f.Read("particleShape", p.particleShape,
           {{"Circle", ParticleBurst::Shape::Circle}, {"Star", ParticleBurst::Shape::Star}});
    f.Read("startSize", p.startSize);
    f.Read("endSize", p.endSize);
    f.Read("minSpeed", p.minSpeed);
    f.Read("maxSpeed", p.maxSpeed);
    f.Read("lifetime", p.lifetime);
    f.Read("gravity", p.gravity);
    f.Read("color", p.color);
    f.Read("playOnStart", p.playOnStart);
    f.Read("whenDone", p.whenDone,
           {{"Keep", ParticleBurst::WhenDone::Keep},
            {"RemoveComponent", ParticleBurst::WhenDone::RemoveComponent},
            {"DestroyObject", ParticleBurst::WhenDone::DestroyObject}});
}

// cullingMask and targetTexture are not read here: a new camera draws all layers to the main
// output until code sets them.
void ReadCamera(Camera& c, const FieldReader& f) {
    f.Read("orthographicSize", c.orthographicSize);
    f.Read("backgroundColor", c.backgroundColor);
    f.Read("clearBackground", c.clearBackground);
    f.Read("depth", c.depth);
}

void ReadAudioSource(AudioSource& a, const FieldReader& f) {
    f.Read("loop", a.loop);
    f.Read("playOnEnable", a.playOnEnable);
    float volume = a.Volume();
    if (f.Read("volume", volume)) a.SetVolume(volume);
}

}  // namespace

// These strings and the field names in the readers form the prefab format, so changing one breaks
// the prefabs that use the old name.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D", ReadRigidbody);
    registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const FieldReader& f) {
        ReadCollider(c, f);
        Vec2 size = c.Size();
        if (f.Read("size", size)) c.SetSize(size);
        float r = c.EdgeRadius();
        if (f.Read("edgeRadius", r)) c.SetEdgeRadius(r);
    });
    registry.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const FieldReader& f) {
        ReadCollider(c, f);
        float r = c.Radius();
        if (f.Read("radius", r)) c.SetRadius(r);
    });
    registry.Register<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& c, const FieldReader& f) {
        ReadCollider(c, f);
        // Starts empty, not from the present path: the list read replaces the whole outline, and
        // it is moved because it is not used again.
        std::vector<Vec2> points;
        if (f.Read("points", points)) c.SetPath(std::move(points));
    });
    registry.Register<WheelJoint2D>("WheelJoint2D", ReadWheelJoint);
    registry.Register<SpriteRenderer>("SpriteRenderer", ReadSprite);
    registry.Register<LineRenderer>("LineRenderer", ReadLine);
    registry.Register<TextRenderer>("TextRenderer", ReadText);
    registry.Register<ParticleBurst>("ParticleBurst", ReadParticles);
    registry.Register<Camera>("Camera", ReadCamera);
    registry.Register<AudioSource>("AudioSource", ReadAudioSource);
}

}  // namespace lh
