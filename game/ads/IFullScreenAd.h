#pragma once
// One loaded full-screen ad of the ad network (rewarded or interstitial). Its events arrive on
// the main thread; after Destroy it raises nothing and cannot be shown.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace lh {

class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    // The ad unit it was loaded for.
    virtual const std::string& AdUnitId() const = 0;
    // False once shown, destroyed or expired.
    virtual bool CanShowAd() const = 0;
    // Shows it full screen; onReward (rewarded ads, may be empty) runs when the reward is earned.
    virtual void Show(std::function<void()> onReward) = 0;
    // Releases it: it leaves the screen without raising OnAdFullScreenContentClosed.
    virtual void Destroy() = 0;

    // The player closed it.
    Event<> OnAdFullScreenContentClosed;
    // It could not be shown; the error's message.
    Event<const std::string&> OnAdFullScreenContentFailed;
    // The player followed it.
    Event<> OnAdClicked;
};

}  // namespace lh
