/*
 * Shows a marker under the finger while a stroke is drawn, driven by the draw point events on the
 * bus. It springs up at the start, follows the touch and shrinks away at the stop, while its
 * colour tells whether the spot is free. Size and colour are animated separately over the same
 * duration.
 */
#include "game/drawing/DrawPointView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/drawing/DrawPointEvent.h"

namespace lh {
namespace {
constexpr float kAnimationSeconds = 0.3f;
}

void DrawPointView::Awake() {
    _sRenderer = GetComponent<SpriteRenderer>();
    SetViewColor(DrawPointViewState::unactive);
}

void DrawPointView::Start() {
    // Read before the marker is hidden, because StartDraw grows it back to this size; the other
    // order would record the hidden scale.
    normalScale = transform().LocalScale();
    // Hidden until the first stroke, as after every stroke.
    transform().SetLocalScale(unactiveScale);
    EventManager::Subscribe(EventNames::eOnDrawPoint, {this, &DrawPointView::OnPoint});
}

void DrawPointView::OnDestroy() {
    EventManager::Unsubscribe(EventNames::eOnDrawPoint, {this, &DrawPointView::OnPoint});
    // The colour tween keeps a raw pointer to the sprite, so tweens must not outlive this object.
    // The scale and colour tweens have different targets, hence the two calls.
    if (TweenSystem* tweens = scene().FindSystem<TweenSystem>()) {
        tweens->KillAll(&gameObject());
        if (SpriteRenderer* sprite = _sRenderer.Get()) tweens->KillAll(sprite);
    }
}

void DrawPointView::OnPoint(const std::any& arg) {
    const DrawPointEvent* e = std::any_cast<DrawPointEvent>(&arg);
    if (!e) {
        Log::Error("DrawPointView: eOnPoint without a DrawPointEvent");
        return;
    }
    const Vec3 at(e->position, 0);
    switch (e->state) {
        case DrawPointEventState::start:
            StartDraw(at, e->isWalkable);
            break;
        case DrawPointEventState::stop:
            StopDraw(at);
            break;
        case DrawPointEventState::next:
            SetPosition(at, e->isWalkable);
            break;
    }
}

void DrawPointView::AnimateScale(Vec3 to, bool growing) {
    TweenScale(transform(), to, kAnimationSeconds).SetEase(growing ? Ease::OutElastic : Ease::InElastic);
}

void DrawPointView::StartDraw(Vec3 position, bool valid) {
    SetViewColor(valid ? DrawPointViewState::valid : DrawPointViewState::error);
    // Starts the growth from the hidden size even if the marker was still shrinking from the
    // stroke before.
    transform().SetLocalScale(unactiveScale);
    AnimateScale(normalScale, true);
    transform().SetPosition(position);
}

void DrawPointView::SetPosition(Vec3 position, bool valid) {
    SetViewColor(valid ? DrawPointViewState::valid : DrawPointViewState::error);
    transform().SetPosition(position);
}

void DrawPointView::StopDraw(Vec3 position) {
    AnimateScale(unactiveScale, false);
    SetViewColor(DrawPointViewState::unactive);
    transform().SetPosition(position);
}

void DrawPointView::SetViewColor(DrawPointViewState state) {
    // SetPosition comes here with each touch sample; without this test a new colour tween would
    // start every time, even with the colour unchanged.
    if (state == _viewColor) return;
    _viewColor = state;
    SpriteRenderer* sprite = _sRenderer.Get();
    // The state is already stored at this point, so without a sprite the marker still tracks it
    // but shows no colour.
    if (!sprite) return;
    const Color target = state == DrawPointViewState::unactive ? notVisible
                         : state == DrawPointViewState::error  ? errorColor
                                                               : validColor;
    To(
        *sprite, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, target,
        kAnimationSeconds);
}

}  // namespace lh
