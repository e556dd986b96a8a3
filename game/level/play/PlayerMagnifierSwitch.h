#pragma once
// The player's saved magnifier switch as the drawing side asks for it.
#include "game/drawing/IMagnifierSwitch.h"

namespace lh {

class PlayerGameModel;

class PlayerMagnifierSwitch : public IMagnifierSwitch {
public:
    // The model must outlive the switch.
    explicit PlayerMagnifierSwitch(PlayerGameModel& model) : _model(model) {}

    bool IsMagnifierOn() const override;
    void SetIsMagnifierOn(bool on) override;
    void Save() override;

private:
    PlayerGameModel& _model;
};

}  // namespace lh
