#pragma once
// A button whose click first plays a rewarded ad: it is interactable only while an ad is
// ready, and its click listeners (the reward its owner bound to it) run only after the ad was
// watched to the end. One show at a time: clicks while an ad shows or while the listeners run
// do nothing, and a show ends once however many callbacks arrive.
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"

namespace lh {

class IRewarded;

class AdsButton : public Button {
public:
    ~AdsButton() override;

    // Binds the service (may be null: never interactable) and the placement; the service must
    // outlive the button or be replaced first.
    void Initialize(IRewarded* rewarded, std::string placementId);
    void UpdateInteractable();
    // Plays the ad, then runs the click listeners on success.
    void ShowAds();

    void OnPointerClick(const PointerEventData& data) override;
    bool IsShowing() const { return _isShowing; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnShowEnded(bool isSuccess);

    IRewarded* _rewarded = nullptr;
    std::string _placementId;
    uint64_t _readyHandler = 0;
    bool _isShowing = false;
    bool _isRewarding = false;
    // Which show a callback belongs to; a callback of an earlier show is ignored.
    uint64_t _show = 0;
};

}  // namespace lh
