#pragma once
// The entry to the privacy options form, on a button's object: shown only while the consent
// service says privacy options are required, and not clickable while its form is open.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class AdsInitialization;
class Button;

class PrivacyOptionsButton : public Component {
public:
    // The service may be null (the button then stays hidden); it must outlive the button.
    void Initialize(AdsInitialization* service);
    void UpdateVisibility();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AdsInitialization* _service = nullptr;
    Ref<Button> _button;
    uint64_t _consentHandler = 0;
};

}  // namespace lh
