#pragma once
// What the drawing controller needs of the component that decides which touch samples become
// stroke points (the path finder, built on top of this folder). It sits on the controller's
// own object and calls back when a stroke starts, changes and ends.
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace lh {

class IStrokeRouter {
public:
    virtual ~IStrokeRouter() = default;

    // Touch down at a drawable position: starts a new stroke.
    virtual void OnFirstPoint(Vec2 point) = 0;
    // Every frame while the finger is down.
    virtual void OnNextPoint(Vec2 point) = 0;
    // Touch up.
    virtual void OnLastPoint(Vec2 point) = 0;
    // The stroke's accepted points, in order.
    virtual const std::vector<Vec2>& LinePoints() const = 0;
    // Installs the calls for the first accepted point, every change, and the end of a stroke
    // that has points.
    virtual void SetStrokeCallbacks(std::function<void()> onStart, std::function<void()> onDraw,
                                    std::function<void()> onStop) = 0;
};

}  // namespace lh
