#pragma once
// Decides which points of the finger's movement become stroke points: the stroke starts only on
// free space, grows by straight segments while the way is free, and when the way is blocked
// grows by the first few points of a grid route around the obstacle, pressed against its
// border. Every processed touch is announced on the bus as "eOnPoint".
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/OverlapSnapshot.h"
#include "game/base/EventNames.h"
#include "game/drawing/DrawPointEvent.h"
#include "game/drawing/IStrokeRouter.h"

namespace lh {

class PhysicsWorld;

class PathfinderController : public Component, public IStrokeRouter {
public:
    // Bus name of the per-sample notification (argument DrawPointEvent).
    static constexpr std::string_view eOnDrawPoint = EventNames::eOnDrawPoint;

    void OnFirstPoint(Vec2 point) override;
    void OnNextPoint(Vec2 point) override;
    void OnLastPoint(Vec2 point) override;
    const std::vector<Vec2>& LinePoints() const override { return linePoints; }
    void SetStrokeCallbacks(std::function<void()> onStart, std::function<void()> onDraw,
                            std::function<void()> onStop) override;

    // Appends a point, or extends the last segment when the direction barely changes.
    void AddPoint(Vec2 point);
    // The stroke got its first point.
    void OnLineFirstpoint();
    // The stroke's points changed.
    void OnLinePointsChange();

    // Accepted stroke points, in order; a new list per stroke.
    std::vector<Vec2> linePoints;
    // Diameter of the free-space tests of stroke points.
    float lineWidth = 0.2f;
    // Finger movement (in x and in y) below which a drag is ignored.
    float lineStep = 0.3f;
    // Cell size of the route search.
    float pathfinderStep = 0.2f;
    // Route points used per blocked movement.
    int pathfindeMaxPoints = 4;
    // Per-component tolerance for merging collinear segments.
    float accuracyDirection = 0.1f;
    // Last finger position processed.
    Vec2 lastPoint;
    // Direction of the last stroke segment.
    Vec2 lastDirection;
    // Whether the last processed finger position was usable.
    bool isWalkable = false;
    std::function<void()> pfnOnStart, pfnOnDraw, pfnOnStop;

private:
    const PhysicsWorld& World() const;
    void RaisePoint(Vec2 position, DrawPointEventState state) const;

    // Reused buffers of the route search: its route, and the shapes near its grid.
    std::vector<Vec2> _route;
    OverlapSnapshot _shapes;
};

}  // namespace lh
