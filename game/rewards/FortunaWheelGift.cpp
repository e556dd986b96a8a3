/*
 * Runs the wheel gift from the claim to the last spin. A claim subscribes to the wheel's finish
 * event and calls Spin, which draws a sector, pays it and starts the turning. The finish event
 * then reports the spin, shows the amount and, after the free spin, reveals the ad button, whose
 * click calls Spin again. _isSpinByAds tells the two spins apart. Apply must have found the wheel,
 * or a claim does nothing here.
 */
#include "game/rewards/FortunaWheelGift.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsButton.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/FortunaWheelUI.h"

namespace lh {

FortunaWheelGift::FortunaWheelGift() : _random(std::random_device{}()) {}

void FortunaWheelGift::ReadTemplate(const FieldReader& f) {
    LevelGift::ReadTemplate(f);
    f.Read("_wheelSettings", _wheelSettings);
}

// The dialog gets one label per sector held at this moment, so the settings must be read or set
// beforehand.
GiftDialogUI* FortunaWheelGift::CreateDialog(RectTransform& parent) {
    if (DialogTemplate() != FortunaWheelUI::TemplateName) {
        Log::Warning(Cat("Fortune wheel gift: unknown dialog template '", DialogTemplate(), "'"));
        return nullptr;
    }
    return FortunaWheelUI::Create(parent.scene(), parent, static_cast<int>(_wheelSettings.Sectors.size()));
}

void FortunaWheelGift::Apply(DiContainer& container, RectTransform& parentTransform) {
    LevelGift::Apply(container, parentTransform);
    GiftDialogUI* dialog = Dialog();
    auto* wheel = dynamic_cast<FortunaWheelUI*>(dialog);
    if (!wheel) return;
    _fortunaWheelUI = wheel;
    wheel->Initialize(_wheelSettings, container);
}

int FortunaWheelGift::GetWinSector() {
    const int total = _wheelSettings.TotalWeight();
    // The distribution includes both ends, so the top is total - 1. With weights 1, 0 and 3, r
    // runs from 0 to 3: 0 picks sector 0, and 1 to 3 pick sector 2. Without a positive weight r is
    // 0 and sector 0 is picked.
    const int r = total > 0 ? std::uniform_int_distribution<int>(0, total - 1)(_random) : 0;
    return _wheelSettings.SectorForDraw(r);
}

void FortunaWheelGift::OnClaimed() {
    FortunaWheelUI* wheel = Wheel();
    if (!wheel) return;
    // SectorForDraw answers 0 even for an empty list, and Spin would then index past its end.
    if (_wheelSettings.Sectors.empty()) {
        Log::Warning("Fortune wheel: the wheel has no sectors, there is nothing to win");
        return;
    }
    _finishedRoute = wheel->OnWheelFinished.Add([this](int sector) { WheelFinished(sector); });
    _isSpinByAds = false;
    Spin();
}

void FortunaWheelGift::Spin() {
    const int sector = GetWinSector();
    // Paid before the wheel turns: the animation only shows what the player already has.
    _lastPrize = ApplyGift(_wheelSettings.Sectors[sector].SectorType);
    if (FortunaWheelUI* wheel = Wheel()) wheel->StartRotation(sector);
}

void FortunaWheelGift::WheelFinished(int sector) {
    const FortunaWheelSectorType type = _wheelSettings.Sectors[sector].SectorType;
    // Reported before the flag changes below, while it still describes the spin that just ended.
    AnalyticsEvents::Design(AnalyticsEvents::WheelSpinId(_isSpinByAds, FortunaWheelSectorTypeName(type)));
    if (FortunaWheelUI* wheel = Wheel())
        if (Text* value = wheel->ValueText()) value->text = Cat("+", _lastPrize);
    if (!_isSpinByAds) {
        if (AdsButton* ads = Wheel() ? Wheel()->SpinByAds() : nullptr) {
            ads->gameObject().SetActive(true);
            _adsRoute = ads->OnClick.Add([this] { SpinByAdsClick(); });
        }
        // Set even when there is no ad button; a later finish then counts as an ad spin and makes
        // no further offer.
        _isSpinByAds = true;
    }
    ShowPaidCoins(_lastPrize);
}

int FortunaWheelGift::ApplyGift(FortunaWheelSectorType type) {
    switch (type) {
        case FortunaWheelSectorType::Plus100Coins:
            return AddCoins(100);
        case FortunaWheelSectorType::X2Coins:
            return MultiplyCoins(2);
        case FortunaWheelSectorType::X3Coins:
            return MultiplyCoins(3);
        case FortunaWheelSectorType::Plus150Coins:
            return AddCoins(150);
        case FortunaWheelSectorType::Plus10Coins:
            return AddCoins(10);
        case FortunaWheelSectorType::Plus50Coins:
            return AddCoins(50);
        case FortunaWheelSectorType::Plus300Coins:
            return AddCoins(300);
    }
    return 0;
}

int FortunaWheelGift::AddCoins(int coins) {
    PlayerGameModel* model = Model();
    if (!model) return 0;
    PayCoins(*model, coins, AnalyticsEvents::ItemWheel, AnalyticsEvents::WheelPlusItem(coins));
    return coins;
}

int FortunaWheelGift::MultiplyCoins(int factor) {
    PlayerGameModel* model = Model();
    WinDialog* win = Win();
    if (!model || !win) return 0;
    // The level's own coins count as one share, so only the extra is paid: 40 level coins with a
    // factor of 3 pay 80.
    const int amount = win->LevelCoins() * (factor - 1);
    PayCoins(*model, amount, AnalyticsEvents::ItemWheel, AnalyticsEvents::WheelMultiplyItem(factor));
    return amount;
}

void FortunaWheelGift::SpinByAdsClick() {
    FortunaWheelUI* wheel = Wheel();
    // A route of 0 means the offer was used or never made, so a repeated call starts no extra
    // spin.
    if (!wheel || _adsRoute == 0) return;
    if (AdsButton* ads = wheel->SpinByAds()) {
        ads->OnClick.Remove(_adsRoute);
        ads->gameObject().SetActive(false);
    }
    _adsRoute = 0;
    Spin();
}

}  // namespace lh
