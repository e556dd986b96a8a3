#pragma once
// One card of the seven-day panel: the day's coins and bonus item, in one of three looks (done,
// to claim, a later day). Its claim button raises RewardClaimed (the controller pays), then the
// card plays its effect and turns to the done look.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/constructor/PartType.h"
#include "game/rewards/RewardedDayState.h"

namespace lh {

class Button;
class GameObject;
class Image;
class Text;
class Texture;

class RewardedDayUI : public Component {
public:
    Event<RewardedDayUI*> RewardClaimed;

    struct Parts {
        RewardedDayState doneState, claimState, nextDayState;
        Ref<Image> frame, cap, background;
        Ref<Button> claimButton;
        Ref<GameObject> claimRewardVfx;
        std::vector<Ref<Text>> rewardCoinsText;
        Ref<Image> bonusItemIcon;
    };
    void SetParts(Parts parts);
    void SetReward(int coins, bool hasBonusItem, lh::PartType bonusItemPartType);

    int RewardCoins() const { return _rewardCoins; }
    bool HasBonusItem() const { return _hasBonusItem; }
    lh::PartType BonusItemPartType() const { return _bonusItemPartType; }

    void SetState(const RewardedDayState& state);
    void SetDoneState() { SetState(_parts.doneState); }
    void SetClaimState();
    void SetNextDayState() { SetState(_parts.nextDayState); }
    // Shows the bonus picture when there is one.
    void SetBonusItemIcon(const Texture& sprite);

    // Which look the card shows: 0 done, 1 claim, 2 next day, -1 none yet.
    int StateIndex() const { return _stateIndex; }
    Button* ClaimButton() const { return _parts.claimButton.Get(); }
    GameObject* ClaimRewardVfx() const { return _parts.claimRewardVfx.Get(); }
    Image* BonusItemIcon() const { return _parts.bonusItemIcon.Get(); }

private:
    void ClaimDayReward();
    void HideStates();
    Routine ShowDone();

    Parts _parts;
    std::vector<const RewardedDayState*> _states;
    int _rewardCoins = 0;
    bool _hasBonusItem = false;
    lh::PartType _bonusItemPartType = lh::PartType::Sticker;
    uint64_t _claimRoute = 0;
    int _stateIndex = -1;
};

}  // namespace lh
