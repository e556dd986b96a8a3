/*
 * Checks where rectangles end up in canvas space: from anchors, pivot and size, under a scaled
 * parent, after changes of the hierarchy, and when layout groups place them. Plain rectangles are
 * asked for their place directly after a change. Layout groups do their work in the Refresh of the
 * canvas system, so those tests build the tree, refresh, and only then read sizes and places.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace lh {
namespace {

// The slack of a thousandth of a unit takes up float rounding from the anchor and scale
// arithmetic.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect want;  // inside a parent at (100, 200) sized 400 x 300
};

class RectTransformAnchors : public testing::TestWithParam<AnchorCase> {};

TEST_P(RectTransformAnchors, ComputesTheRectInCanvasSpace) {
    const AnchorCase& c = GetParam();
    UiTestScene ui;
    RectTransform* parent = ui.Rect("Parent", {100, 200, 400, 300});
    // The empty rectangle is only a start; every field that places the child is overwritten from
    // the case below.
    RectTransform* rt = ui.Rect("Child", {}, &parent->gameObject());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    ExpectRect(rt->CanvasRect(), c.want);
}

// The size is the anchor span times the parent's size plus sizeDelta; the pivot goes to its point
// within the anchor span plus anchoredPosition. StretchWithInsets: 400 - 20 by 300 - 40 gives 380
// x 260, centred on (300, 350), so the corner is (110, 220). TopRightCornerPivot: the corner (500,
// 500) moved by (-10, -20) is (490, 480), less the full size gives (390, 430).
INSTANTIATE_TEST_SUITE_P(
    Table, RectTransformAnchors,
    testing::Values(
        AnchorCase{"CentredPoint", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 50}, {250, 325, 100, 50}},
        AnchorCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 430, 100, 50}},
        AnchorCase{"BottomLeftOffset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {130, 240, 10, 10}},
        AnchorCase{"StretchWithInsets", {0, 0}, {1, 1}, {.5f, .5f}, {}, {-20, -40}, {110, 220, 380, 260}},
        AnchorCase{
            "StretchHorizontallyAtTop", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 60}, {100, 435, 400, 60}},
        AnchorCase{
            "StretchOffCentrePivot", {.25f, 0}, {.75f, 1}, {0, 0}, {10, 0}, {0, 0}, {210, 200, 200, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, ScaleAppliesAboutThePivotToTheChildren) {
    UiTestScene ui;
    RectTransform* parent = ui.Rect("Parent", {100, 100, 200, 100});
    // Moving the pivot alone would shift the rectangle by half its size, so the position has to
    // follow it.
    parent->pivot = {.5f, .5f};
    parent->anchoredPosition = {200, 150};  // centre stays at (200, 150)
    parent->gameObject().transform().SetLocalScale({2, 2, 1});
    RectTransform* child = ui.Rect("Child", {0, 0, 50, 50}, &parent->gameObject());
    // Twice the half size on each side of the centre: 200 - 200 = 0 and 150 - 100 = 50. The child
    // starts in the same corner, with its 50 units doubled to 100.
    ExpectRect(parent->CanvasRect(), {0, 50, 400, 200});
    ExpectRect(child->CanvasRect(), {0, 50, 100, 100});
}

TEST(RectTransform, CanvasCoversTheScreenInReferenceUnits) {
    UiTestScene ui;
    ui.engine.input().SetScreenSize({960, 540});
    // Both ratios agree here, 960 / 1920 and 540 / 1080, and the canvas still measures 1920 x 1080
    // of its own units.
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
    ExpectRect(ui.canvas->GetComponent<RectTransform>()->CanvasRect(), {0, 0, 1920, 1080});
    ui.engine.input().SetScreenSize({3840, 540});  // twice as wide, half as high: balanced at 1
    // The ratios 2 and 0.5 balance as factors; their plain average would be 1.25.
    EXPECT_NEAR(ui.canvas->ScaleFactor(), 1.0f, 1e-5f);
}

// A rectangle keeps its parent and canvas between changes of the scene; re-parented, or with a
// rectangle added above it, it is placed in its new parent, also after changes elsewhere.
TEST(RectTransform, ParentAndCanvasFollowTheHierarchy) {
    UiTestScene ui;
    RectTransform* parent = ui.Rect("Parent", {100, 100, 400, 400});
    RectTransform* child = ui.Rect("Child", {10, 10, 50, 50}, &parent->gameObject());
    ExpectRect(child->CanvasRect(), {110, 110, 50, 50});
    EXPECT_EQ(child->RootCanvas(), ui.canvas);

    // An unrelated change of the scene: whatever the child keeps about its parent must still give
    // the same place.
    ui.scene().CreateGameObject("Elsewhere")->AddComponent<RectTransform>();
    ExpectRect(child->CanvasRect(), {110, 110, 50, 50});
    // With false the local values stay, so the same offset of (10, 10) now counts from the canvas
    // corner.
    child->transform().SetParent(&ui.canvas->transform(), false);
    ExpectRect(child->CanvasRect(), {10, 10, 50, 50});
    EXPECT_EQ(child->ParentRect(), ui.canvas->GetComponent<RectTransform>());

    // Under a plain object of another canvas, and then that object given a rectangle.
    GameObject* other = ui.scene().CreateGameObject("Other");
    other->AddComponent<RectTransform>();
    auto* otherCanvas = other->AddComponent<Canvas>();
    // Holder has no rectangle yet, so the child is placed as if directly under the other canvas.
    GameObject* holder = ui.scene().CreateGameObject("Holder", &other->transform());
    child->transform().SetParent(&holder->transform(), false);
    EXPECT_EQ(child->RootCanvas(), otherCanvas);
    ExpectRect(child->CanvasRect(), {10, 10, 50, 50});
    // The child was placed before this rectangle existed and must now notice it: 300 + 10 and 200
    // + 10. Holder's size plays no part, as all anchors and pivots here are at the lower left.
    RectTransform* holderRect = holder->AddComponent<RectTransform>();
    holderRect->SetAnchors({0, 0}, {0, 0});
    holderRect->pivot = {0, 0};
    holderRect->anchoredPosition = {300, 200};
    EXPECT_EQ(child->ParentRect(), holderRect);
    ExpectRect(child->CanvasRect(), {310, 210, 50, 50});

    child->transform().SetParent(nullptr, false);
    EXPECT_EQ(child->RootCanvas(), nullptr);
    EXPECT_EQ(child->ParentRect(), nullptr);
}

TEST(LayoutGroups, HorizontalRowWithPaddingSpacingAndAlignmentFitsItsWidth) {
    UiTestScene ui;
    RectTransform* row = ui.Rect("Row", {0, 0, 10, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 5};
    group->spacing = 4;
    group->childAlignment = TextAnchor::MiddleLeft;
    group->fitContent = true;
    RectTransform* a = ui.Rect("A", {0, 0, 50, 30}, &row->gameObject());
    RectTransform* hidden = ui.Rect("Hidden", {0, 0, 70, 30}, &row->gameObject());
    RectTransform* b = ui.Rect("B", {0, 0, 60, 90}, &row->gameObject());
    // A hidden child takes neither width nor spacing; counted, it would add 70 + 4 to the row.
    hidden->gameObject().SetActive(false);
    ui.scene().System<CanvasSystem>().Refresh();
    EXPECT_NEAR(row->Size().x, 10 + 50 + 4 + 60 + 20, 1e-3f);
    ExpectRect(a->CanvasRect(), {10, 35, 50, 30});  // middle of the 90 high area above the bottom padding
    // B starts after the left padding, A and one gap: 10 + 50 + 4 = 64.
    ExpectRect(b->CanvasRect(), {64, 5, 60, 90});
}

TEST(LayoutGroups, GridFillsRowsFromTheTopLeftAndFitsItsHeight) {
    UiTestScene ui;
    RectTransform* grid = ui.Rect("Grid", {0, 0, 330, 10});
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 20};
    group->fitContent = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui.Rect("Cell", {0, 0, 1, 1}, &grid->gameObject()));
    ui.scene().System<CanvasSystem>().Refresh();
    // Three columns fit 330 (3 * 100 + 2 * 10); two rows: 2 * 50 + 20.
    EXPECT_NEAR(grid->Size().y, 120, 1e-3f);
    // A fourth column would need 430. The height grows upwards from the pivot at the bottom, so
    // the first row sits at 120 - 50 = 70 and the second at 0.
    ExpectRect(cells[0]->CanvasRect(), {0, 70, 100, 50});
    ExpectRect(cells[2]->CanvasRect(), {220, 70, 100, 50});
    ExpectRect(cells[3]->CanvasRect(), {0, 0, 100, 50});
    ExpectRect(cells[4]->CanvasRect(), {110, 0, 100, 50});
}

// The canvas system keeps the layout groups of its tree: an inner row fits its size before the
// outer row places it, a group on an inactive object places nothing, and a group added later
// places its children at the next refresh.
TEST(LayoutGroups, NestedGroupsPlaceInnerFirstAndFollowTheTree) {
    UiTestScene ui;
    CanvasSystem& canvases = ui.scene().System<CanvasSystem>();
    RectTransform* outer = ui.Rect("Outer", {0, 0, 10, 100});
    auto* outerRow = outer->gameObject().AddComponent<HorizontalLayoutGroup>();
    outerRow->fitContent = true;
    RectTransform* inner = ui.Rect("Inner", {0, 0, 10, 100}, &outer->gameObject());
    auto* innerRow = inner->gameObject().AddComponent<HorizontalLayoutGroup>();
    innerRow->fitContent = true;
    ui.Rect("A", {0, 0, 50, 30}, &inner->gameObject());
    ui.Rect("B", {0, 0, 60, 30}, &inner->gameObject());
    RectTransform* after = ui.Rect("After", {0, 0, 20, 30}, &outer->gameObject());
    // The outer group was added first, so the order of adding would be the wrong one: with Inner
    // still 10 wide, the outer row would come to 30 and not 110 + 20.
    canvases.Refresh();
    EXPECT_NEAR(inner->Size().x, 110, 1e-3f);
    EXPECT_NEAR(outer->Size().x, 130, 1e-3f);
    EXPECT_NEAR(after->CanvasRect().x, 110, 1e-3f);

    // Inner now takes no room, which leaves only the 5 units of After.
    inner->gameObject().SetActive(false);
    after->sizeDelta = {5, 30};
    canvases.Refresh();
    EXPECT_NEAR(outer->Size().x, 5, 1e-3f);

    RectTransform* column = ui.Rect("Column", {300, 0, 10, 10});
    RectTransform* c = ui.Rect("C", {0, 0, 40, 30}, &column->gameObject());
    // This refresh sees Column without a group, so the next one has to find the group added in
    // between.
    canvases.Refresh();
    column->gameObject().AddComponent<HorizontalLayoutGroup>()->padding = {7, 0, 0, 0};
    canvases.Refresh();
    EXPECT_NEAR(c->CanvasRect().x - column->CanvasRect().x, 7, 1e-3f);
}

}  // namespace
}  // namespace lh
