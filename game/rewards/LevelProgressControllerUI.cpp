/*
 * Runs the progress strip and its gifts for one level scene. Initialize subscribes to the strip
 * and creates the gifts ahead of time, and Dispose unsubscribes. When the strip is activated, the
 * icons are numbered and two independent routines may start on it: one plays the reached marks,
 * the other opens the gift of the level just won. SceneGift is the shared source of gift objects,
 * so the picture on the strip and the opened dialog belong to the same gift.
 */
#include "game/rewards/LevelProgressControllerUI.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameLevelsSettings.h"
#include "game/level/LevelsSettings.h"
#include "game/level/play/WinDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/LevelGift.h"
#include "game/rewards/LevelGiftFactory.h"
#include "game/rewards/LevelProgressIconUI.h"
#include "game/rewards/LevelProgressUI.h"

namespace lh {

LevelProgressControllerUI::LevelProgressControllerUI(LevelProgressUI& strip, PlayerGameModel& playerGameModel,
                                                     const GameLevelsSettings& gameLevelsSettings,
                                                     const LevelsSettings& levelsSettings,
                                                     DiContainer& container, Resources& resources)
    : _strip(&strip),
      _playerGameModel(playerGameModel),
      _gameLevelsSettings(gameLevelsSettings),
      _levelsSettings(levelsSettings),
      _container(container),
      _resources(resources) {}

void LevelProgressControllerUI::Initialize() {
    LevelProgressUI* strip = _strip.Get();
    if (!strip) return;
    _activatedRoute = strip->OnActivated.Add([this] { UIActivated(); });
    // The gifts the strip will show after a win (and their pictures) are made with the level,
    // so the win dialog opens without reading and decoding pictures in that frame.
    const size_t icons = strip->LevelProgressIconsUI().size();
    // At this point CurrentLevel is the level being played. With CurrentLevel 7 and three icons
    // this makes the gifts of levels 7, 8 and 9; after the win the model says 8, and UIActivated
    // starts from 8 - 1 = 7, the same range.
    for (size_t i = 0; i < icons; ++i) SceneGift(_playerGameModel.CurrentLevel + static_cast<int>(i));
}

void LevelProgressControllerUI::Dispose() {
    if (LevelProgressUI* strip = _strip.Get()) strip->OnActivated.Remove(_activatedRoute);
}

const GiftLevelSettings* LevelProgressControllerUI::FindProgressGift(int levelNumber) const {
    return _levelsSettings.GetGift(_playerGameModel.CurrentWorld(), levelNumber);
}

LevelGift* LevelProgressControllerUI::SceneGift(int levelNumber) {
    auto it = _gifts.find(levelNumber);
    if (it != _gifts.end()) return it->second.Get();
    const GiftLevelSettings* entry = FindProgressGift(levelNumber);
    LevelProgressUI* strip = _strip.Get();
    LevelGift* gift = entry && strip
                          ? LevelGiftFactory::Create(strip->scene(), _resources, entry->LevelGiftPrefab)
                          : nullptr;
    // Null is stored too, so a level without a gift or with a bad template is tried once and not
    // read or logged again. The key is the level number alone, without the world.
    _gifts[levelNumber] = gift;
    return gift;
}

// The routines call this after each wait, because the strip may have been hidden or destroyed
// meanwhile.
bool LevelProgressControllerUI::StripShown() const {
    const LevelProgressUI* strip = _strip.Get();
    return strip && strip->gameObject().ActiveInHierarchy();
}

void LevelProgressControllerUI::UIActivated() {
    LevelProgressUI* strip = _strip.Get();
    if (!strip) return;
    const LevelsWorlds world = _playerGameModel.CurrentWorld();
    const WorldLevelsSettings* worldSettings = _gameLevelsSettings.GetWorld(world);
    // The model has already moved on from the level just won.
    const int curLevel = _playerGameModel.CurrentLevel - 1;
    // Without settings for the world there is no last level, so the largest int keeps every icon
    // visible.
    InitializeIcons(curLevel, worldSettings ? worldSettings->ToLevelNumber : std::numeric_limits<int>::max());
    strip->StartRoutine(ShowEffectsAsync());
    // A gift taken on an earlier win of this level is not offered again.
    if (!_playerGameModel.PlayerProgressGiftsModel.IsApplied(curLevel, world) && SceneGift(curLevel))
        strip->StartRoutine(ApplyGiftAsync(curLevel, world));
}

void LevelProgressControllerUI::InitializeIcons(int curLevel, int maxLevelNumber) {
    LevelProgressUI* strip = _strip.Get();
    if (!strip) return;
    const LevelsWorlds world = _playerGameModel.CurrentWorld();
    int n = curLevel;
    for (const Ref<LevelProgressIconUI>& ref : strip->LevelProgressIconsUI()) {
        LevelProgressIconUI* icon = ref.Get();
        if (!icon) continue;
        // Levels past the world's last one have no icon. With the level just won 9 and the last
        // one 10, the first two icons show 9 and 10 and the rest are hidden, since n stays at 11.
        if (n > maxLevelNumber) {
            icon->gameObject().SetActive(false);
            continue;
        }
        icon->gameObject().SetActive(true);
        icon->SetLevelNumber(n);
        // A level whose gift is already taken is shown like one without a gift.
        if (!_playerGameModel.PlayerProgressGiftsModel.IsApplied(n, world))
            if (LevelGift* gift = SceneGift(n)) icon->AddGift(gift->SmallIcon());
        n += 1;
    }
}

Routine LevelProgressControllerUI::ShowEffectsAsync() {
    co_await WaitRealSeconds(1);
    if (!StripShown()) co_return;
    const auto& icons = _strip->LevelProgressIconsUI();
    // The first icon is the level just won; the second, marked a second later, is the next level.
    if (!icons.empty() && icons[0]) icons[0]->ActivateState();
    co_await WaitRealSeconds(1);
    // The strip is checked first because icons refers to a list inside it. The second icon is
    // hidden when the level just won was the world's last, and then gets no mark.
    if (StripShown() && icons.size() > 1 && icons[1] && icons[1]->gameObject().ActiveSelf())
        icons[1]->ActivateState();
}

// The level and world are passed in, so the gift is recorded for the level that was won even if
// the model changes during the wait.
Routine LevelProgressControllerUI::ApplyGiftAsync(int curLevel, LevelsWorlds world) {
    // Nothing is recorded yet: the gift counts as taken once its claim has paid it.
    co_await WaitRealSeconds(1);
    if (!StripShown()) co_return;
    LevelGift* gift = SceneGift(curLevel);
    WinDialog* win = WinDialog::instance(_strip->scene());
    RectTransform* parent = win ? win->GiftDialogParent() : nullptr;
    if (!gift || !parent) co_return;
    const auto& icons = _strip->LevelProgressIconsUI();
    if (!icons.empty() && icons[0]) icons[0]->ActivateGift();
    // Must come before Apply: the claim records the gift under this level and world.
    gift->SetLevel(curLevel, world);
    _opened = gift;
    gift->Apply(_container, *parent);
}

}  // namespace lh
