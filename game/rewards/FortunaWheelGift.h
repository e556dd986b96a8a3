#pragma once
// The fortune wheel gift: the claim button spins the wheel once for free; after it a second
// spin is offered behind a rewarded ad, then no more. Each spin's prize is decided and paid
// (saved) when the spin starts; the wheel only shows it, so leaving mid-spin loses nothing.
#include <cstdint>
#include <random>

#include "engine/core/Ref.h"
#include "game/rewards/FortunaWheelSettings.h"
#include "game/rewards/LevelGift.h"

namespace lh {

class FortunaWheelUI;

class FortunaWheelGift : public LevelGift {
public:
    FortunaWheelGift();

    std::string_view ClassName() const override { return "FortunaWheelGift"; }
    void ReadTemplate(const FieldReader& f) override;
    void SetWheelSettings(FortunaWheelSettings settings) { _wheelSettings = std::move(settings); }
    const FortunaWheelSettings& WheelSettings() const { return _wheelSettings; }
    // Repeatable draws for tests.
    void SetRandomSeed(uint32_t seed) { _random.seed(seed); }

    void Apply(DiContainer& container, RectTransform& parentTransform) override;
    // Decides the next spin's sector by the weights.
    int GetWinSector();

    FortunaWheelUI* Wheel() const { return _fortunaWheelUI.Get(); }
    // The coins of the latest spin, paid when it started.
    int LastPrize() const { return _lastPrize; }

protected:
    GiftDialogUI* CreateDialog(RectTransform& parent) override;
    // The free spin.
    void OnClaimed() override;

private:
    void Spin();
    void WheelFinished(int sector);
    // Pays the sector's prize; the coins paid.
    int ApplyGift(FortunaWheelSectorType type);
    int AddCoins(int coins);
    int MultiplyCoins(int factor);
    void SpinByAdsClick();

    FortunaWheelSettings _wheelSettings;
    Ref<FortunaWheelUI> _fortunaWheelUI;
    bool _isSpinByAds = false;
    int _lastPrize = 0;
    uint64_t _finishedRoute = 0;
    uint64_t _adsRoute = 0;
    std::mt19937 _random;
};

}  // namespace lh
