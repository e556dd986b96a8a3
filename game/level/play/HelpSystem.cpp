/*
 * Sells and opens the current level's hint. A click enters ShowHelp, which opens an owned hint
 * directly or shows a dialog whose callback leads on to payment in coins or to a rewarded ad. Both
 * ways of paying record the hint, save the model and end in OpenHelp. OpenHelp then branches on
 * the kind of level: a template level shows its own help, while a legacy level is frozen behind
 * the hint dialog. LevelBuild supplies the level that the template branch works on.
 */
#include "game/level/play/HelpSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/ads/IRewarded.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/drawing/DrawLineManager.h"
#include "game/level/LevelsSettings.h"
#include "game/level/PlayLevel.h"
#include "game/level/play/AskDialog.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/HelpDialog.h"
#include "game/level/play/MessageDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/GameText.h"

namespace lh {
HelpSystem::HelpSystem(PlayerGameModel& model, GameUIHandle* ui, const LevelsSettings& settings,
                       GameController* controller, IRewarded* rewarded)
    : _model(model), _ui(ui), _settings(settings), _controller(controller), _rewarded(rewarded) {}

void HelpSystem::Initialize() {
    if (GameController* c = _controller.Get()) c->OnLevelBuild.Add(this, &HelpSystem::LevelBuild);
    if (GameUIHandle* ui = _ui.Get())
        if (Button* button = ui->HelpButton()) button->OnClick.Add([this] { ShowHelp(); });
    EventManager::Subscribe(EventNames::eOnStartDraw, {this, &HelpSystem::OnStartDraw});
}

void HelpSystem::Dispose() {
    EventManager::Unsubscribe(EventNames::eOnStartDraw, {this, &HelpSystem::OnStartDraw});
    if (GameController* c = _controller.Get()) c->OnLevelBuild.Remove(this, &HelpSystem::LevelBuild);
}

bool HelpSystem::IsOldVersion() const {
    return _settings.IsLevelOldVersion(_model.CurrentWorld(), _model.CurrentLevel);
}

bool HelpSystem::IsHelpPresented() const {
    // A legacy level has a hint whether or not _playLevel is set; a template level has none until
    // LevelBuild has stored it.
    if (IsOldVersion()) return true;
    const PlayLevel* level = _playLevel.Get();
    return level && level->IsHelpPresented();
}

void HelpSystem::LevelBuild(PlayLevel* playLevel) {
    _playLevel = playLevel;
    // Decided again on each build, because the answer can differ from one level to the next.
    if (GameUIHandle* ui = _ui.Get())
        if (Button* button = ui->HelpButton()) button->gameObject().SetActive(IsHelpPresented());
}

void HelpSystem::ShowHelp() {
    AnalyticsEvents::Help("Click");
    const LevelsWorlds world = _model.CurrentWorld();
    if (_model.OpenedHelps.IsHelpOpened(world, _model.CurrentLevel)) {
        OpenHelp();
        return;
    }
    // The price depends on the hints owned before this purchase. It is kept in the field so that
    // BuyAndShowHelp takes the same amount the dialog named.
    _helpPrice = _settings.Price(_model.OpenedHelps.Count());
    const int coins = _model.Coins.Value();
    GameUIHandle* ui = _ui.Get();
    if (!ui) return;
    // Having exactly the price is enough: with a price of 50, 50 coins lead to the purchase
    // question and 49 to the message.
    if (coins < _helpPrice) {
        AnalyticsEvents::Help("NoCoins", static_cast<float>(_helpPrice));
        if (lh::MessageDialog* dialog = ui->MessageDialog())
            dialog->Show({{"message", GameText::Format("hint.no_coins", {std::to_string(_helpPrice)})},
                          {"coins", coins},
                          {"ads", _rewarded != nullptr && _rewarded->IsReady()}},
                         [this](const DialogArgs& r) { MessageResult(r); });
        return;
    }
    if (lh::AskDialog* dialog = ui->AskDialog())
        dialog->Show(
            {{"message", GameText::Format("hint.ask", {std::to_string(_helpPrice)})}, {"coins", coins}},
            [this](const DialogArgs& r) { BuyAndShowHelp(r); });
}

void HelpSystem::MessageResult(const DialogArgs& result) {
    // Only the presence of the "ads" key counts, its value is not read; a result without it is
    // logged as declined.
    if (result.count("ads"))
        HelpByAds();
    else
        AnalyticsEvents::Help("Declined");
}

void HelpSystem::HelpByAds() {
    if (!_rewarded) return;
    // The hint is recorded in the callback and not when the ad is requested, so asking for an ad
    // does not by itself grant anything.
    _rewarded->Show(AdsPlacement,
                    [this](const std::string&) {
                        AnalyticsEvents::Help("BuyAds");
                        _model.OpenedHelps.AddHelp(_model.CurrentWorld(), _model.CurrentLevel);
                        _model.Save();
                        OpenHelp();
                    },
                    {});
}

void HelpSystem::BuyAndShowHelp(const DialogArgs& result) {
    // A result without the OK key leaves the coins and the owned hints untouched.
    if (!result.count(ConstructorDialogBase::IsOkKey)) {
        AnalyticsEvents::Help("Declined");
        return;
    }
    // The coins and the owned hint go into one save, before the hint opens: a run killed after
    // it keeps both, one killed before it keeps neither (GetCoins would save the coins alone).
    _model.Coins.SetValue(std::max(0, _model.Coins.Value() - _helpPrice));
    AnalyticsEvents::Help("BuyCoins", static_cast<float>(_helpPrice));
    AnalyticsEvents::CoinsSink(_helpPrice, AnalyticsEvents::ItemHelp,
                               AnalyticsEvents::WorldName(_model.CurrentWorld()));
    _model.OpenedHelps.AddHelp(_model.CurrentWorld(), _model.CurrentLevel);
    _model.Save();
    OpenHelp();
}

void HelpSystem::OpenHelp() {
    // Stops before the use is logged when the level has nothing to show.
    if (!IsHelpPresented()) return;
    AnalyticsEvents::HelpUsed();
    if (!IsOldVersion()) {
        if (PlayLevel* level = _playLevel.Get()) level->OpenHelp(true);
        return;
    }
    GameController* controller = _controller.Get();
    GameUIHandle* ui = _ui.Get();
    HelpDialog* dialog = ui ? ui->HelpDialog() : nullptr;
    // Checked before freezing, because only the dialog's callback unfreezes the level: without a
    // dialog it would stay frozen with drawing locked.
    if (!controller || !dialog) return;
    controller->Freeze();
    DrawLineManager* drawing = DrawLineManager::instance(controller->scene());
    if (drawing) drawing->SetLockInput(true);
    // The callback holds a Ref instead of the raw pointer, since the controller may be gone when
    // the dialog closes; there is then nothing left to unfreeze.
    Ref<GameController> frozen(controller);
    dialog->Show({{"level", _model.CurrentLevel}, {"world", _model.CurrentWorld()}},
                 [frozen](const DialogArgs&) {
                     GameController* c = frozen.Get();
                     if (!c) return;
                     c->UnFreeze();
                     if (DrawLineManager* d = DrawLineManager::instance(c->scene())) d->SetLockInput(false);
                 });
}

void HelpSystem::OnStartDraw(const std::any&) {
    if (!IsHelpPresented()) return;
    // Sent at each stroke start without asking whether the help is open.
    if (PlayLevel* level = _playLevel.Get()) level->OpenHelp(false);
}

}  // namespace lh
