#pragma once
// The floating picture of a panel item while the finger pulls it sideways: it starts on the
// item and follows the finger's offset until the item is taken out or the pull is cancelled.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace lh {

class SelectedItemImage : public Component {
public:
    // Places it at a point in its parent (the item's centre) and remembers that point.
    void SetPosition(Vec2 position);
    // Shows the item's picture (an empty texture keeps the plain shape).
    void SetIcon(const Texture& icon);
    // Back to the start point, then moved by a screen offset (turned into canvas units).
    void SetShiftPosition(Vec2 offset);

private:
    Vec2 _startPosition;
};

}  // namespace lh
