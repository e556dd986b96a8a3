/*
 * Puts together the level choice screen in one batch: canvas, background, title, return button,
 * counters and slider, then the object with the scene's container. The slider gets no finished
 * pages; BuildSlider hands it three factories, and each call of one makes a new inactive page,
 * icon or dot under the parent it is given. The world comes from the player's model and decides
 * the title. The container comes last because its installers are given the slider and the screen's
 * UI component.
 */
#include "game/scenes/LevelsScene.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/services/BackKeyButton.h"
#include "game/navigation/Background.h"
#include "game/navigation/LevelsSceneControllersInstaller.h"
#include "game/navigation/LevelsSceneUI.h"
#include "game/navigation/LevelsSceneUIInstaller.h"
#include "game/widgets/Widgets.h"
#include "game/navigation/PaginationPointUI.h"
#include "game/navigation/SliderPanelLevelIconUI.h"
#include "game/navigation/SliderPanelUI.h"
#include "game/navigation/SliderUI.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

// The page has to hold the whole grid: five icons of 240 with four gaps of 45 take 1380 of the
// 1440 units across, and two rows of 260 with one gap of 60 take 580 of the 640 down. A change to
// the icon size or the spacing must be checked against this.
constexpr Vec2 kPageSize{1440, 640};
constexpr Vec2 kIconSize{240, 260};

// A page: its icons sit in a grid of two rows of five.
GameObject* PanelTemplate(Scene& scene, Transform& parent) {
    scene.BeginBatch();
    GameObject* go = scene.CreateGameObject("Panel", &parent);
    // The page is returned still inactive, so it does not show until it is switched on; icons and
    // dots are returned the same way.
    go->SetActive(false);
    go->AddComponent<RectTransform>()->sizeDelta = kPageSize;
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->cellSize = kIconSize;
    grid->spacing = {45, 60};
    grid->constraint = GridConstraint::FixedColumnCount;
    // Five columns make two rows only because LevelsByPanel is 10; with 15 levels a page would
    // need a third row and more height than kPageSize has.
    grid->constraintCount = 5;
    grid->childAlignment = TextAnchor::MiddleCenter;
    go->AddComponent<SliderPanelUI>();
    scene.EndBatch();
    return go;
}

// A level icon: the number on a rounded tile, the best stars and a tick when solved, a lock
// over a dimmed tile when closed.
GameObject* IconTemplate(Scene& scene, Transform& parent) {
    const Widgets kit(scene);
    scene.BeginBatch();
    GameObject* go = scene.CreateGameObject("LevelIcon", &parent);
    go->SetActive(false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = kIconSize;
    // The corner radius of 44 is repeated by the lock's shade below, which must match it to cover
    // the tile without showing its corners.
    Image* tile = kit.AddImage(rt, kit.style.paper, ImageShape::RoundedRect, 44);
    tile->outlineWidth = 6;
    tile->outlineColor = kit.style.ink;
    Transform& t = go->transform();
    RectTransform* number = kit.AddRect("Number", t, {0.5f, 1}, {0, -20}, {220, 150});
    Text* numberText = kit.AddLabel(number->transform(), "1", 110, kit.style.ink);

    RectTransform* stars = kit.AddRect("Stars", t, {0.5f, 0}, {0, 18}, {200, 80});
    // The decorations on the tile give up raycasts, so a touch on them reaches the tile instead of
    // being caught on the way.
    kit.AddImage(stars, kit.style.ink, ImageShape::RoundedRect, 40)->raycastTarget = false;
    RectTransform* starGlyph = kit.AddRect("Star", stars->transform(), {0, 0.5f}, {14, 0}, {80, 80});
    kit.AddLabel(starGlyph->transform(), "★", 66, kit.style.gold);
    RectTransform* count = kit.AddRect("Count", stars->transform(), {1, 0.5f}, {-24, 0}, {90, 80});
    Text* starsText = kit.AddLabel(count->transform(), "0", 60, Color::White(), TextAnchor::MiddleRight);

    // The positive offsets from the top right corner push the tick 22 units out past the tile on
    // both sides.
    RectTransform* done = kit.AddRect("Done", t, {1, 1}, {22, 22}, {84, 84});
    Image* tick = kit.AddImage(done, kit.style.accent, ImageShape::Circle);
    tick->outlineWidth = 5;
    tick->outlineColor = kit.style.ink;
    tick->raycastTarget = false;
    kit.AddLabel(done->transform(), "✓", 60, Color::White());

    // Made after the number, stars and tick, so that the shade is drawn over all of them and dims
    // the whole icon.
    RectTransform* locked = kit.AddStretched("Locked", t);
    kit.AddImage(locked, Color::Hex(0x5E6B78).WithAlpha(0.8f), ImageShape::RoundedRect, 44)->raycastTarget =
        false;
    kit.AddLock(locked->transform(), {0.5f, 0}, {0, 22}, 72);

    auto* icon = go->AddComponent<SliderPanelLevelIconUI>();
    // The parts go in by position: number text, stars text, then the tick, lock and stars objects.
    // The last three have the same type, so swapping them would still compile but switch the wrong
    // part.
    icon->SetParts({numberText, starsText, &done->gameObject(), &locked->gameObject(), &stars->gameObject()});
    scene.EndBatch();
    return go;
}

// A pagination dot: a pale disc with the bright active view on top.
GameObject* DotTemplate(Scene& scene, Transform& parent) {
    const Widgets kit(scene);
    scene.BeginBatch();
    GameObject* go = scene.CreateGameObject("Dot", &parent);
    go->SetActive(false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {44, 44};
    Image* disc = kit.AddImage(rt, kit.style.ink.WithAlpha(0.35f), ImageShape::Circle);
    disc->raycastTarget = false;
    // The active view covers the whole disc, so showing or hiding this one image is enough to
    // change the dot's look.
    RectTransform* active = kit.AddStretched("Active", go->transform());
    Image* view = kit.AddImage(active, Color::White(), ImageShape::Circle);
    view->outlineWidth = 4;
    view->outlineColor = kit.style.ink;
    view->raycastTarget = false;
    go->AddComponent<PaginationPointUI>()->SetActiveView(view);
    scene.EndBatch();
    return go;
}

// Makes the scrolling area, the two buttons and the row of dots, then gives them all to the
// SliderUI together with the factories. The buttons and dots hang on the canvas rather than on the
// content, so they stay in place while the pages move.
SliderUI* BuildSlider(Scene& scene, Transform& canvas) {
    const Widgets kit(scene);
    RectTransform* sliderRect = kit.AddRect("Slider", canvas, {0.5f, 0.5f}, {0, -40}, kPageSize);
    // Swipes between the icons land on this.
    kit.AddImage(sliderRect, Color::Clear(), ImageShape::Rect);
    auto* slider = sliderRect->gameObject().AddComponent<SliderUI>();
    auto* scroll = sliderRect->gameObject().AddComponent<ScrollRect>();
    // Pages move sideways only; without inertia they do not coast on after the finger lifts, and
    // clamping stops them at the first and last page.
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = ScrollMovement::Clamped;
    RectTransform* viewport = kit.AddStretched("Viewport", sliderRect->transform());
    scroll->SetViewport(viewport);
    GameObject* content = scene.CreateGameObject("Content", &viewport->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Anchor and pivot are both at the left middle, so as the row fits its width to the pages it
    // grows to the right and the first page keeps its place. Three pages make 4320 units before
    // any spacing.
    contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect->pivot = {0, 0.5f};
    contentRect->sizeDelta = kPageSize;
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    row->fitContent = true;
    scroll->content = contentRect;

    Button* prev = kit.AddButton("Prev", canvas, {0, 0.5f}, {40, -40}, {130, 220}, "◀", kit.style.paper,
                                 kit.style.ink, 80);
    Button* next = kit.AddButton("Next", canvas, {1, 0.5f}, {-40, -40}, {130, 220}, "▶", kit.style.paper,
                                 kit.style.ink, 80);
    // Eight dots of 44 with gaps of 30 take 562 of the 600 units; nine would take 636 and run past
    // the row.
    RectTransform* dots = kit.AddRect("Pagination", canvas, {0.5f, 0}, {0, 60}, {600, 44});
    auto* dotsRow = dots->gameObject().AddComponent<HorizontalLayoutGroup>();
    dotsRow->spacing = 30;
    dotsRow->childAlignment = TextAnchor::MiddleCenter;

    SliderUI::Parts parts;
    parts.levelsByPanel = LevelsScene::LevelsByPanel;
    parts.panelsParent = content;
    // The factories hold the scene by reference, which is sound as long as the slider that keeps
    // them is itself a component of that scene.
    parts.panelPrefab = [&scene](Transform& parent) { return PanelTemplate(scene, parent); };
    parts.iconPrefab = [&scene](Transform& parent) { return IconTemplate(scene, parent); };
    parts.scrollRect = scroll;
    parts.next = next;
    parts.prev = prev;
    parts.paginationParent = &dots->gameObject();
    parts.paginationPointPrefab = [&scene](Transform& parent) { return DotTemplate(scene, parent); };
    slider->SetParts(std::move(parts));
    return slider;
}

}  // namespace

void LevelsScene::Build(Scene& scene, DiContainer* app) {
    const Widgets kit(scene);
    // Without a container, or when it has no player model, the screen falls back to the simple
    // world instead of failing.
    const PlayerGameModel* model = app ? app->TryResolve<PlayerGameModel>() : nullptr;
    const LevelsWorlds world = model ? model->CurrentWorld() : LevelsWorlds::simple;
    scene.BeginBatch();
    Transform& canvas = kit.CreateCanvas(kit.style.sky);
    RectTransform* backgroundRect = kit.AddStretched("Background", canvas);
    Image* backgroundImage = kit.AddImage(backgroundRect, kit.style.sky, ImageShape::Rect);
    backgroundImage->raycastTarget = false;
    auto* background = backgroundRect->gameObject().AddComponent<Background>();
    background->SetBackgroundImage(backgroundImage);

    // The name serves twice, as the end of the text key and as the title when the text has no
    // entry: a name of "simple" would look up "world.simple" and fall back to "simple".
    const std::string worldName(AnalyticsEvents::WorldName(world));
    RectTransform* title = kit.AddRect("Title", canvas, {0.5f, 1}, {0, -40}, {900, 130});
    kit.AddLabel(title->transform(), GameText::Get("world." + worldName, worldName), 100, Color::White());

    LevelsSceneUI::Parts parts;
    parts.background = background;
    parts.returnButton = kit.AddButton("Return", canvas, {0, 1}, {40, -40}, {130, 130}, "◀", kit.style.paper,
                                       kit.style.ink, 70);
    parts.returnButton->gameObject().AddComponent<BackKeyButton>();
    const Widgets::Counters counters = kit.AddCounters(canvas, {1, 1}, {-40, -52});
    parts.coinsCountText = counters.coins;
    parts.starsCountText = counters.stars;
    SliderUI* slider = BuildSlider(scene, canvas);
    auto* ui = canvas.gameObject().AddComponent<LevelsSceneUI>();
    ui->SetParts(parts);

    // The installers are built from the slider and ui pointers, so both components must exist and
    // have their parts by now. The interface's installer stands before the controllers' one in the
    // list.
    GameObject* context = scene.CreateGameObject("SceneContext");
    context->AddComponent<SceneContext>(
        app, std::vector<Installer>{LevelsSceneUIInstaller(slider, ui), LevelsSceneControllersInstaller()});
    scene.EndBatch();
}

}  // namespace lh
