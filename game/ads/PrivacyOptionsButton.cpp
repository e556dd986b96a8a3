/*
 * Ties a button to the consent service: each consent update decides anew whether the object is
 * active, and a click opens the form with the button disabled until the form's completion arrives.
 */
#include "game/ads/PrivacyOptionsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsInitialization.h"

namespace lh {

void PrivacyOptionsButton::Awake() {
    _button = GetComponent<Button>();
    if (Button* button = _button.Get()) button->OnClick.Add([this] { OnClick(); });
}

void PrivacyOptionsButton::Initialize(AdsInitialization* service) {
    // A repeated call drops the old subscription first, so one handler at most stays registered; 0
    // means none.
    if (_service && _consentHandler) _service->OnConsentUpdated.Remove(_consentHandler);
    _consentHandler = 0;
    _service = service;
    if (_service) _consentHandler = _service->OnConsentUpdated.Add([this] { UpdateVisibility(); });
    UpdateVisibility();
}

void PrivacyOptionsButton::OnDestroy() {
    if (_service && _consentHandler) _service->OnConsentUpdated.Remove(_consentHandler);
    _consentHandler = 0;
    _service = nullptr;
}

void PrivacyOptionsButton::UpdateVisibility() {
    gameObject().SetActive(_service && _service->IsPrivacyOptionsRequired());
}

void PrivacyOptionsButton::OnClick() {
    Button* button = _button.Get();
    if (!_service || !button || !button->interactable) return;
    button->interactable = false;
    // The callback holds a Ref to the button, not this, because the component may go before the
    // form does.
    Ref<Button> self = button;
    _service->ShowPrivacyOptionsForm([self] {
        if (Button* b = self.Get()) b->interactable = true;
    });
}

}  // namespace lh
