#pragma once
// The level's hint button: a level's hint is bought once, with coins (the price rises with the
// hints owned) or by watching a rewarded ad, and opens free ever after. A template level shows
// its help picture until the next stroke starts; a legacy level freezes and shows its recorded
// strokes over the hint dialog. The payment is saved before the hint opens.
#include <any>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/core/Ref.h"
#include "game/services/IConstructorDialog.h"

namespace lh {

class GameController;
class GameUIHandle;
class IRewarded;
class LevelsSettings;
class PlayLevel;
class PlayerGameModel;

class HelpSystem : public IInitializable, public IDisposable {
public:
    // Placement of the rewarded ad.
    static constexpr const char* AdsPlacement = "Help";

    // rewarded may be null (no ads in this run).
    HelpSystem(PlayerGameModel& model, GameUIHandle* ui, const LevelsSettings& settings,
               GameController* controller, IRewarded* rewarded);

    void Initialize() override;
    void Dispose() override;

    // The hint button's action.
    void ShowHelp();
    // The level has a hint: every legacy level, a template level with a help picture.
    bool IsHelpPresented() const;
    int HelpPrice() const { return _helpPrice; }

    // Bus listener: a stroke starts.
    void OnStartDraw(const std::any& arg);

private:
    void LevelBuild(PlayLevel* playLevel);
    void MessageResult(const DialogArgs& result);
    void HelpByAds();
    void BuyAndShowHelp(const DialogArgs& result);
    void OpenHelp();
    bool IsOldVersion() const;

    PlayerGameModel& _model;
    Ref<GameUIHandle> _ui;
    const LevelsSettings& _settings;
    Ref<GameController> _controller;
    IRewarded* _rewarded;
    Ref<PlayLevel> _playLevel;
    int _helpPrice = 0;
};

}  // namespace lh
