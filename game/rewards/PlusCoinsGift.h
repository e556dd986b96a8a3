#pragma once
// A level gift of a fixed number of coins.
#include "game/rewards/LevelGift.h"

namespace lh {

class PlusCoinsGift : public LevelGift {
public:
    std::string_view ClassName() const override { return "PlusCoinsGift"; }
    void ReadTemplate(const FieldReader& f) override;
    // The base dialog with the value "+coins".
    void Apply(DiContainer& container, RectTransform& parentTransform) override;
    int CoinsToAdd() const { return _coinsToAdd; }

protected:
    void OnClaimed() override;

private:
    int _coinsToAdd = 100;
};

}  // namespace lh
