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
#include "game/widgets/Widgets.h"
#include "game/navigation/WorldSettings.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

float Progress(int stars, int starsToOpen) {
    return starsToOpen > 0 ? Clamp01(static_cast<float>(stars) / starsToOpen) : 1.0f;
}

}  // namespace

WorldOpenProgressUI* WorldOpenProgressUI::Create(Scene& scene, Transform& parent) {
    const Widgets kit(scene);

    scene.BeginBatch();
    RectTransform* root = kit.AddRect("WorldOpenProgress", parent, {0.5f, 0.5f}, {0, 0}, {1180, 230});
    kit.AddImage(root, kit.style.panel, ImageShape::RoundedRect, 36)->raycastTarget = false;
    root->gameObject().SetActive(false);
    Transform& t = root->transform();

    RectTransform* picture = kit.AddRect("WorldIcon", t, {0, 0.5f}, {24, 0}, {320, 180});
    Image* worldIcon = kit.AddImage(picture, Color::White(), ImageShape::Rect);
    worldIcon->preserveAspect = true;
    worldIcon->raycastTarget = false;

    RectTransform* caption = kit.AddRect("Caption", t, {0, 1}, {370, -22}, {460, 60});
    kit.AddLabel(caption->transform(), GameText::Get("offer.title", "Next world"), 44, Color::White(),
                 TextAnchor::MiddleLeft);
    RectTransform* bar = kit.AddRect("Bar", t, {0, 0}, {370, 40}, {460, 70});
    kit.AddImage(bar, kit.style.gold, ImageShape::RoundedRect, 35)->raycastTarget = false;
    RectTransform* missing = kit.AddStretched("Missing", bar->transform());
    Image* progressBar = kit.AddImage(missing, Color::Hex(0x4A5D70), ImageShape::Rect);
    progressBar->type = ImageType::Filled;
    progressBar->fillOrigin = FillOrigin::Right;
    progressBar->raycastTarget = false;
    RectTransform* count = kit.AddRect("Count", bar->transform(), {0.5f, 0.5f}, {0, 0}, {440, 70});
    Text* progressText = kit.AddLabel(count->transform(), "0/0", 48, Color::White());

    RectTransform* glow = kit.AddRect("UnlockVfx", t, {1, 0.5f}, {-32, 0}, {300, 200});
    kit.AddImage(glow, kit.style.gold.WithAlpha(0.35f), ImageShape::Circle)->raycastTarget = false;
    glow->gameObject().SetActive(false);
    Button* play = kit.AddButton("Play", t, {1, 0.5f}, {-52, 0}, {260, 130},
                                 GameText::Get("offer.play", "Play"), kit.style.accent, Color::White(), 54);
    play->gameObject().SetActive(false);

    auto* ui = root->gameObject().AddComponent<WorldOpenProgressUI>();
    ui->SetParts({worldIcon, progressBar, progressText, &glow->gameObject(), play});
    scene.EndBatch();
    return ui;
}

void WorldOpenProgressUI::Initialize(const WorldSettings& worldSettings, int playerAllStars,
                                     int starsByLevel) {
    if (Image* icon = _parts.worldIcon.Get()) icon->sprite = worldSettings.BackgroundSprite;
    const int starsToOpen = worldSettings.StarsToOpen;
    const int before = playerAllStars - starsByLevel;
    const float fromProgress = Progress(before, starsToOpen);
    if (Image* bar = _parts.progressBar.Get()) bar->fillAmount = 1 - fromProgress;
    if (Text* text = _parts.progressText.Get()) text->text = Cat(before, "/", starsToOpen);
    if (Button* play = _parts.play.Get()) play->gameObject().SetActive(false);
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
    if (Image* bar = _parts.progressBar.Get()) {
        bar->fillAmount = 1 - fromProgress;
        To(
            *bar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, 1 - toProgress,
            progressDuration)
            .SetUpdate(true);
    }
    const float step = progressDuration / static_cast<float>(playerAllStars - before);
    for (int i = before; i <= playerAllStars; ++i) {
        if (Text* text = _parts.progressText.Get()) text->text = Cat(i, "/", starsToOpen);
        co_await WaitRealSeconds(step);
    }
    if (playerAllStars < starsToOpen) co_return;
    if (GameObject* vfx = _parts.unlockVfx.Get()) vfx->SetActive(true);
    ShowPlay();
    if (Button* play = _parts.play.Get())
        ShakeScale(play->transform(), 0.5f, 1, 10, 90, true).SetUpdate(true);
}

void WorldOpenProgressUI::ShowPlay() {
    Button* play = _parts.play.Get();
    if (!play) return;
    if (!_playRouted) {
        play->OnClick.Add([this] { OnPlay(); });
        _playRouted = true;
    }
    play->gameObject().SetActive(true);
}

}  // namespace lh
