#pragma once
// The cargo's look: the player's cargo skin, shown on the view's own object.
#include "game/level/play/SkinView.h"

namespace lh {

class CargoView : public SkinView {
protected:
    PartType Kind() const override { return PartType::Cargo; }
    const std::string& CurrentName(const PlayerGameModel& model) const override;
    Transform& Parent() override { return transform(); }
};

}  // namespace lh
