/*
 * Carries one gift from its template to its payment. ReadTemplate, SetPictures and SetLevel fill
 * it in, then Apply creates the dialog, hooks the claim button and scales the dialog up. A press
 * runs ClaimReward, which unhooks the button and hands over to the derived gift's OnClaimed. That
 * in turn can use the helpers here to find the player model, record the gift, pay coins and move
 * the win dialog's counter.
 */
#include "game/rewards/LevelGift.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/FieldReader.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/GiftDialogUI.h"

namespace lh {

void LevelGift::SetPictures(Texture smallIcon, Texture bigImage) {
    _smallIcon = std::move(smallIcon);
    _bigImage = std::move(bigImage);
}

void LevelGift::ReadTemplate(const FieldReader& f) {
    f.Read("_giftDialogUIPrefab", _giftDialogUIPrefab);
    f.Read("_scaleDuration", _scaleDuration);
}

void LevelGift::SetLevel(int level, LevelsWorlds world) {
    _level = level;
    _world = world;
}

GiftDialogUI* LevelGift::CreateDialog(RectTransform& parent) {
    // No template is a valid setting and stays silent, while an unknown name is logged. Both leave
    // Apply without a dialog.
    if (_giftDialogUIPrefab.empty()) return nullptr;
    if (_giftDialogUIPrefab != GiftDialogUI::TemplateName) {
        Log::Warning(Cat("Gift: unknown dialog template '", _giftDialogUIPrefab, "'"));
        return nullptr;
    }
    return GiftDialogUI::Create(parent.scene(), parent);
}

void LevelGift::Apply(DiContainer& container, RectTransform& parentTransform) {
    // Kept for Model(), which resolves the player model from it at claim time.
    _container = &container;
    AnalyticsEvents::Design(AnalyticsEvents::GiftShownId(ClassName()));
    GiftDialogUI* dialog = CreateDialog(parentTransform);
    if (!dialog) return;
    _giftDialogUI = dialog;
    if (Image* big = dialog->BigImage()) {
        big->sprite = _bigImage;
        // With no picture the image is made transparent, so that no blank rectangle shows in its
        // place.
        big->color.a = _bigImage.Empty() ? 0 : 1;
    }
    if (Button* claim = dialog->ClaimButton()) _claimRoute = claim->OnClick.Add([this] { ClaimReward(); });
    Transform& t = dialog->transform();
    // The dialog is shrunk to nothing before it is activated, so it never appears at full size
    // ahead of the tween.
    t.SetLocalScale({0, 0, 1});
    dialog->gameObject().SetActive(true);
    TweenScale(t, 1.0f, _scaleDuration).SetEase(_scaleEase).SetUpdate(true);
}

void LevelGift::ClaimReward() {
    GiftDialogUI* dialog = _giftDialogUI.Get();
    if (!dialog) return;
    if (Button* claim = dialog->ClaimButton()) {
        // Once: a second press in the same frame finds the route gone.
        if (_claimRoute == 0) return;
        claim->OnClick.Remove(_claimRoute);
        // Zero means no claim is pending, which is what the check above relies on.
        _claimRoute = 0;
        claim->gameObject().SetActive(false);
    }
    AnalyticsEvents::Design(AnalyticsEvents::GiftClaimId(ClassName()));
    OnClaimed();
}

PlayerGameModel* LevelGift::Model() const {
    PlayerGameModel* model = _container ? _container->TryResolve<PlayerGameModel>() : nullptr;
    if (!model) Log::Error(Cat("Gift ", ClassName(), ": no player model to pay to"));
    return model;
}

WinDialog* LevelGift::Win() const {
    return WinDialog::instance(scene());
}

void LevelGift::RecordTaken(PlayerGameModel& model) const {
    // A gift already on record is not applied a second time.
    if (!model.PlayerProgressGiftsModel.IsApplied(_level, _world))
        model.PlayerProgressGiftsModel.ApplyGift(_level, _world);
}

void LevelGift::PayCoins(PlayerGameModel& model, int amount, std::string_view itemType,
                         std::string_view itemId) {
    // The record must come before AddCoins, whose save then holds both the gift and the coins.
    RecordTaken(model);
    model.AddCoins(amount);
    AnalyticsEvents::CoinsSource(amount, itemType, itemId);
}

void LevelGift::ShowPaidCoins(int amount) const {
    // Only the displayed number moves here, as the model was paid separately: with 100 shown and
    // 50 paid it counts from 100 to 150.
    if (WinDialog* win = Win()) win->ShowCoins(win->CoinsCount(), win->CoinsCount() + amount);
}

}  // namespace lh
