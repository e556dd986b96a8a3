/*
 * Runs the won-level dialog from its opening to the last counted coin. Show stores the coins,
 * activates the object, raises OnProgressActivated and starts two routines side by side, one for
 * the stars and one for the coins. _levelCoins keeps what the level itself paid, while _coinsCount
 * is the total being shown, which ShowCoins replaces. A rewarded ad pays _levelCoins once more and
 * passes the new total through ShowCoins.
 */
#include "game/level/play/WinDialog.h"

#include <string>
#include <vector>

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadNavigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsButton.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameStar.h"
#include "game/services/GameText.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/SoundManager.h"

namespace lh {

void WinDialog::Start() {
    background = GetComponent<Image>();
    // The laid-out x has to be read here, before LateUpdate starts overwriting it with 0 whenever
    // no panel is shown.
    if (RectTransform* picture = _parts.picture.Get()) _pictureBesideX = picture->anchoredPosition.x;
    _started = true;
    FadeBackground();
}

namespace {

// Looks at direct children only, and at their own active flag; a null parent counts as holding
// nothing.
bool HoldsAShownPanel(const RectTransform* parent) {
    if (!parent) return false;
    const Transform& t = parent->transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.GetChild(i)->gameObject().ActiveSelf()) return true;
    return false;
}

}  // namespace

void WinDialog::LateUpdate() {
    RectTransform* picture = _parts.picture.Get();
    if (!picture) return;
    const bool beside =
        HoldsAShownPanel(_parts.giftDialogParent.Get()) || HoldsAShownPanel(_parts.worldProgressParent.Get());
    picture->anchoredPosition.x = beside ? _pictureBesideX : 0;
}

// Before Start has run, background is not yet found, so the first fade is left to Start and later
// enables do it here.
void WinDialog::OnEnable() {
    if (_started) FadeBackground();
}

void WinDialog::FadeBackground() {
    Image* image = background.Get();
    if (!image) return;
    To(
        *image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.95f, 0.3f);
}

void WinDialog::Show(int starsCount, int level, int coinsCount) {
    // Both values are set before OnProgressActivated is raised, so its handlers can already read
    // this level's coins.
    _coinsCount = _levelCoins = coinsCount;
    gameObject().SetActive(true);
    OnProgressActivated();
    SoundManager::PlaySound(SoundManager::win());
    if (levelNumber)
        levelNumber->text =
            GameText::FormatText(GameText::Get("level.number", "Level {0}"), {std::to_string(level)});
    StartRoutine(RevealStars(starsCount));
    _countUp = StartRoutine(CountCoins(0, coinsCount));
    InitX2CoinsButton();
    scene().System<PadNavigation>().SetFocus(_parts.nextButton.Get());
}

void WinDialog::ShowCoins(int fromValue, int toValue) {
    _coinsCount = toValue;
    // A count still running would keep writing its own numbers into the same text, so it is
    // stopped first.
    StopRoutine(_countUp);
    _countUp = StartRoutine(CountCoins(fromValue, toValue));
}

void WinDialog::InitX2CoinsButton() {
    AdsButton* button = _parts.x2CoinsButton.Get();
    if (!button) return;
    // Each Show makes the doubling payable again; OnX2CoinsRewarded allows it once until then.
    _x2Paid = false;
    const bool offered = _rewarded && _playerGameModel && _coinsCount > 0;
    button->gameObject().SetActive(offered);
    if (!offered) return;
    button->Initialize(_rewarded, std::string(X2CoinsPlacementId));
    // Show can run repeatedly on the same dialog, so the old subscription is removed first;
    // otherwise one ad would call the handler several times.
    button->OnClick.Remove(this, &WinDialog::OnX2CoinsRewarded);
    button->OnClick.Add(this, &WinDialog::OnX2CoinsRewarded);
}

bool WinDialog::IsAdShowing() const {
    const AdsButton* button = _parts.x2CoinsButton.Get();
    return button && button->IsShowing();
}

void WinDialog::OnX2CoinsRewarded() {
    if (_x2Paid || !_playerGameModel) return;
    _x2Paid = true;
    if (AdsButton* button = _parts.x2CoinsButton.Get()) button->gameObject().SetActive(false);
    _playerGameModel->AddCoins(_levelCoins);
    AnalyticsEvents::CoinsSource(_levelCoins, AnalyticsEvents::ItemAds, AnalyticsEvents::WinX2CoinsItem);
    // The count goes on from the shown total, but only the level's own coins are added: with 30
    // level coins and a gift that raised the total to 50, it runs from 50 to 80.
    const int from = _coinsCount;
    ShowCoins(from, from + _levelCoins);
}

Routine WinDialog::RevealStars(int count) {
    if (!stars) co_return;
    // In sQuest one text counts the stars up, 0.2 seconds apart, instead of pictures lighting up
    // at stepEnableStar intervals.
    if (GameController::curWorld == LevelsWorlds::sQuest) {
        Text* text = stars->GetComponentInChildren<Text>(true);
        for (int i = 1; i <= count && text; ++i) {
            SoundManager::PlaySound(SoundManager::newStar());
            text->text = std::to_string(i);
            co_await WaitSeconds{0.2f};
        }
        co_return;
    }
    const std::vector<GameStar*> images = stars->GetComponentsInChildren<GameStar>(true);
    // The picture count also limits the loop, so a star count above it lights just the pictures
    // there are.
    for (int i = 0; i < count && i < static_cast<int>(images.size()); ++i) {
        SoundManager::PlaySound(SoundManager::newStar());
        images[i]->EnableStar();
        co_await WaitSeconds{stepEnableStar};
    }
}

// Shows at most ten intermediate values, then the exact end. From 0 to 25 the step is 25 / 10 = 2,
// giving +0, +2 up to +18 and then +25; from 0 to 7 it takes seven steps of 1. Equal values hide
// coinsParent and leave the text alone.
Routine WinDialog::CountCoins(int from, int to) {
    if (coinsParent) coinsParent->SetActive(to - from > 0);
    if (to == from) co_return;
    // One run of coin chimes over the count (a count down only jumps).
    if (to > from) SoundManager::PlaySound(SoundManager::bonus());
    int steps = 10;
    // A count down makes steps negative, so the step is 0, the loop is skipped and the end value
    // appears at once.
    if (to - from < 10) steps = to - from;
    const int step = steps > 0 ? (to - from) / steps : 0;
    for (int i = 0; i < steps; ++i) {
        if (coinsText) coinsText->text = "+" + std::to_string(from + i * step);
        co_await WaitSeconds{0.1f};
    }
    if (coinsText) coinsText->text = "+" + std::to_string(to);
}

}  // namespace lh
