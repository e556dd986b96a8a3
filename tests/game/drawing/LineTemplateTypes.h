/*
 * Binds type-name strings to component classes, most with a callback that copies named fields from
 * a FieldReader into the component. Public fields are read straight into place, while values
 * behind setters go through a local and are applied only when Read returns true. Nothing is known
 * to a registry until RegisterLineTemplateTypes has been called on it.
 */
#pragma once
// Registers the engine component types the line template names, with the fields it sets, for
// test and tool registries.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace lh::test {

// The engine types the line template names, with the fields it sets.
inline void RegisterLineTemplateTypes(ComponentRegistry& r) {
    r.Register<LineRenderer>("LineRenderer", [](LineRenderer& c, const FieldReader& f) {
        f.Read("useWorldSpace", c.useWorldSpace);
        f.Read("startWidth", c.startWidth);
        f.Read("endWidth", c.endWidth);
        f.Read("startColor", c.startColor);
        f.Read("endColor", c.endColor);
        f.Read("sortingOrder", c.sortingOrder);
    });
    // Registered without a callback, so no field of this collider is set from the data here.
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& c, const FieldReader& f) {
        // Starts from the body's current type, and the setter runs only on a successful read.
        RigidbodyType2D type = c.BodyType();
        if (f.Read("bodyType", type,
                   {{"Dynamic", RigidbodyType2D::Dynamic},
                    {"Kinematic", RigidbodyType2D::Kinematic},
                    {"Static", RigidbodyType2D::Static}}))
            c.SetBodyType(type);
        // One local serves both fields; each setter has its own Read as guard.
        float v = 0;
        if (f.Read("mass", v)) c.SetMass(v);
        if (f.Read("gravityScale", v)) c.SetGravityScale(v);
    });
    r.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& c, const FieldReader& f) {
        f.Read("shape", c.shape, {{"Circle", SpriteShape::Circle}, {"Rectangle", SpriteShape::Rectangle}});
        f.Read("size", c.size);
        f.Read("color", c.color);
        f.Read("sortingOrder", c.sortingOrder);
    });
    r.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const FieldReader& f) {
        float radius = c.Radius();
        if (f.Read("radius", radius)) c.SetRadius(radius);
    });
}

}  // namespace lh::test
