/*
 * Tests the level screen's slider: how levels are split into pages, which page opens first, how
 * buttons and swipes turn pages, and what the icons show and do when clicked. Build assembles the
 * widgets, hands the slider factories for its pages, icons and dots, and then starts the slider's
 * controller and the screen's controller on top of it. Tests prepare the model first, call Build,
 * and then read the result through the controller and the widgets. Waits of 0.6 s let a slide
 * finish before positions and dots are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/navigation/Background.h"
#include "game/navigation/LevelsSceneController.h"
#include "game/navigation/LevelsSceneUI.h"
#include "game/widgets/Widgets.h"
#include "game/navigation/PaginationPointUI.h"
#include "game/navigation/SliderController.h"
#include "game/navigation/SliderPanelLevelIconUI.h"
#include "game/navigation/SliderPanelUI.h"
#include "game/navigation/SliderUI.h"
#include "tests/game/navigation/NavigationTestKit.h"

namespace lh {
namespace {

// The slider of the level screen, built small: pages of 1000x400 with icons of 150x150.
class SliderTest : public NavigationTest {
protected:
    // Builds the whole screen for a simple world of levelsCount levels. It is not part of the
    // constructor because the controllers show the model as they find it: solved levels, open
    // levels and the current level have to be set before. Until it has run, the fixture's pointers
    // are null.
    void Build(int levelsCount, int levelsByPanel = 10) {
        levels.WorldLevelsSettings[0].ToLevelNumber = levelsCount;
        Scene& s = scene();
        s.BeginBatch();
        Transform& canvas = Canvas();
        // The slider is exactly one page wide, so one page fills the view at a time.
        RectTransform* rect = kit.AddRect("Slider", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 400});
        kit.AddImage(rect, Color::Clear(), ImageShape::Rect);
        slider = rect->gameObject().AddComponent<SliderUI>();
        scroll = rect->gameObject().AddComponent<ScrollRect>();
        scroll->vertical = false;
        // Without inertia a released drag does not coast on, so the resting place is decided by
        // the turn to a page.
        scroll->inertia = false;
        RectTransform* viewport = kit.AddStretched("Viewport", rect->transform());
        scroll->SetViewport(viewport);
        RectTransform* content =
            kit.AddRect("Content", viewport->transform(), {0, 0.5f}, {0, 0}, {1000, 400});
        // The content begins as wide as the viewport, which leaves nothing to scroll. It has to
        // grow with its pages: three of them make 3000.
        content->gameObject().AddComponent<HorizontalLayoutGroup>()->fitContent = true;
        scroll->content = content;
        next = kit.AddButton("Next", canvas, {1, 0.5f}, {0, 0}, {100, 100}, ">");
        prev = kit.AddButton("Prev", canvas, {0, 0.5f}, {0, 0}, {100, 100}, "<");
        RectTransform* dots = kit.AddRect("Dots", canvas, {0.5f, 0}, {0, 0}, {400, 40});

        SliderUI::Parts parts;
        parts.levelsByPanel = levelsByPanel;
        parts.panelsParent = &content->gameObject();
        // The factories stand in for prefabs: each makes a new object under the given parent and
        // returns it inactive but complete, leaving it to the caller to activate it. They capture
        // the fixture, so they must not be called after it is gone.
        parts.panelPrefab = [this](Transform& parent) {
            scene().BeginBatch();
            GameObject* page = scene().CreateGameObject("Panel", &parent);
            page->SetActive(false);
            page->AddComponent<RectTransform>()->sizeDelta = {1000, 400};
            // Ten icons have room on a page: six cells of 150 take 900 of the 1000 width, and two
            // rows take 300 of the 400 height.
            page->AddComponent<GridLayoutGroup>()->cellSize = {150, 150};
            page->AddComponent<SliderPanelUI>();
            scene().EndBatch();
            return page;
        };
        parts.iconPrefab = [this](Transform& parent) {
            scene().BeginBatch();
            GameObject* go = scene().CreateGameObject("Icon", &parent);
            go->SetActive(false);
            kit.AddImage(go->AddComponent<RectTransform>(), Color::White());
            go->GetComponent<RectTransform>()->sizeDelta = {150, 150};
            Text* number = kit.AddLabel(go->transform(), "", 40, kit.style.ink);
            // The star label sits inside an object of its own, so hiding that object hides the
            // label with it. The names Stars, Done and Locked are the ones the icon test looks up.
            RectTransform* starsRect = kit.AddStretched("Stars", go->transform());
            Text* stars = kit.AddLabel(starsRect->transform(), "", 30, kit.style.ink);
            GameObject* done = &kit.AddStretched("Done", go->transform())->gameObject();
            GameObject* locked = &kit.AddStretched("Locked", go->transform())->gameObject();
            go->AddComponent<SliderPanelLevelIconUI>()->SetParts(
                {number, stars, done, locked, &starsRect->gameObject()});
            scene().EndBatch();
            return go;
        };
        parts.scrollRect = scroll;
        parts.next = next;
        parts.prev = prev;
        parts.paginationParent = &dots->gameObject();
        parts.paginationPointPrefab = [this](Transform& parent) {
            scene().BeginBatch();
            GameObject* dot = scene().CreateGameObject("Dot", &parent);
            dot->SetActive(false);
            RectTransform* rt = dot->AddComponent<RectTransform>();
            rt->sizeDelta = {40, 40};
            // The alpha of this image is what tells a lit dot from an unlit one; DotAlphas reads
            // it.
            Image* view = kit.AddImage(kit.AddStretched("Active", dot->transform()), Color::White());
            dot->AddComponent<PaginationPointUI>()->SetActiveView(view);
            scene().EndBatch();
            return dot;
        };
        // The parts are moved away here, so later code reaches the widgets through the fixture's
        // pointers.
        slider->SetParts(std::move(parts));

        RectTransform* backgroundRect = kit.AddStretched("Background", canvas);
        Image* backgroundImage = kit.AddImage(backgroundRect, Color::White(), ImageShape::Rect);
        // The background covers the canvas and is created after the slider, so as a raycast target
        // it could take the clicks and drags meant for the slider.
        backgroundImage->raycastTarget = false;
        auto* background = backgroundRect->gameObject().AddComponent<Background>();
        background->SetBackgroundImage(backgroundImage);
        ui = canvas.gameObject().AddComponent<LevelsSceneUI>();
        Button* back = kit.AddButton("Return", canvas, {0, 1}, {0, 0}, {100, 100}, "<");
        starsText = kit.AddLabel(kit.AddRect("StarsText", canvas, {1, 1}, {0, 0}, {100, 50})->transform(), "",
                                 30, kit.style.ink);
        coinsText = kit.AddLabel(kit.AddRect("CoinsText", canvas, {1, 1}, {0, -60}, {100, 50})->transform(),
                                 "", 30, kit.style.ink);
        ui->SetParts({background, back, starsText, coinsText});
        s.EndBatch();

        // The slider's controller comes first because the screen's controller is given a reference
        // to it.
        controller = std::make_unique<SliderController>(*slider, *model, levels);
        controller->Initialize();
        screen = std::make_unique<LevelsSceneController>(*ui, *controller, *model, loader, worlds);
        screen->Initialize();
        harness.Advance(1);
    }

    // Counts the children of each page, which equals the icons because the page factory adds no
    // children of its own.
    std::vector<int> IconsPerPage() const {
        std::vector<int> out;
        for (const auto& page : controller->Panels()) out.push_back(page->transform().ChildCount());
        return out;
    }
    std::vector<float> DotAlphas() const {
        std::vector<float> out;
        for (const auto& dot : controller->Pagination()) out.push_back(dot->ActiveView()->color.a);
        return out;
    }
    // Level numbers start at 1 and the list at 0. The number is not checked, so it must lie
    // between 1 and the number of levels built.
    SliderPanelLevelIconUI* Icon(int levelNumber) const {
        return controller->LevelsIcons()[levelNumber - 1].Get();
    }

    SliderUI* slider = nullptr;
    ScrollRect* scroll = nullptr;
    Button* next = nullptr;
    Button* prev = nullptr;
    LevelsSceneUI* ui = nullptr;
    Text* starsText = nullptr;
    Text* coinsText = nullptr;
    // Declared before screen, so it is destroyed after it and the reference screen was given stays
    // valid throughout.
    std::unique_ptr<SliderController> controller;
    std::unique_ptr<LevelsSceneController> screen;
};

struct PagesCase {
    int levels;
    // Full pages come first and the remainder last: 25 levels at ten a page give 10, 10 and 5.
    std::vector<int> iconsPerPage;
};

class SliderPages : public SliderTest, public testing::WithParamInterface<PagesCase> {};

TEST_P(SliderPages, PagesHoldEveryLevelOfTheWorldWithADotEach) {
    Build(GetParam().levels);
    EXPECT_EQ(IconsPerPage(), GetParam().iconsPerPage);
    EXPECT_EQ(controller->Pagination().size(), GetParam().iconsPerPage.size());
    // Has to stop the test on failure, since the loop below indexes the icons without a check.
    ASSERT_EQ(controller->LevelsIcons().size(), static_cast<size_t>(GetParam().levels));
    for (int n = 1; n <= GetParam().levels; ++n) EXPECT_EQ(Icon(n)->Model().LevelNumber, n);
}

// The case of 20 makes sure that an exact multiple of ten adds no empty page at the end.
INSTANTIATE_TEST_SUITE_P(Counts, SliderPages,
                         testing::Values(PagesCase{25, {10, 10, 5}}, PagesCase{20, {10, 10}},
                                         PagesCase{7, {7}}));

TEST_F(SliderTest, ThreePagesSitAtZeroHalfAndOne) {
    Build(25);
    EXPECT_EQ(controller->PanelNormalizedPosition(0), Vec2(0, 0));
    // A page's position is its index over the number of pages less one, so the middle one of three
    // is at 1/2.
    EXPECT_EQ(controller->PanelNormalizedPosition(1), Vec2(0.5f, 0));
    EXPECT_EQ(controller->PanelNormalizedPosition(2), Vec2(1, 0));

    Click(next);
    harness.AdvanceSeconds(0.6f);
    EXPECT_EQ(controller->CurrentPanelNumber(), 1);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(DotAlphas(), (std::vector<float>{0, 1, 0}));
    Click(next);
    // One click more than there are pages left: the slider stays on the last page and neither
    // wraps round nor runs past it.
    Click(next);
    harness.AdvanceSeconds(0.6f);
    EXPECT_EQ(controller->CurrentPanelNumber(), 2);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1, 1e-3f);
}

TEST_F(SliderTest, ASinglePageNeverMoves) {
    Build(7);
    // With one page the index over pages less one would be 0/0, so the position has to come out as
    // plain zero.
    EXPECT_EQ(controller->PanelNormalizedPosition(0), Vec2(0, 0));
    Click(next);
    Click(prev);
    harness.AdvanceSeconds(0.6f);
    EXPECT_EQ(controller->CurrentPanelNumber(), 0);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0, 1e-3f);
}

struct StartCase {
    int levels;
    int currentLevel;
    // Counted from 0. With ten levels a page, level 11 is on page (11 - 1) / 10 = 1. Level 40 in a
    // world of 20 would give 3 and is held at the last page, 1.
    int page;
};

class SliderStart : public SliderTest, public testing::WithParamInterface<StartCase> {};

// Past the last level of a world (after its last win) the slider opens on the last page, with
// its dot lit.
TEST_P(SliderStart, OpensOnThePageOfTheCurrentLevel) {
    // Set before Build, since the opening page follows from the current level when the controller
    // starts.
    model->CurrentLevel = GetParam().currentLevel;
    Build(GetParam().levels);
    harness.AdvanceSeconds(0.6f);
    EXPECT_EQ(controller->CurrentPanelNumber(), GetParam().page);
    // Exactly one dot may be lit, so the expected list is all zeros but for the opening page.
    std::vector<float> lit(controller->Pagination().size(), 0.0f);
    lit[GetParam().page] = 1;
    EXPECT_EQ(DotAlphas(), lit);
    EXPECT_NEAR(scroll->NormalizedPosition().x, controller->PanelNormalizedPosition(GetParam().page).x,
                1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Levels, SliderStart,
                         testing::Values(StartCase{25, 0, 0}, StartCase{25, 1, 0}, StartCase{25, 11, 1},
                                         StartCase{25, 26, 2}, StartCase{20, 21, 1}, StartCase{20, 40, 1}));

TEST_F(SliderTest, IconsShowSolvedOpenAndLockedLevels) {
    model->SolvedLevels.AddLevel({LevelsWorlds::simple, 1, 3, 50}, 0);
    // Level 2 is solved in another world only. The icon of level 2 in simple must still read as
    // unsolved and without stars.
    model->SolvedLevels.AddLevel({LevelsWorlds::underwater, 2, 5, 50}, 0);
    model->OpenedLevels.Add(2, LevelsWorlds::simple);
    Build(25);
    const LevelIconUIModel& solved = Icon(1)->Model();
    EXPECT_TRUE(solved.IsSolved && solved.IsUnlocked);
    EXPECT_EQ(solved.StarsCount, 3);
    const LevelIconUIModel& open = Icon(2)->Model();
    EXPECT_TRUE(open.IsUnlocked);
    EXPECT_FALSE(open.IsSolved);
    EXPECT_EQ(open.StarsCount, 0);
    const LevelIconUIModel& locked = Icon(3)->Model();
    EXPECT_FALSE(locked.IsUnlocked || locked.IsSolved);

    // Looks for a direct child by name and returns its own active flag. A child that is not found
    // also counts as not shown, so the names must match those given in the icon factory.
    auto shown = [](SliderPanelLevelIconUI* icon, const char* part) {
        for (int i = 0; i < icon->transform().ChildCount(); ++i) {
            GameObject& child = icon->transform().GetChild(i)->gameObject();
            if (child.Name() == part) return child.ActiveSelf();
        }
        return false;
    };
    EXPECT_TRUE(shown(Icon(1), "Done") && shown(Icon(1), "Stars") && !shown(Icon(1), "Locked"));
    // An open level that is not solved shows none of the three parts, just its number.
    EXPECT_TRUE(!shown(Icon(2), "Done") && !shown(Icon(2), "Stars") && !shown(Icon(2), "Locked"));
    EXPECT_TRUE(!shown(Icon(3), "Done") && !shown(Icon(3), "Stars") && shown(Icon(3), "Locked"));
}

TEST_F(SliderTest, ALockedIconIgnoresClicksAndAnOpenOneIsPlayed) {
    model->OpenedLevels.Add(2, LevelsWorlds::simple);
    Build(25);
    Click(Icon(3));
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_EQ(model->CurrentLevel, 1);

    // Taken right before the click, so the increase comes from choosing the level: the new current
    // level is saved as well as set.
    const int saves = store.MainSaves();
    Click(Icon(2));
    EXPECT_EQ(model->CurrentLevel, 2);
    EXPECT_GT(store.MainSaves(), saves);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"GameLevelScene"}));
}

TEST_F(SliderTest, TheScreenShowsTheWorldAndLeadsBackToTheMap) {
    model->SolvedLevels.AddLevel({LevelsWorlds::simple, 1, 3, 50}, 0);
    model->SolvedLevels.AddLevel({LevelsWorlds::simple, 2, 4, 50}, 0);
    model->SolvedLevels.AddLevel({LevelsWorlds::underwater, 1, 5, 50}, 0);
    model->Coins.SetValue(250);
    Build(25);
    // Stars are summed for the current world alone: 3 + 4 = 7, without the 5 from underwater.
    EXPECT_EQ(starsText->text, "7");
    EXPECT_EQ(coinsText->text, "250");
    EXPECT_EQ(ui->Background()->BackgroundImage()->color, Color::Hex(0x6CC58F));
    Click(ui->ReturnButton());
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"WorldsScene"}));

    // Disposed in the reverse order of Build. After this neither the return button nor the next
    // button may do anything, so the loads stay at one and the page at 0.
    screen->Dispose();
    controller->Dispose();
    Click(ui->ReturnButton());
    Click(next);
    EXPECT_EQ(loader.loads.size(), 1u);
    EXPECT_EQ(controller->CurrentPanelNumber(), 0);
}

TEST_F(SliderTest, SwipesPageOnToTheLeftAndBackOtherwise) {
    Build(25);
    const Vec2 middle = slider->GetComponent<RectTransform>()->CanvasRect().Center();
    // A swipe of 300 is less than a third of a page and still turns it: the direction decides, not
    // the distance.
    Swipe(middle, middle - Vec2{300, 0});
    EXPECT_EQ(controller->CurrentPanelNumber(), 1);
    Swipe(middle, middle - Vec2{300, 0});
    EXPECT_EQ(controller->CurrentPanelNumber(), 2);
    // A swipe that ends exactly where it began (where the press became a drag) pages backwards.
    harness.script().Drag(harness.FrameNumber(),
                          {middle, middle + Vec2{60, 0}, middle + Vec2{120, 0}, middle + Vec2{60, 0}});
    // The four points of this drag get six frames, two more than there are points, just as Swipe
    // gives its six points eight.
    harness.Advance(6);
    // The drag counts from 60 right of the middle, goes out to 120 and returns to 60. That is a
    // net move of zero, and it turns page 2 back to page 1.
    EXPECT_EQ(controller->CurrentPanelNumber(), 1);
    Swipe(middle, middle + Vec2{300, 0});
    EXPECT_EQ(controller->CurrentPanelNumber(), 0);
}

}  // namespace
}  // namespace lh
