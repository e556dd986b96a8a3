#pragma once
// Base of the level-progress gifts: opens the gift's dialog in the win dialog and pays when its
// claim button is pressed. Each level scene makes its own gift object from the gift's template,
// so everything of one showing (the dialog, the container) lives and dies with that scene.
// A gift counts as taken only once the player has it: the save that pays the reward also
// records the gift, so quitting before the claim offers the gift again, and it is never paid
// twice.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "game/base/LevelsWorlds.h"

namespace lh {

class DiContainer;
class FieldReader;
class GiftDialogUI;
class PlayerGameModel;
class RectTransform;
class WinDialog;

class LevelGift : public Component {
public:
    // The class name the analytics events carry ("PlusCoinsGift").
    virtual std::string_view ClassName() const = 0;
    // The picture on the progress strip.
    const Texture& SmallIcon() const { return _smallIcon; }
    // Pictures of the template: the strip's and the dialog's big one.
    void SetPictures(Texture smallIcon, Texture bigImage);
    // The template's fields of this kind of gift.
    virtual void ReadTemplate(const FieldReader& f);
    // The level this gift belongs to, recorded with the reward.
    void SetLevel(int level, LevelsWorlds world);

    // Opens the dialog under the parent, with the scene's container (which must outlive the
    // gift: both belong to the level scene).
    virtual void Apply(DiContainer& container, RectTransform& parentTransform);
    // The claim button: hides it and pays (OnClaimed). The dialog stays.
    void ClaimReward();

    GiftDialogUI* Dialog() const { return _giftDialogUI.Get(); }
    const std::string& DialogTemplate() const { return _giftDialogUIPrefab; }

protected:
    virtual void OnClaimed() = 0;
    // Creates the dialog of the template's kind under the parent; null without a template.
    virtual GiftDialogUI* CreateDialog(RectTransform& parent);

    // The player model of the container, or null (logged).
    PlayerGameModel* Model() const;
    // The win dialog of the gift's scene, or null.
    WinDialog* Win() const;
    // Pays coins: records the gift as taken and adds the coins in one save, then reports the
    // coins' source. The counter is left to the caller.
    void PayCoins(PlayerGameModel& model, int amount, std::string_view itemType, std::string_view itemId);
    // Records the gift as taken without saving: the caller's save holds it with the reward.
    void RecordTaken(PlayerGameModel& model) const;
    // Counts the win dialog's coins up by the amount.
    void ShowPaidCoins(int amount) const;

    DiContainer* _container = nullptr;
    Texture _bigImage;

private:
    Texture _smallIcon;
    std::string _giftDialogUIPrefab;
    float _scaleDuration = 0.3f;
    Ease _scaleEase = Ease::InOutSine;
    Ref<GiftDialogUI> _giftDialogUI;
    uint64_t _claimRoute = 0;
    int _level = 0;
    LevelsWorlds _world = LevelsWorlds::simple;
};

}  // namespace lh
