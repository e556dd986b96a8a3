#pragma once
// The item gift: one vehicle part or skin from the catalogue (by default a wheel), the
// preferred one if it is not owned yet, else the cheapest not owned; a fixed number of coins
// when there is nothing left to give. After a wheel the game goes to the garage, where the
// tutorial points at the new wheel.
#include <string>

#include "game/constructor/PartType.h"
#include "game/rewards/LevelGift.h"

namespace lh {

struct ContentGroupItemUISettings;
struct ContentUISettings;

class NewWheelGift : public LevelGift {
public:
    std::string_view ClassName() const override { return "NewWheelGift"; }
    void ReadTemplate(const FieldReader& f) override;
    void Apply(DiContainer& container, RectTransform& parentTransform) override;

    // The item the claim gives (chosen when the dialog opened), or null for the coins.
    const ContentGroupItemUISettings* Item() const { return _item; }
    lh::PartType PartType() const { return _partType; }

protected:
    void OnClaimed() override;

private:
    const ContentGroupItemUISettings* FindItem(const PlayerGameModel& model,
                                               const ContentUISettings& settings) const;

    std::string _giftItemTutorialPrefab;
    lh::PartType _partType = lh::PartType::Wheel;
    std::string _itemName;
    int _fallbackCoins = 300;
    const ContentGroupItemUISettings* _item = nullptr;
};

}  // namespace lh
