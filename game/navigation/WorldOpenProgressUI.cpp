#include "game/navigation/WorldOpenProgressUI.h"

#include <algorithm>

#include "engine/base/Str.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/navigation/MenuWidgets.h"
#include "game/navigation/WorldSettings.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

float Progress(int stars, int starsToOpen) {
    return starsToOpen > 0 ? Clamp01(static_cast<float>(stars) / starsToOpen) : 1.0f;
}

}  // namespace

WorldOpenProgressUI* WorldOpenProgressUI::Create(Scene& scene, Transform& parent) {
    using W = MenuWidgets;
    scene.BeginBatch();
    RectTransform* root = W::AddRect(scene, "WorldOpenProgress", parent, {0.5f, 0.5f}, {0, 0}, {1180, 230});
    W::AddImage(root, W::Panel, ImageShape::RoundedRect, 36)->raycastTarget = false;
    root->gameObject().SetActive(false);
    Transform& t = root->transform();

    RectTransform* picture = W::AddRect(scene, "WorldIcon", t, {0, 0.5f}, {24, 0}, {320, 180});
    Image* worldIcon = W::AddImage(picture, Color::White(), ImageShape::Rect);
    worldIcon->preserveAspect = true;
    worldIcon->raycastTarget = false;

    RectTransform* caption = W::AddRect(scene, "Caption", t, {0, 1}, {370, -22}, {460, 60});
    W::AddLabel(scene, caption->transform(), GameText::Get("offer.title", "Next world"), 44, Color::White(),
                TextAnchor::MiddleLeft);
    RectTransform* bar = W::AddRect(scene, "Bar", t, {0, 0}, {370, 40}, {460, 70});
    W::AddImage(bar, W::Gold, ImageShape::RoundedRect, 35)->raycastTarget = false;
    RectTransform* missing = W::AddStretched(scene, "Missing", bar->transform());
    Image* progressBar = W::AddImage(missing, Color::Hex(0x4A5D70), ImageShape::Rect);
    progressBar->type = ImageType::Filled;
    progressBar->fillOrigin = FillOrigin::Right;
    progressBar->raycastTarget = false;
    RectTransform* count = W::AddRect(scene, "Count", bar->transform(), {0.5f, 0.5f}, {0, 0}, {440, 70});
    Text* progressText = W::AddLabel(scene, count->transform(), "0/0", 48, Color::White());

    RectTransform* glow = W::AddRect(scene, "UnlockVfx", t, {1, 0.5f}, {-32, 0}, {300, 200});
    W::AddImage(glow, W::Gold.WithAlpha(0.35f), ImageShape::Circle)->raycastTarget = false;
    glow->gameObject().SetActive(false);
    Button* play = W::AddButton(scene, "Play", t, {1, 0.5f}, {-52, 0}, {260, 130},
                                GameText::Get("offer.play", "Play"), W::Accent, Color::White(), 54);
    play->gameObject().SetActive(false);

    auto* ui = root->gameObject().AddComponent<WorldOpenProgressUI>();
    ui->SetParts({worldIcon, progressBar, progressText, &glow->gameObject(), play});
    scene.EndBatch();
    return ui;
}

void WorldOpenProgressUI::SetParts(const Parts& parts) {
    _worldIcon = parts.worldIcon;
    _progressBar = parts.progressBar;
    _progressText = parts.progressText;
    _unlockVfx = parts.unlockVfx;
    _play = parts.play;
}

void WorldOpenProgressUI::Initialize(const WorldSettings& worldSettings, int playerAllStars,
                                     int starsByLevel) {
    if (Image* icon = _worldIcon.Get()) icon->sprite = worldSettings.BackgroundSprite;
    const int starsToOpen = worldSettings.StarsToOpen;
    const int before = playerAllStars - starsByLevel;
    const float fromProgress = Progress(before, starsToOpen);
    if (Image* bar = _progressBar.Get()) bar->fillAmount = 1 - fromProgress;
    if (Text* text = _progressText.Get()) text->text = Cat(before, "/", starsToOpen);
    if (Button* play = _play.Get()) play->gameObject().SetActive(false);
    if (fromProgress >= 1) {
        ShowPlay();
        return;
    }
    StartRoutine(ProgressAnimation(before, playerAllStars, starsToOpen, fromProgress,
                                   Progress(playerAllStars, starsToOpen)));
}

Routine WorldOpenProgressUI::ProgressAnimation(int before, int playerAllStars, int starsToOpen,
                                               float fromProgress, float toProgress) {
    if (before == playerAllStars) co_return;
    if (Image* bar = _progressBar.Get()) {
        bar->fillAmount = 1 - fromProgress;
        To(
            *bar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, 1 - toProgress,
            progressDuration)
            .SetUpdate(true);
    }
    const float step = progressDuration / static_cast<float>(playerAllStars - before);
    for (int i = before; i <= playerAllStars; ++i) {
        if (Text* text = _progressText.Get()) text->text = Cat(i, "/", starsToOpen);
        co_await WaitRealSeconds(step);
    }
    if (playerAllStars < starsToOpen) co_return;
    if (GameObject* vfx = _unlockVfx.Get()) vfx->SetActive(true);
    ShowPlay();
    if (Button* play = _play.Get()) ShakeScale(play->transform(), 0.5f, 1, 10, 90, true).SetUpdate(true);
}

void WorldOpenProgressUI::ShowPlay() {
    Button* play = _play.Get();
    if (!play) return;
    if (!_playRouted) {
        play->OnClick.Add([this] { OnPlay(); });
        _playRouted = true;
    }
    play->gameObject().SetActive(true);
}

}  // namespace lh
