#pragma once
// The player's saved magnifier switch, as the drawing side needs it; the player model
// implements it.
namespace lh {

class IMagnifierSwitch {
public:
    virtual ~IMagnifierSwitch() = default;
    virtual bool IsMagnifierOn() const = 0;
    virtual void SetIsMagnifierOn(bool on) = 0;
    // Writes the player's progress to its store.
    virtual void Save() = 0;
};

}  // namespace lh
