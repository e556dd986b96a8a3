/*
 * Shows a reward card in one of three looks and carries it through a claim. SetParts has to come
 * first, because it fills the list of looks that the other methods walk. SetClaimState connects
 * the button; a click then disconnects it, raises RewardClaimed and starts the routine that fades
 * the card to its done look. A nonzero _claimRoute means that the claim is still open.
 */
#include "game/rewards/RewardedDayUI.h"

#include "engine/base/Str.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lh {
namespace {

// A look not shown is put away as well, so that only one look's elements stand on the card.
void ShowGroup(CanvasGroup* group, bool shown) {
    if (!group) return;
    group->gameObject().SetActive(shown);
    group->alpha = shown ? 1 : 0;
    group->blocksRaycasts = shown;
    group->interactable = shown;
}

void TweenColor(Image* image, Color to, float duration) {
    if (!image) return;
    To(
        *image, [image] { return image->color; }, [image](Color c) { image->color = c; }, to, duration)
        .SetUpdate(true);
}

}  // namespace

void RewardedDayUI::SetParts(Parts parts) {
    _parts = std::move(parts);
    // These pointers lead into this object's own _parts, so they hold only while the card stays at
    // its address. Their order gives the numbers of StateIndex.
    _states = {&_parts.doneState, &_parts.claimState, &_parts.nextDayState};
}

void RewardedDayUI::SetReward(int coins, bool hasBonusItem, lh::PartType bonusItemPartType) {
    _rewardCoins = coins;
    _hasBonusItem = hasBonusItem;
    _bonusItemPartType = bonusItemPartType;
}

void RewardedDayUI::HideStates() {
    for (const RewardedDayState* state : _states) {
        CanvasGroup* view = state->View.Get();
        if (!view) continue;
        // A fade still running would go on writing alpha, and the claim look's fade would switch
        // its group off at the end even if it had just been shown again.
        scene().System<TweenSystem>().KillAll(view);
        ShowGroup(view, false);
    }
}

void RewardedDayUI::SetState(const RewardedDayState& state) {
    HideStates();
    // Every look starts without a claim handler, so setting the claim look twice does not leave
    // two handlers on the button.
    if (Button* claim = _parts.claimButton.Get()) claim->OnClick.Remove(_claimRoute);
    _claimRoute = 0;
    transform().SetLocalScale({state._scaleFactor, state._scaleFactor, 1});
    ShowGroup(state.View.Get(), true);
    // The frame takes its colour as an outline and the background as a fill, so one image can
    // serve as both.
    if (Image* frame = _parts.frame.Get()) frame->outlineColor = state.ColorFrame;
    if (Image* cap = _parts.cap.Get()) cap->color = state.ColorFrame;
    if (Image* back = _parts.background.Get()) back->color = state.ColorBackground;
    for (const Ref<Text>& text : _parts.rewardCoinsText)
        if (Text* t = text.Get()) t->text = Cat("+", _rewardCoins);
    // Looks are matched by address: a copy of a look would be drawn but would leave the index
    // unchanged.
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i] == &state) _stateIndex = static_cast<int>(i);
}

void RewardedDayUI::SetClaimState() {
    SetState(_parts.claimState);
    if (Button* claim = _parts.claimButton.Get())
        _claimRoute = claim->OnClick.Add([this] { ClaimDayReward(); });
}

void RewardedDayUI::SetBonusItemIcon(const Texture& sprite) {
    Image* icon = _parts.bonusItemIcon.Get();
    if (!icon) return;
    icon->gameObject().SetActive(!sprite.Empty());
    icon->sprite = sprite;
}

void RewardedDayUI::ClaimDayReward() {
    // Zero means that no claim is open. The route is cleared before the event is raised, so a
    // repeated call during the event stops here.
    if (_claimRoute == 0) return;
    if (Button* claim = _parts.claimButton.Get()) claim->OnClick.Remove(_claimRoute);
    _claimRoute = 0;
    // Listeners run before the effect and the done look start.
    RewardClaimed(this);
    if (GameObject* vfx = _parts.claimRewardVfx.Get()) vfx->SetActive(true);
    StartRoutine(ShowDone());
}

// Waits one second, then crossfades the looks and colours in 0.3 seconds.
Routine RewardedDayUI::ShowDone() {
    co_await WaitRealSeconds(1);
    const RewardedDayState& done = _parts.doneState;
    if (CanvasGroup* claim = _parts.claimState.View.Get()) {
        // Input goes off at once, while the group is still visible and fading.
        claim->interactable = claim->blocksRaycasts = false;
        To(
            *claim, [claim] { return claim->alpha; }, [claim](float a) { claim->alpha = a; }, 0, 0.3f)
            .SetUpdate(true)
            .OnComplete([claim] { claim->gameObject().SetActive(false); });
    }
    if (CanvasGroup* view = done.View.Get()) {
        // HideStates left this group inactive with alpha 0, so it has to be activated for the fade
        // to be seen.
        view->gameObject().SetActive(true);
        To(
            *view, [view] { return view->alpha; }, [view](float a) { view->alpha = a; }, 1, 0.3f)
            .SetUpdate(true);
    }
    if (Image* frame = _parts.frame.Get()) {
        To(
            *frame, [frame] { return frame->outlineColor; }, [frame](Color c) { frame->outlineColor = c; },
            done.ColorFrame, 0.3f)
            .SetUpdate(true);
    }
    TweenColor(_parts.cap.Get(), done.ColorFrame, 0.3f);
    TweenColor(_parts.background.Get(), done.ColorBackground, 0.3f);
    _stateIndex = 0;
}

}  // namespace lh
