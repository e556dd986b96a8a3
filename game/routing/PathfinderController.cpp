/*
 * Turns touch samples into stroke points. A sample either starts the stroke, extends it straight,
 * or, when the straight way is blocked, sends a grid search from the last stroke point to the
 * finger. The search result is pressed against the border, and its points pass through AddPoint
 * like straight ones. An empty linePoints means that the stroke has not begun yet, and the
 * callbacks and later samples rely on this.
 */
#include "game/routing/PathfinderController.h"

#include <any>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/EventManager.h"
#include "game/drawing/DrawPointEvent.h"
#include "game/routing/NuzzleBorder.h"
#include "game/routing/PathMap.h"
#include "game/routing/Pathfinder2D.h"
#include "game/routing/SimplePath.h"

namespace lh {

const PhysicsWorld& PathfinderController::World() const {
    return scene().System<PhysicsWorld>();
}

void PathfinderController::SetStrokeCallbacks(std::function<void()> onStart, std::function<void()> onDraw,
                                              std::function<void()> onStop) {
    pfnOnStart = std::move(onStart);
    pfnOnDraw = std::move(onDraw);
    pfnOnStop = std::move(onStop);
}

void PathfinderController::RaisePoint(Vec2 position, DrawPointEventState state) const {
    // The event carries the current isWalkable, so callers must update that first.
    EventManager::SetEvent(eOnDrawPoint, std::any(DrawPointEvent{position, isWalkable, state}));
}

void PathfinderController::OnFirstPoint(Vec2 point) {
    // Cleared on a blocked start too, so that OnNextPoint looks for a way out of the obstacle.
    linePoints = {};
    if (SimplePath::IsWalkablePosition(World(), point, lineWidth)) {
        linePoints.push_back(point);
        OnLineFirstpoint();
        isWalkable = true;
    } else {
        isWalkable = false;
    }
    RaisePoint(point, DrawPointEventState::start);
    lastPoint = point;
}

void PathfinderController::OnNextPoint(Vec2 point) {
    const DrawPointEventState next = DrawPointEventState::next;
    // lastPoint stays put here, so small moves add up: with a step of 0.3, two moves of 0.2 to the
    // right pass on the second.
    if (std::abs(point.x - lastPoint.x) < lineStep && std::abs(point.y - lastPoint.y) < lineStep) {
        RaisePoint(point, next);
        return;
    }
    const PhysicsWorld& world = World();
    if (linePoints.empty()) {
        // The touch began inside an obstacle: start just outside it on the finger's way out.
        if (SimplePath::GetFirstPoint(world, linePoints, lastPoint, point, lineWidth)) {
            lastPoint = linePoints.front();
            OnLineFirstpoint();
            isWalkable = true;
        } else {
            isWalkable = false;
        }
    } else {
        const Vec2 last = linePoints.back();
        // Measured from the stroke's end, not from the previous finger position, since the stroke
        // may lag behind the finger.
        if (SimplePath::IsSimple(world, last, point, lineWidth)) {
            isWalkable = true;
            AddPoint(point);
            OnLinePointsChange();
        } else {
            // Stays false even if a route is found: it describes the finger's position, not the
            // stroke.
            isWalkable = false;
            // One query of the world for the whole grid; each cell then asks the shapes gathered.
            Vec2 first, lastCell;
            PathMap::CellCentres(last, point, pathfinderStep, first, lastCell);
            // Cells are tested with circles one cell wide, so the snapshot must reach half a cell
            // beyond the outer centres.
            const Vec2 reach{pathfinderStep / 2, pathfinderStep / 2};
            world.Snapshot(first - reach, lastCell + reach, _shapes);
            const auto walkable = [this](Vec2 p, float d) { return !_shapes.OverlapsCircle(p, d / 2); };
            if (Pathfinder2D::FindPath(last, point, pathfinderStep, walkable, _route)) {
                // The default width gives a size of 0.35, which leaves about 0.175 to the border.
                // Only the route's first points are used; the next sample searches again from
                // where the stroke then ends.
                for (Vec2 p : NuzzleBorder::Nuzzle(world, _route, lineWidth + 0.15f, pathfindeMaxPoints))
                    AddPoint(p);
                OnLinePointsChange();
            }
        }
    }
    lastPoint = point;
    RaisePoint(point, next);
}

void PathfinderController::OnLastPoint(Vec2 point) {
    // A stroke that never got a point has no start callback to match, so no stop is sent.
    if (pfnOnStop && !linePoints.empty()) pfnOnStop();
    RaisePoint(point, DrawPointEventState::stop);
}

void PathfinderController::AddPoint(Vec2 point) {
    // The list must already hold a point.
    const Vec2 last = linePoints.back();
    if (std::abs(last.x - point.x) < 0.1f && std::abs(last.y - point.y) < 0.1f) return;
    if (linePoints.size() == 1) {
        lastDirection = SimplePath::Dirrection(last, point);
        linePoints.push_back(point);
        return;
    }
    const Vec2 d = SimplePath::Dirrection(last, point);
    // Directions (1, 0) and (0.98, 0.05) differ by less than 0.1 in both components, so the last
    // point is moved instead of adding another.
    if (std::abs(d.x - lastDirection.x) < accuracyDirection &&
        std::abs(d.y - lastDirection.y) < accuracyDirection)
        linePoints.back() = point;
    else
        linePoints.push_back(point);
    // Updated after a merge too, so the next point is compared with the newest direction rather
    // than the first of the merged run.
    lastDirection = d;
}

void PathfinderController::OnLineFirstpoint() {
    if (pfnOnStart) pfnOnStart();
}

void PathfinderController::OnLinePointsChange() {
    if (pfnOnDraw) pfnOnDraw();
}

}  // namespace lh
