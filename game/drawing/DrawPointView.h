#pragma once
// The finger marker: a sprite that follows the touch while drawing, green on free space and
// red on obstacles, popping in and out with elastic scale animations.
#include <any>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class SpriteRenderer;

enum class DrawPointViewState { unactive = 0, error = 1, valid = 2 };

class DrawPointView : public Component {
public:
    Color errorColor{1, 0, 0, 1};
    Color validColor{0, 1, 0, 1};
    Color notVisible = Color::White();
    // Taken from the object's own scale when it starts.
    Vec3 normalScale{0.4f, 0.4f, 1};
    Vec3 unactiveScale{0.01f, 0.01f, 1};

    // Pops the marker in at the position, coloured by validity.
    void StartDraw(Vec3 position, bool valid);
    // Moves the marker and recolours it.
    void SetPosition(Vec3 position, bool valid);
    // Shrinks the marker away at the position.
    void StopDraw(Vec3 position);
    // Animates the sprite to the colour of the state when it changes.
    void SetViewColor(DrawPointViewState state);
    DrawPointViewState viewColor() const { return _viewColor; }
    // Bus listener of "eOnPoint".
    void OnPoint(const std::any& arg);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AnimateScale(Vec3 to, bool growing);

    Ref<SpriteRenderer> _sRenderer;
    DrawPointViewState _viewColor = DrawPointViewState::error;
};

}  // namespace lh
