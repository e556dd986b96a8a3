#pragma once
// The dialog of a won level: reveals the stars one by one, counts the won coins up and offers
// the next level, a replay or the way home. It also hosts the panels of level gifts and of the
// next world's offer, and the double-coins button (shown only with a rewarded-ad service).
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"

namespace lh {

class AdsButton;
class Button;
class IRewarded;
class Image;
class PlayerGameModel;
class RectTransform;
class Text;

class WinDialog : public Singleton<WinDialog> {
public:
    static constexpr std::string_view X2CoinsPlacementId = "WinX2Coins";

    // Taken from the dialog's own object when it starts.
    Ref<Image> background;
    Ref<Text> levelNumber;
    // Its children carry the GameStar pictures (a text instead in sQuest).
    Ref<GameObject> stars;
    Ref<Text> coinsText;
    Ref<GameObject> coinsParent;
    // Seconds between two revealed stars.
    float stepEnableStar = 1;

    // Where the gift and world-offer panels go, the double-coins button, and the won level's
    // picture (it stands beside a gift or offer panel, and in the middle without one).
    struct Parts {
        Ref<RectTransform> giftDialogParent;
        Ref<RectTransform> worldProgressParent;
        Ref<AdsButton> x2CoinsButton;
        Ref<RectTransform> picture;
        // Takes a game controller's focus when the dialog opens.
        Ref<Button> nextButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Hands in the player model the doubled coins go to and the rewarded-ad service (null when
    // the game has none: the double-coins button stays hidden); both must outlive the dialog.
    void Construct(PlayerGameModel* playerGameModel, IRewarded* rewarded) {
        _playerGameModel = playerGameModel;
        _rewarded = rewarded;
    }

    // Opens the dialog for a won level.
    void Show(int starsCount, int level, int coinsCount);
    // Raised while the dialog opens, once the level's coins are stored: the level-progress
    // strip starts from it.
    Event<> OnProgressActivated;
    // Counts the coins up from one value to another (after a gift paid coins).
    void ShowCoins(int fromValue, int toValue);

    // True while the double-coins ad is on screen.
    bool IsAdShowing() const;

    int CoinsCount() const { return _coinsCount; }
    int LevelCoins() const { return _levelCoins; }
    RectTransform* GiftDialogParent() const { return _parts.giftDialogParent.Get(); }
    RectTransform* WorldProgressParent() const { return _parts.worldProgressParent.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FadeBackground();
    void InitX2CoinsButton();
    // The ad was watched: pays the level's coins once more (saved at once) and counts them up.
    void OnX2CoinsRewarded();
    Routine RevealStars(int count);
    Routine CountCoins(int from, int to);

    Parts _parts;
    PlayerGameModel* _playerGameModel = nullptr;
    IRewarded* _rewarded = nullptr;
    RoutineHandle _countUp;
    int _coinsCount = 0;
    int _levelCoins = 0;
    bool _started = false;
    // The picture's x where it stands beside a panel, as laid out.
    float _pictureBesideX = 0;
    // The doubling of this showing of the dialog was paid.
    bool _x2Paid = false;
};

}  // namespace lh
