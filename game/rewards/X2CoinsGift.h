#pragma once
// A level gift that pays the won level's coins a second time.
#include "game/rewards/LevelGift.h"

namespace lh {

class X2CoinsGift : public LevelGift {
public:
    std::string_view ClassName() const override { return "X2CoinsGift"; }
    // The base dialog with the value "x2".
    void Apply(DiContainer& container, RectTransform& parentTransform) override;

protected:
    void OnClaimed() override;
};

}  // namespace lh
