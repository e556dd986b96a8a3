/*
 * Puts a rewarded ad between the click and the button's listeners. The service's ready event and
 * the button's own state feed UpdateInteractable; ShowAds starts a show, and its success or
 * failure callback leads to OnShowEnded, which runs OnClick after a success.
 */
#include "game/ads/AdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IRewarded.h"

namespace lh {

AdsButton::~AdsButton() {
    Unsubscribe();
}

void AdsButton::Unsubscribe() {
    if (_rewarded && _readyHandler) _rewarded->OnReadyChanged.Remove(_readyHandler);
    _readyHandler = 0;
}

void AdsButton::Initialize(IRewarded* rewarded, std::string placementId) {
    // Runs before _rewarded is replaced, because the handler id belongs to the old service.
    Unsubscribe();
    _rewarded = rewarded;
    _placementId = std::move(placementId);
    if (_rewarded) _readyHandler = _rewarded->OnReadyChanged.Add([this] { UpdateInteractable(); });
    UpdateInteractable();
}

void AdsButton::UpdateInteractable() {
    interactable = _rewarded && !_isShowing && _rewarded->IsReady();
}

void AdsButton::Start() {
    UpdateInteractable();
}

void AdsButton::OnEnable() {
    UpdateInteractable();
}

void AdsButton::OnDestroy() {
    Unsubscribe();
    // Cleared so that the destructor's Unsubscribe no longer reaches for the service.
    _rewarded = nullptr;
}

void AdsButton::OnPointerClick(const PointerEventData& data) {
    if (data.pointerId == 0) ShowAds();
}

void AdsButton::ShowAds() {
    if (!_rewarded || _isShowing || _isRewarding || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before Show, so a callback that arrives during that call is still accepted.
    _isShowing = true;
    interactable = false;
    const uint64_t show = ++_show;
    Ref<AdsButton> self(this);
    auto ended = [self, show](bool isSuccess) {
        AdsButton* button = self.Get();
        if (button && button->_isShowing && button->_show == show) button->OnShowEnded(isSuccess);
    };
    _rewarded->Show(
        _placementId, [ended](const std::string&) { ended(true); },
        [ended](const std::string&) { ended(false); });
}

void AdsButton::OnShowEnded(bool isSuccess) {
    _isShowing = false;
    UpdateInteractable();
    if (!isSuccess || !IsActiveAndEnabled()) return;
    // The button may be interactable again by now, so this flag turns away a listener that calls
    // ShowAds.
    _isRewarding = true;
    OnClick();
    _isRewarding = false;
}

}  // namespace lh
