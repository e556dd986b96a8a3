/*
 * Builds the world map in one batch: the title, the back button, the counters and a row of three
 * world cards. BuildCard makes each card with all its possible bottom strips and hands them to a
 * WorldIcon, which the scene's UI component receives in its parts. World settings come from the
 * application container and are optional; without them the cards keep a plain picture area. The UI
 * component gets its parts before the scene container is created with an installer that takes it.
 */
#include "game/scenes/WorldsScene.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/widgets/Widgets.h"
#include "game/services/BackKeyButton.h"
#include "game/navigation/WorldIcon.h"
#include "game/navigation/WorldSceneInstaller.h"
#include "game/navigation/WorldsSceneUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

// One world's card: its picture and name; the progress strip (bar, count and lock) while it is
// closed. The card itself is the open button.
WorldIcon* BuildCard(Scene& scene, Transform& canvas, LevelsWorlds world, float x,
                     const WorldSettings* settings) {
    // The strips at the bottom (progress, own stars, coming soon) share one anchor and offset, so
    // they are meant to be shown one at a time. The settings may be null.
    const Widgets kit(scene);
    RectTransform* card = kit.AddRect("World", canvas, {0.5f, 0.5f}, {x, -60}, {540, 580});
    Image* back = kit.AddImage(card, kit.style.paper, ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    // The button sits on the card itself and tints the card's background, so the disabled colour
    // greys the whole card and not a separate control.
    auto* button = card->gameObject().AddComponent<Button>();
    button->targetGraphic = back;
    button->colors.disabled = Color::Hex(0xC9D2DB);
    Transform& t = card->transform();

    RectTransform* frame = kit.AddRect("Picture", t, {0.5f, 1}, {0, -30}, {480, 270});
    Image* picture = kit.AddImage(frame, kit.style.muted, ImageShape::Rect);
    Resources* resources = scene.engine().GetService<Resources>();
    // Without settings, a resource service or a picture path, the frame keeps its muted fill as a
    // placeholder.
    if (settings && resources && !settings->BackgroundSpritePath.empty()) {
        picture->sprite = resources->LoadPicture(settings->BackgroundSpritePath);
        // The colour turns white only once a picture has really loaded, so a failed load also
        // leaves the muted placeholder.
        if (!picture->sprite.Empty()) picture->color = Color::White();
    }
    picture->raycastTarget = false;
    RectTransform* name = kit.AddRect("Name", t, {0.5f, 1}, {0, -310}, {500, 100});
    // The world's analytics name is used twice: after "world." as the text key, and as the
    // fallback shown when the table has no text for that key. Changing that name therefore also
    // changes the key that is looked up.
    const std::string key = std::string("world.") + std::string(AnalyticsEvents::WorldName(world));
    kit.AddLabel(name->transform(), GameText::Get(key, AnalyticsEvents::WorldName(world)), 70, kit.style.ink);

    RectTransform* progress = kit.AddRect("Progress", t, {0.5f, 0}, {0, 40}, {480, 100});
    Transform& p = progress->transform();
    kit.AddLock(p, {0, 0.5f}, {0, 4}, 90);
    // The strip is 480 wide and the bar takes 370 at its right end, which leaves 110 on the left
    // for the lock of size 90.
    RectTransform* bar = kit.AddRect("Bar", p, {1, 0.5f}, {0, 0}, {370, 84});
    kit.AddImage(bar, kit.style.gold, ImageShape::RoundedRect, 42)->raycastTarget = false;
    // Progress is drawn in reverse: the gold bar is always full, and this pale cover hides the
    // part still missing, starting from the right. With a fill of 0.25 the right quarter is
    // covered and three quarters of the gold stay visible.
    RectTransform* missing = kit.AddStretched("Missing", bar->transform());
    Image* fill = kit.AddImage(missing, Color::Hex(0xE8EDF2), ImageShape::RoundedRect, 42);
    fill->type = ImageType::Filled;
    fill->fillOrigin = FillOrigin::Right;
    fill->outlineWidth = 4;
    fill->outlineColor = kit.style.ink;
    fill->raycastTarget = false;
    // Count and star are added after the cover so that they lie above it. The count is moved 24 to
    // the right of the middle because the star takes the bar's left end.
    RectTransform* count = kit.AddRect("Count", bar->transform(), {0.5f, 0.5f}, {24, 0}, {300, 84});
    Text* text = kit.AddLabel(count->transform(), "", 54, kit.style.ink);
    RectTransform* star = kit.AddRect("Star", bar->transform(), {0, 0.5f}, {12, 0}, {70, 70});
    kit.AddLabel(star->transform(), "★", 62, kit.style.ink);

    // An open world's own stars, where the progress strip of a closed one sits.
    RectTransform* won = kit.AddRect("WorldStars", t, {0.5f, 0}, {0, 40}, {260, 100});
    Image* pill = kit.AddImage(won, kit.style.ink, ImageShape::RoundedRect, 50);
    pill->raycastTarget = false;
    RectTransform* wonStar = kit.AddRect("Star", won->transform(), {0, 0.5f}, {24, 0}, {80, 80});
    kit.AddLabel(wonStar->transform(), "★", 76, kit.style.gold);
    RectTransform* wonCount = kit.AddRect("Count", won->transform(), {1, 0.5f}, {-30, 0}, {130, 90});
    Text* wonText = kit.AddLabel(wonCount->transform(), "0", 60, Color::White(), TextAnchor::MiddleRight);
    // The stars and the "coming soon" strip start hidden, so a new card shows only its progress
    // strip until something switches them.
    won->gameObject().SetActive(false);

    RectTransform* soon = kit.AddRect("ComingSoon", t, {0.5f, 0}, {0, 40}, {480, 100});
    kit.AddLabel(soon->transform(), GameText::Get("worlds.coming_soon", "Coming soon"), 56, kit.style.ink);
    soon->gameObject().SetActive(false);

    auto* icon = card->gameObject().AddComponent<WorldIcon>();
    icon->SetWorld(world);
    // The fill passed here is the pale cover, not the gold bar, so a larger fill amount means less
    // progress.
    icon->SetParts({fill, text, button, &progress->gameObject()});
    icon->SetWorldParts({&won->gameObject(), wonText, &soon->gameObject()});
    return icon;
}

}  // namespace

void WorldsScene::Build(Scene& scene, DiContainer* app) {
    const Widgets kit(scene);
    // Null when there is no application container or it holds no WorldsSettings; each card then
    // gets null settings.
    const WorldsSettings* settings = app ? app->TryResolve<WorldsSettings>() : nullptr;
    scene.BeginBatch();
    Transform& canvas = kit.CreateCanvas(Color::Hex(0x5BB8E8));

    RectTransform* title = kit.AddRect("Title", canvas, {0.5f, 1}, {0, -40}, {900, 130});
    kit.AddLabel(title->transform(), GameText::Get("worlds.title", "Worlds"), 100, Color::White());
    WorldsSceneUI::Parts parts;
    parts.buttonBack =
        kit.AddButton("Back", canvas, {0, 1}, {40, -40}, {130, 130}, "◀", kit.style.paper, kit.style.ink, 70);
    // BackKeyButton looks for the Button on its own object, so it must be added to the button and
    // not to a parent.
    parts.buttonBack->gameObject().AddComponent<BackKeyButton>();
    const Widgets::Counters counters = kit.AddCounters(canvas, {1, 1}, {-40, -52});
    parts.coins = counters.coins;
    parts.stars = counters.stars;

    // The order of this array is the order on screen, from left to right. The centres are at x
    // -600, 0 and 600, and cards 540 wide leave gaps of 60; a further world would need a new
    // spacing.
    const LevelsWorlds worlds[] = {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space};
    float x = -600;
    for (LevelsWorlds world : worlds) {
        parts.worlds.push_back(
            BuildCard(scene, canvas, world, x, settings ? settings->GetWorld(world) : nullptr));
        x += 600;
    }
    auto* ui = canvas.gameObject().AddComponent<WorldsSceneUI>();
    // The parts are set before the container below is created, because its installer is given this
    // component.
    ui->SetParts(parts);

    GameObject* context = scene.CreateGameObject("SceneContext");
    context->AddComponent<SceneContext>(app, std::vector<Installer>{WorldSceneInstaller(ui)});
    scene.EndBatch();
}

}  // namespace lh
