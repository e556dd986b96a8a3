/*
 * Builds the offer panel in code and plays its star count-up. Create makes the hidden panel and
 * hands its parts to the component; Initialize then fills in the state before the won level and
 * either shows the Play button at once or starts ProgressAnimation, which ends in ShowPlay if the
 * threshold is reached. Initialize does not activate the panel's root, so that is left to the
 * caller. Parts are looked up through their Ref at each use and skipped when gone.
 */
#include "game/navigation/WorldOpenProgressUI.h"

#include <algorithm>
#include <string>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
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

// A threshold of zero or less counts as reached, which also keeps the division away from zero. The
// cast makes it a float division: 17 stars of 20 give 0.85, not 0.
float Progress(int stars, int starsToOpen) {
    return starsToOpen > 0 ? Clamp01(static_cast<float>(stars) / starsToOpen) : 1.0f;
}

// "stars/goal", never past the goal: stars won beyond it do not count towards the opening.
std::string Counter(int stars, int starsToOpen) {
    return Cat(std::min(stars, starsToOpen), "/", starsToOpen);
}

}  // namespace

WorldOpenProgressUI* WorldOpenProgressUI::Create(Scene& scene, Transform& parent) {
    const Widgets kit(scene);

    scene.BeginBatch();
    // Fills the place the win dialog keeps for it (about 950 x 270 units).
    RectTransform* root = kit.AddStretched("WorldOpenProgress", parent);
    kit.AddImage(root, kit.style.panel, ImageShape::RoundedRect, 36)->raycastTarget = false;
    root->gameObject().SetActive(false);
    Transform& t = root->transform();

    RectTransform* picture = kit.AddRect("WorldIcon", t, {0, 0.5f}, {24, 0}, {256, 144});
    Image* worldIcon = kit.AddImage(picture, Color::White(), ImageShape::Rect);
    worldIcon->preserveAspect = true;
    worldIcon->raycastTarget = false;

    RectTransform* caption = kit.AddRect("Caption", t, {0, 1}, {304, -40}, {380, 60});
    kit.AddLabel(caption->transform(), GameText::Get("offer.title", "Next world"), 44, Color::White(),
                 TextAnchor::MiddleLeft);
    RectTransform* bar = kit.AddRect("Bar", t, {0, 0}, {304, 60}, {380, 70});
    kit.AddImage(bar, kit.style.gold, ImageShape::RoundedRect, 35)->raycastTarget = false;
    // This image lies over the gold bar and shrinks towards the right edge, uncovering the gold
    // from the left. Its fill is therefore one minus the progress: at 0.85 it covers the right 15
    // percent.
    RectTransform* missing = kit.AddStretched("Missing", bar->transform());
    Image* progressBar = kit.AddImage(missing, Color::Hex(0x4A5D70), ImageShape::Rect);
    progressBar->type = ImageType::Filled;
    progressBar->fillOrigin = FillOrigin::Right;
    progressBar->raycastTarget = false;
    RectTransform* count = kit.AddRect("Count", missing->transform(), {0.5f, 0.5f}, {0, 0}, {360, 70});
    Text* progressText = kit.AddLabel(count->transform(), "0/0", 48, Color::White());

    Button* play = kit.AddButton("Play", t, {1, 0.5f}, {-36, 0}, {212, 122},
                                 GameText::Get("offer.play", "Play"), kit.style.accent, Color::White(), 50);
    // The unlock effect: the Play button's edge turns a clear, thick gold and pulses with it.
    RectTransform* glow = kit.AddStretched("UnlockVfx", play->transform());
    // The fill is fully transparent, so only the outline shows; the radius is copied from the
    // button's own image to make the two edges match.
    Image* frame = kit.AddImage(glow, kit.style.gold.WithAlpha(0), ImageShape::RoundedRect,
                                play->GetComponent<Image>()->cornerRadius);
    frame->outlineWidth = 10;
    frame->outlineColor = kit.style.gold;
    frame->raycastTarget = false;
    // The glow is a child of the button, so it needs both objects active to be seen.
    // ProgressAnimation turns on the glow and ShowPlay the button.
    glow->gameObject().SetActive(false);
    play->gameObject().SetActive(false);

    auto* ui = root->gameObject().AddComponent<WorldOpenProgressUI>();
    // The order must follow the declaration order of Parts, as the values are matched by position.
    ui->SetParts({worldIcon, progressBar, progressText, &glow->gameObject(), play});
    scene.EndBatch();
    return ui;
}

// playerAllStars already includes starsByLevel, so the starting point is their difference. With 22
// stars in all, 5 from this level and a threshold of 20, the panel starts at "17/20" with the
// bar's fill at 0.15.
void WorldOpenProgressUI::Initialize(const WorldSettings& worldSettings, int playerAllStars,
                                     int starsByLevel) {
    if (Image* icon = _parts.worldIcon.Get(); icon && !worldSettings.BackgroundSpritePath.empty())
        if (Resources* resources = engine().GetService<Resources>())
            icon->sprite = resources->LoadPicture(worldSettings.BackgroundSpritePath);
    const int starsToOpen = worldSettings.StarsToOpen;
    const int before = playerAllStars - starsByLevel;
    const float fromProgress = Progress(before, starsToOpen);
    if (Image* bar = _parts.progressBar.Get()) bar->fillAmount = 1 - fromProgress;
    if (Text* text = _parts.progressText.Get()) text->text = Counter(before, starsToOpen);
    if (Button* play = _parts.play.Get()) play->gameObject().SetActive(false);
    // The threshold was met before this level, so there is nothing to count: Play appears without
    // the glow or the shake.
    if (fromProgress >= 1) {
        ShowPlay();
        return;
    }
    StartRoutine(ProgressAnimation(before, playerAllStars, starsToOpen, fromProgress,
                                   Progress(playerAllStars, starsToOpen)));
}

Routine WorldOpenProgressUI::ProgressAnimation(int before, int playerAllStars, int starsToOpen,
                                               float fromProgress, float toProgress) {
    // Without a gain Initialize has already set the final state, and the step below would divide
    // by zero.
    if (before == playerAllStars) co_return;
    if (Image* bar = _parts.progressBar.Get()) {
        bar->fillAmount = 1 - fromProgress;
        // The tween runs alongside the counting loop, both on real time, so bar and number move
        // together.
        To(
            *bar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, 1 - toProgress,
            progressDuration)
            .SetUpdate(true);
    }
    // Going from 17 to 22 in one second gives steps of 0.2 seconds. The loop includes both ends,
    // so it shows six values and waits six times, 1.2 seconds in all, and the bar's tween is due
    // to end before Play appears.
    const float step = progressDuration / static_cast<float>(playerAllStars - before);
    for (int i = before; i <= playerAllStars; ++i) {
        // The text is looked up again on each pass because it may be destroyed during a wait.
        if (Text* text = _parts.progressText.Get()) text->text = Counter(i, starsToOpen);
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
    // The flag keeps one handler on the button however often this runs; a second one would raise
    // OnPlay twice per click.
    if (!_playRouted) {
        play->OnClick.Add([this] { OnPlay(); });
        _playRouted = true;
    }
    play->gameObject().SetActive(true);
}

}  // namespace lh
