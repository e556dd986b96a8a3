/*
 * Measures the world box around a scene's static shapes. OfStaticShapes filters the colliders with
 * IsStaticShape, gets world points for each from WorldExtent and grows one box point by point with
 * Including. LevelFailWatcher also uses the two public helpers on their own, to widen the area and
 * to recognise pit walls.
 */
#include "game/level/play/LevelBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/drawing/DynamicTag.h"

namespace lh {
namespace {

// World points whose box is the collider's box.
std::vector<Vec2> WorldExtent(const Collider2D& c) {
    const Transform& t = c.transform();
    const Vec2 o = c.Offset();
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        // All four corners are needed once the box is turned: for a square at 45 degrees, two
        // opposite corners can lie straight above each other and would give a width of 0.
        const Vec2 h = box->Size() * 0.5f;
        return {t.TransformPoint(o + Vec2{-h.x, -h.y}), t.TransformPoint(o + Vec2{h.x, -h.y}),
                t.TransformPoint(o + Vec2{h.x, h.y}), t.TransformPoint(o + Vec2{-h.x, h.y})};
    }
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        const Vec3 s = t.LossyScale();
        // The larger axis scale counts, without its sign: radius 0.5 under a scale of (2, -3)
        // gives 1.5.
        const float r = circle->Radius() * std::max(std::abs(s.x), std::abs(s.y));
        const Vec2 centre = t.TransformPoint(o);
        return {centre - Vec2{r, r}, centre + Vec2{r, r}};
    }
    // Any other collider type yields no points and so leaves the bounds as they are.
    std::vector<Vec2> points;
    if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c))
        for (Vec2 p : polygon->Path()) points.push_back(t.TransformPoint(p + o));
    return points;
}

}  // namespace

bool LevelBounds::IsStaticShape(const Collider2D& c) {
    if (!c.IsActiveAndEnabled() || c.IsTrigger()) return false;
    const Rigidbody2D* body = c.attachedRigidbody();
    // A collider without a body counts as static.
    if (body && body->BodyType() != RigidbodyType2D::Static) return false;
    // Level objects turn static only while a stroke is drawn.
    return !c.gameObject().GetComponentInParent<DynamicTag>();
}

Rect LevelBounds::Including(const Rect& box, Vec2 point) {
    const float left = std::min(box.x, point.x), bottom = std::min(box.y, point.y);
    const float right = std::max(box.x + box.w, point.x), top = std::max(box.y + box.h, point.y);
    return {left, bottom, right - left, top - bottom};
}

std::optional<Rect> LevelBounds::OfStaticShapes(const Scene& scene) {
    std::optional<Rect> bounds;
    for (const Collider2D* c : scene.FindObjectsOfType<Collider2D>()) {
        if (!IsStaticShape(*c)) continue;
        // The first point starts a box of zero size, so the world origin is not pulled into the
        // area.
        for (Vec2 p : WorldExtent(*c)) bounds = bounds ? Including(*bounds, p) : Rect{p.x, p.y, 0, 0};
    }
    return bounds;
}

}  // namespace lh
