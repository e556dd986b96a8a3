#include "game/scenes/WorldsScene.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/navigation/MenuWidgets.h"
#include "game/navigation/WorldIcon.h"
#include "game/navigation/WorldSceneInstaller.h"
#include "game/navigation/WorldsSceneUI.h"
#include "game/navigation/WorldsSettings.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

using W = MenuWidgets;

// One world's card: its picture and name; the progress strip (bar, count and lock) while it is
// closed. The card itself is the open button.
WorldIcon* BuildCard(Scene& scene, Transform& canvas, LevelsWorlds world, float x,
                     const WorldSettings* settings) {
    RectTransform* card = W::AddRect(scene, "World", canvas, {0.5f, 0.5f}, {x, -60}, {540, 580});
    Image* back = W::AddImage(card, W::Paper, ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = W::Ink;
    auto* button = card->gameObject().AddComponent<Button>();
    button->targetGraphic = back;
    button->colors.disabled = Color::Hex(0xC9D2DB);
    Transform& t = card->transform();

    RectTransform* frame = W::AddRect(scene, "Picture", t, {0.5f, 1}, {0, -30}, {480, 270});
    Image* picture = W::AddImage(frame, W::Muted, ImageShape::Rect);
    if (settings && !settings->BackgroundSprite.Empty()) {
        picture->sprite = settings->BackgroundSprite;
        picture->color = Color::White();
    }
    picture->raycastTarget = false;
    RectTransform* name = W::AddRect(scene, "Name", t, {0.5f, 1}, {0, -310}, {500, 100});
    const std::string key = std::string("world.") + std::string(AnalyticsEvents::WorldName(world));
    W::AddLabel(scene, name->transform(), GameText::Get(key, AnalyticsEvents::WorldName(world)), 70, W::Ink);

    RectTransform* progress = W::AddRect(scene, "Progress", t, {0.5f, 0}, {0, 40}, {480, 100});
    Transform& p = progress->transform();
    W::AddLock(scene, p, {0, 0.5f}, {0, 4}, 90);
    RectTransform* bar = W::AddRect(scene, "Bar", p, {1, 0.5f}, {0, 0}, {370, 84});
    W::AddImage(bar, W::Gold, ImageShape::RoundedRect, 42)->raycastTarget = false;
    RectTransform* missing = W::AddStretched(scene, "Missing", bar->transform());
    Image* fill = W::AddImage(missing, Color::Hex(0xE8EDF2), ImageShape::RoundedRect, 42);
    fill->type = ImageType::Filled;
    fill->fillOrigin = FillOrigin::Right;
    fill->outlineWidth = 4;
    fill->outlineColor = W::Ink;
    fill->raycastTarget = false;
    RectTransform* count = W::AddRect(scene, "Count", bar->transform(), {0.5f, 0.5f}, {24, 0}, {300, 84});
    Text* text = W::AddLabel(scene, count->transform(), "", 54, W::Ink);
    RectTransform* star = W::AddRect(scene, "Star", bar->transform(), {0, 0.5f}, {12, 0}, {70, 70});
    W::AddLabel(scene, star->transform(), "★", 62, W::Ink);

    auto* icon = card->gameObject().AddComponent<WorldIcon>();
    icon->SetWorld(world);
    icon->SetParts({fill, text, button, &progress->gameObject()});
    return icon;
}

}  // namespace

void WorldsScene::Build(Scene& scene, DiContainer* app) {
    const WorldsSettings* settings = app ? app->TryResolve<WorldsSettings>() : nullptr;
    scene.BeginBatch();
    Transform& canvas = W::CreateCanvas(scene, Color::Hex(0x5BB8E8));

    RectTransform* title = W::AddRect(scene, "Title", canvas, {0.5f, 1}, {0, -40}, {900, 130});
    W::AddLabel(scene, title->transform(), GameText::Get("worlds.title", "Worlds"), 100, Color::White());
    WorldsSceneUI::Parts parts;
    parts.buttonBack =
        W::AddButton(scene, "Back", canvas, {0, 1}, {40, -40}, {130, 130}, "◀", W::Paper, W::Ink, 70);
    parts.stars = W::AddStarsBadge(scene, canvas, {1, 1}, {-370, -52});
    parts.coins = W::AddCoinsBadge(scene, canvas, {1, 1}, {-40, -52});

    const LevelsWorlds worlds[] = {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space};
    float x = -600;
    for (LevelsWorlds world : worlds) {
        parts.worlds.push_back(
            BuildCard(scene, canvas, world, x, settings ? settings->GetWorld(world) : nullptr));
        x += 600;
    }
    auto* ui = canvas.gameObject().AddComponent<WorldsSceneUI>();
    ui->SetParts(parts);

    GameObject* context = scene.CreateGameObject("SceneContext");
    context->AddComponent<SceneContext>(app, std::vector<Installer>{WorldSceneInstaller(ui)});
    scene.EndBatch();
}

}  // namespace lh
