/*
 * Builds the garage screen, where a truck is put together, parts are bought and blueprints are
 * kept. Helper functions create the room, the panels and the dialogs as scene objects and return
 * pointers to the components that are driven later. Build gathers those pointers in an installer,
 * which creates the services and controllers around them and connects them through the container.
 * The widgets must therefore exist before the installer goes to the SceneContext. List items, tabs
 * and blueprint cards come from factories given to their lists; these hold a reference to the
 * scene, which has to outlive them.
 */
#include "game/scenes/ConstructorScene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/Builder.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/PartsController.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/constructor/garage/BuyBlueprintController.h"
#include "game/constructor/garage/BuyBlueprintDialog.h"
#include "game/constructor/garage/BuyItemController.h"
#include "game/constructor/garage/BuyItemDialog.h"
#include "game/constructor/garage/CameraScreenshot.h"
#include "game/constructor/garage/ConstructorDownPanel.h"
#include "game/constructor/garage/ConstructorGarageUI.h"
#include "game/constructor/garage/ContentController.h"
#include "game/constructor/garage/ContentGroupTabUI.h"
#include "game/constructor/garage/ContentGroupUI.h"
#include "game/constructor/garage/ContentItemSensor.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/ContentStateToggle.h"
#include "game/constructor/garage/ContentUI.h"
#include "game/constructor/garage/ContentUIModel.h"
#include "game/constructor/garage/DownPanelController.h"
#include "game/constructor/garage/GameInputSystem.h"
#include "game/constructor/garage/GarageController.h"
#include "game/constructor/garage/InputMoveSensor.h"
#include "game/constructor/garage/ItemPictures.h"
#include "game/constructor/garage/ItemToPart.h"
#include "game/constructor/garage/SkinItemsController.h"
#include "game/constructor/garage/TopPanelController.h"
#include "game/constructor/garage/VehicleBlueprintUI.h"
#include "game/constructor/garage/VehicleBuilderInput.h"
#include "game/constructor/garage/VehicleParametersUI.h"
#include "game/constructor/garage/VehicleParametersUIController.h"
#include "game/level/play/AskDialog.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/SkinsSettings.h"
#include "game/services/ConstructorDialogs.h"
#include "game/services/BackKeyButton.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

// Where the truck is built: left of the parts panel, above the bottom panel.
constexpr Vec3 kTruckPosition{-2.6f, 0.4f, 0};
const Color kFloor = Color::Hex(0x9AA5B1);
const Color kWall = Color::Hex(0xDDE6EE);
const Color kItem = Color::Hex(0x24445E);
const Color kTabOff = Color::Hex(0x5C6F80);

// Gives panels, cards and dialogs their common inked border. The raycastTarget of this image is
// left alone, while the decorations laid on a card switch theirs off, so that touches reach the
// card or button beneath them.
Image* Panel(const Widgets& kit, RectTransform* rect, Color color, float radius = 28) {
    Image* back = kit.AddImage(rect, color, ImageShape::RoundedRect, radius);
    back->outlineWidth = 5;
    back->outlineColor = kit.style.ink;
    return back;
}

// One item of the parts panel: picture, name, count, bar, price button, marks.
ContentItemUI* BuildItem(Scene& scene, Transform& parent) {
    // The root has the size of a grid cell in BuildGroup, 430 by 150, and the offsets of the
    // children are chosen for that size, so change both together. The pointers are collected in
    // one struct and handed over at the end, when all the parts exist.
    const Widgets kit(scene);
    RectTransform* root = kit.AddRect("Item", parent, {0, 1}, {0, 0}, {430, 150});
    Panel(kit, root, kItem, 22);
    auto* sensor = root->gameObject().AddComponent<ContentItemSensor>();
    Transform& t = root->transform();
    ContentItemUI::Parts parts;
    parts.sensor = sensor;
    // The negative inset makes the mark stand 6 units outside the card on each side, so it spans
    // 442 by 162. Its fill is clear and only the gold outline shows.
    RectTransform* select = kit.AddStretched("Selected", t, -6);
    Image* mark = kit.AddImage(select, Color::Clear(), ImageShape::RoundedRect, 26);
    mark->outlineWidth = 8;
    mark->outlineColor = kit.style.gold;
    mark->raycastTarget = false;
    parts.selectView = &select->gameObject();
    RectTransform* iconBack = kit.AddRect("IconParent", t, {0, 0.5f}, {12, 0}, {128, 128});
    kit.AddImage(iconBack, Color::Hex(0xB8C7D6), ImageShape::RoundedRect, 18)->raycastTarget = false;
    parts.iconParent = iconBack;
    RectTransform* icon = kit.AddStretched("Icon", iconBack->transform(), 8);
    Image* iconImage = kit.AddImage(icon, kit.style.muted, ImageShape::RoundedRect, 12);
    iconImage->raycastTarget = false;
    parts.icon = iconImage;
    // Created after the icon so that it lies over the picture and darkens it. It is a separate
    // object, which lets the item show or hide the shade without touching the icon's own colour.
    RectTransform* shade = kit.AddStretched("NotActive", iconBack->transform());
    kit.AddImage(shade, kit.style.ink.WithAlpha(0.55f), ImageShape::RoundedRect, 18)->raycastTarget = false;
    parts.notActiveView = &shade->gameObject();
    RectTransform* name = kit.AddRect("Name", t, {0, 1}, {156, -12}, {260, 48});
    parts.name = kit.AddLabel(name->transform(), "", 34, Color::White(), TextAnchor::MiddleLeft);
    // Sits over the lower right corner of the picture: the icon's backing ends at x = 140 and the
    // badge runs from 100 to 150.
    RectTransform* count = kit.AddRect("Count", t, {0, 0}, {100, 10}, {50, 44});
    kit.AddImage(count, kit.style.gold, ImageShape::RoundedRect, 20)->raycastTarget = false;
    parts.countView = &count->gameObject();
    parts.count = kit.AddLabel(count->transform(), "0", 30, kit.style.ink);
    RectTransform* bar = kit.AddRect("Parameter", t, {0, 0.5f}, {156, -2}, {250, 22});
    kit.AddImage(bar, kit.style.ink, ImageShape::RoundedRect, 11)->raycastTarget = false;
    parts.parameterView = &bar->gameObject();
    RectTransform* fill = kit.AddStretched("Fill", bar->transform(), 3);
    Image* fillImage = kit.AddImage(fill, kit.style.accent, ImageShape::RoundedRect, 8);
    // A filled image is drawn in proportion to its fillAmount, so the bar's length is changed
    // through that value and not by resizing the rectangle.
    fillImage->type = ImageType::Filled;
    fillImage->raycastTarget = false;
    parts.parameterValue = fillImage;
    Button* buy =
        kit.AddButton("Buy", t, {1, 0}, {-12, 12}, {170, 56}, "", kit.style.gold, kit.style.ink, 34);
    // The button's own label is empty because coin and price are children of their own. In the 170
    // wide button the coin ends at x = 46 and the price box starts at 170 - 12 - 110 = 48, so a
    // wider price box would run into the coin.
    RectTransform* coin = kit.AddRect("Coin", buy->transform(), {0, 0.5f}, {10, 0}, {36, 36});
    Image* disc = kit.AddImage(coin, kit.style.gold, ImageShape::Circle);
    disc->outlineWidth = 4;
    disc->outlineColor = Color::Hex(0xC7901A);
    disc->raycastTarget = false;
    parts.buy = buy;
    RectTransform* price = kit.AddRect("Price", buy->transform(), {1, 0.5f}, {-12, 0}, {110, 44});
    parts.price = kit.AddLabel(price->transform(), "", 34, kit.style.ink, TextAnchor::MiddleRight);
    RectTransform* bonus = kit.AddRect("Bonus", t, {1, 1}, {-12, -14}, {90, 40});
    kit.AddImage(bonus, kit.style.accent, ImageShape::RoundedRect, 18)->raycastTarget = false;
    parts.bonusParent = &bonus->gameObject();
    parts.bonus = kit.AddLabel(bonus->transform(), "", 28, Color::White());
    auto* item = root->gameObject().AddComponent<ContentItemUI>();
    item->SetParts(parts);
    return item;
}

// One tab of the parts panel with its scrolling list of items.
ContentGroupUI* BuildGroup(Scene& scene, Transform& panel) {
    // A group is a tab button plus a scrolling list under one stretched root. The items are not
    // made here: the group receives the content transform and a factory that builds an item under
    // the parent it is given.
    const Widgets kit(scene);
    GameObject* root = scene.CreateGameObject("Group", &panel);
    root->AddComponent<RectTransform>()->Stretch();
    Button* tabButton = kit.AddButton("Tab", root->transform(), {0, 1}, {16, -96}, {170, 92}, "",
                                      kit.style.paper, kit.style.ink, 32);
    auto* tab = tabButton->gameObject().AddComponent<ContentGroupTabUI>();
    // The label and the image are looked up on the button just created, so this depends on
    // AddButton having made a Text child even for an empty caption.
    tab->SetParts(tabButton->gameObject().GetComponentInChildren<Text>(),
                  tabButton->gameObject().GetComponent<Image>(), tabButton);
    // Set before SetOn, so that the tab already has its off colour when it is switched off for the
    // first time.
    tab->_isOffColor = kTabOff;
    tab->SetOn(false);

    RectTransform* list = kit.AddRect("Items", root->transform(), {1, 1}, {-14, -96}, {444, 640});
    // The clear image draws nothing, but it gives the list a surface of its own to catch drags
    // that start in the gaps between items.
    kit.AddImage(list, Color::Clear(), ImageShape::Rect);
    auto* scroll = list->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* viewport = kit.AddStretched("Viewport", list->transform());
    scroll->SetViewport(viewport);
    GameObject* content = scene.CreateGameObject("Content", &viewport->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Anchors and pivot are all at the top left, so the content keeps its top edge in place and
    // grows downwards as rows are added. With a centred pivot it would grow both ways and the
    // first rows would leave the window.
    contentRect->SetAnchors({0, 1}, {0, 1});
    contentRect->pivot = {0, 1};
    contentRect->sizeDelta = {444, 640};
    auto* grid = content->AddComponent<GridLayoutGroup>();
    // Row n starts at 6 + n * 162, from the top padding, the cell height and the spacing. The
    // fourth row ends at 642, so the 640 high window shows just under four items. The left padding
    // of 7 centres the 430 wide cell in the 444 wide list.
    grid->cellSize = {430, 150};
    grid->spacing = {0, 12};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->padding.left = 7;
    grid->padding.top = 6;
    // With this the grid sizes the content to its rows; the 640 set above is only the height it
    // starts with.
    grid->fitContent = true;
    scroll->content = contentRect;

    auto* group = root->AddComponent<ContentGroupUI>();
    // The factory captures the scene by reference and may be called long after this function has
    // returned, whenever the group needs another item.
    group->SetParts(tab, &content->transform(), &list->gameObject(),
                    [&scene](Transform& parent) { return BuildItem(scene, parent); });
    // Hidden to agree with the tab, which was switched off above. Only the list is deactivated, so
    // the tab stays visible and can be pressed.
    list->gameObject().SetActive(false);
    return group;
}

// Plain pointers to components that live on scene objects; the struct only carries them to Build
// and owns nothing.
struct SidePanel {
    ContentUI* ui;
    VehicleParametersUI* bars;
};

SidePanel BuildSidePanel(Scene& scene, Transform& canvas, Text* coins) {
    const Widgets kit(scene);
    // Shares its width of 660 and its right margin of 20 with the Play button made in
    // BuildBottomPanel, so the two line up as one column.
    RectTransform* frame = kit.AddRect("Inventory", canvas, {1, 1}, {-20, -20}, {660, 860});
    Panel(kit, frame, kit.style.panel.WithAlpha(0.96f), 34);
    auto* fade = frame->gameObject().AddComponent<CanvasGroup>();
    RectTransform* title = kit.AddRect("Title", frame->transform(), {0.5f, 1}, {0, -10}, {600, 72});
    kit.AddLabel(title->transform(), GameText::Get("lobby.garage", "Garage"), 50, kit.style.gold);
    RectTransform* description =
        kit.AddRect("Description", frame->transform(), {0.5f, 0}, {0, 14}, {620, 100});
    Text* descriptionText = kit.AddLabel(description->transform(), "", 30, Color::White());
    // Translated texts differ in length; wrapping and best fit together keep them inside the 620
    // by 100 box.
    descriptionText->wrap = true;
    descriptionText->bestFit = true;

    // The parameter bars of the built truck, in the top bar.
    RectTransform* barsRect = kit.AddRect("VehicleParameters", canvas, {0, 1}, {580, -26}, {640, 120});
    Panel(kit, barsRect, kit.style.panel.WithAlpha(0.9f), 24);
    auto* bars = barsRect->gameObject().AddComponent<VehicleParametersUI>();
    // The name serves three times: as the object's name, as the end of the text key after
    // GroupNamePrefix, and as the fallback caption. Changing it here also changes which
    // translation is looked up.
    const std::pair<PartType, const char*> kinds[] = {
        {PartType::Frame, "Frames"}, {PartType::Cabin, "Cabins"}, {PartType::Wheel, "Wheels"}};
    // Each column is 190 wide and the step is 206, which leaves gaps of 16. The columns start at
    // 18, 224 and 430, and the last ends at 620 in the 640 wide panel; a fourth would not fit
    // without widening it.
    float x = 18;
    for (const auto& [kind, name] : kinds) {
        RectTransform* label = kit.AddRect(name, barsRect->transform(), {0, 1}, {x, -12}, {190, 44});
        Text* text = kit.AddLabel(label->transform(),
                                  GameText::Get(std::string(GameText::GroupNamePrefix) + name, name), 30,
                                  Color::White());
        RectTransform* bar = kit.AddRect("Bar", barsRect->transform(), {0, 0}, {x, 18}, {190, 34});
        kit.AddImage(bar, kit.style.ink, ImageShape::RoundedRect, 16)->raycastTarget = false;
        RectTransform* fill = kit.AddStretched("Fill", bar->transform(), 4);
        Image* fillImage = kit.AddImage(fill, kit.style.gold, ImageShape::RoundedRect, 12);
        fillImage->type = ImageType::Filled;
        // The bar starts empty and stays so until a value is written through the entry added to
        // bars->parameters below.
        fillImage->fillAmount = 0;
        fillImage->raycastTarget = false;
        bars->parameters.push_back({kind, text, fillImage});
        x += 206;
    }

    // The group factory ignores the index it is given, so the groups are built alike. The coins
    // label comes from the caller and the bars lie outside this frame, but both are handed to the
    // same ContentUI.
    auto* ui = frame->gameObject().AddComponent<ContentUI>();
    ui->SetParts(
        "Inventory", &frame->transform(),
        [&scene](Transform& parent, int /*index*/) { return BuildGroup(scene, parent); }, descriptionText,
        coins, bars);
    // The arrow beside the panel's title folds the panel away upwards and brings it back.
    Button* fold =
        kit.AddButton("Fold", canvas, {1, 1}, {-572, -26}, {84, 84}, "⇅", kit.style.paper, kit.style.ink, 44);
    // The button is a child of the canvas and not of the frame, although it is placed over the
    // frame's upper left corner. Folding the frame away therefore leaves the button in place to
    // bring it back.
    auto* toggle = fold->gameObject().AddComponent<ContentStateToggle>();
    // The toggle gets the transform of the arrow's label, not that of the button, so the glyph can
    // be moved or turned on its own.
    toggle->SetParts(fold, &fold->gameObject().GetComponentInChildren<Text>()->transform());
    ui->_contentHeight = 900;
    ui->SetDropDown(toggle, frame, fade);
    return {ui, bars};
}

struct BottomPanel {
    ConstructorDownPanel* panel;
    ConstructorGarageUI* list;
};

VehicleBlueprintUI* BuildBlueprintItem(Scene& scene, Transform& parent) {
    const Widgets kit(scene);
    // Built on demand by the factory that BuildBottomPanel gives to the blueprint list. The card
    // is 170 high in a list of 186, which leaves 8 units above and below.
    RectTransform* root = kit.AddRect("Blueprint", parent, {0, 0.5f}, {0, 0}, {170, 170});
    // The same colour is the background of the blueprint camera in Build, so a picture blends into
    // its card. Change the two together.
    Panel(kit, root, Color::Hex(0xF4F7FA), 22);
    auto* sensor = root->gameObject().AddComponent<ContentItemSensor>();
    Transform& t = root->transform();
    VehicleBlueprintUI::Parts parts;
    parts.sensor = sensor;
    RectTransform* select = kit.AddStretched("Selected", t, -6);
    Image* mark = kit.AddImage(select, Color::Clear(), ImageShape::RoundedRect, 26);
    mark->outlineWidth = 8;
    mark->outlineColor = kit.style.accent;
    mark->raycastTarget = false;
    parts.selectView = &select->gameObject();
    RectTransform* icon = kit.AddRect("Icon", t, {0.5f, 1}, {0, -10}, {150, 100});
    Image* iconImage = kit.AddImage(icon, kit.style.muted.WithAlpha(0.3f), ImageShape::RoundedRect, 12);
    iconImage->raycastTarget = false;
    parts.icon = iconImage;
    RectTransform* name = kit.AddRect("Name", t, {0.5f, 0}, {0, 8}, {156, 46});
    parts.name = kit.AddLabel(name->transform(), "", 28, kit.style.ink);
    // Its offset is positive on both axes, so the cross sticks out 14 units past the card's upper
    // right corner. It is also the last child created and so lies over the icon.
    parts.deleteButton =
        kit.AddButton("Delete", t, {1, 1}, {14, 14}, {56, 56}, "✕", Color::Hex(0xE05A47), Color::White(), 32);
    auto* item = root->gameObject().AddComponent<VehicleBlueprintUI>();
    item->SetParts(parts);
    return item;
}

BottomPanel BuildBottomPanel(Scene& scene, Transform& canvas) {
    const Widgets kit(scene);
    RectTransform* band = kit.AddRect("DownPanel", canvas, {0, 0}, {20, 20}, {1220, 210});
    Panel(kit, band, kit.style.panel.WithAlpha(0.96f), 34);
    Transform& b = band->transform();
    RectTransform* listRect = kit.AddRect("Blueprints", b, {0, 0.5f}, {16, 0}, {430, 186});
    kit.AddImage(listRect, Color::Clear(), ImageShape::Rect);
    auto* scroll = listRect->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    RectTransform* viewport = kit.AddStretched("Viewport", listRect->transform());
    scroll->SetViewport(viewport);
    GameObject* content = scene.CreateGameObject("Content", &viewport->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Anchored at the middle of the left edge, so the row of cards keeps its start in place and
    // grows to the right, the only direction that scrolls here.
    contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect->pivot = {0, 0.5f};
    contentRect->sizeDelta = {430, 186};
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    // Must stay wider than the 14 units by which a card's delete button sticks out; 22 leaves 8
    // between the cross and the next card.
    row->spacing = 22;
    row->padding.left = 14;
    row->childAlignment = TextAnchor::MiddleLeft;
    row->fitContent = true;
    scroll->content = contentRect;
    // The list component sits on the band itself, next to the ConstructorDownPanel added below,
    // while the cards are created under the scrolling content.
    auto* list = band->gameObject().AddComponent<ConstructorGarageUI>();
    list->SetParts(&content->transform(),
                   [&scene](Transform& parent) { return BuildBlueprintItem(scene, parent); });

    // The buttons follow the list from left to right at fixed offsets: Save and Restore share the
    // column 456 to 606, New takes 618 to 818, ToInventory 832 to 992 and TestDrive 1006 to 1204.
    // In the 1220 wide band this leaves a margin of 16, so widening one means moving those after
    // it.
    ConstructorDownPanel::Parts parts;
    parts.saveButton =
        kit.AddButton("Save", b, {0, 0.5f}, {456, 42}, {150, 80}, GameText::Get("garage.save", "Save"),
                      kit.style.paper, kit.style.ink, 30);
    parts.restoreButton =
        kit.AddButton("Restore", b, {0, 0.5f}, {456, -42}, {150, 80}, GameText::Get("garage.restore", "Undo"),
                      kit.style.paper, kit.style.ink, 30);
    // The caption is empty because the plus, the price and the coin are separate children. The
    // price text also starts empty and is reached later through newBluePrintPrice.
    Button* add =
        kit.AddButton("New", b, {0, 0.5f}, {618, 0}, {200, 170}, "", kit.style.paper, kit.style.ink);
    RectTransform* plus = kit.AddRect("Plus", add->transform(), {0.5f, 1}, {0, -8}, {160, 90});
    kit.AddLabel(plus->transform(), "+", 90, kit.style.accent);
    RectTransform* price = kit.AddRect("Price", add->transform(), {0.5f, 0}, {14, 14}, {120, 50});
    parts.newBluePrintPrice = kit.AddLabel(price->transform(), "", 34, kit.style.ink);
    RectTransform* coin = kit.AddRect("Coin", add->transform(), {0, 0}, {16, 22}, {34, 34});
    Image* disc = kit.AddImage(coin, kit.style.gold, ImageShape::Circle);
    disc->outlineWidth = 4;
    disc->outlineColor = Color::Hex(0xC7901A);
    disc->raycastTarget = false;
    parts.newButton = add;
    parts.toInventoryButton =
        kit.AddButton("ToInventory", b, {0, 0.5f}, {832, 0}, {160, 170},
                      GameText::Get("garage.to_inventory", "Remove"), kit.style.paper, kit.style.ink, 34);
    parts.testDriveButton =
        kit.AddButton("TestDrive", b, {0, 0.5f}, {1006, 0}, {198, 170},
                      GameText::Get("garage.test_drive", "Test drive"), kit.style.paper, kit.style.ink, 38);
    // Play and Exit hang on the canvas, outside the band, yet they belong to the same Parts.
    // Hiding or moving the band would leave these two where they are.
    parts.playButton =
        kit.AddButton("Play", canvas, {1, 0}, {-20, 20}, {660, 170},
                      GameText::Get("lobby.start", "Play") + "  ▶", kit.style.accent, Color::White(), 80);
    parts.exitButton =
        kit.AddButton("Exit", canvas, {0, 1}, {20, -26}, {200, 110},
                      "◀ " + GameText::Get("garage.exit", "Exit"), kit.style.paper, kit.style.ink, 46);
    parts.exitButton->gameObject().AddComponent<BackKeyButton>();
    auto* panel = band->gameObject().AddComponent<ConstructorDownPanel>();
    panel->SetParts(parts);
    return {panel, list};
}

// A dialog's shade, panel, title, the price line, the confirm and close buttons.
RectTransform* DialogFrame(Scene& scene, Transform& canvas, const char* name, const std::string& title,
                           RectTransform*& root, Text*& price, Button*& confirm, Button*& close) {
    // Sets all four reference arguments before it returns, so callers may start them at null. The
    // dialog component belongs on root, which covers the canvas, while the returned panel is for
    // callers that add content of their own.
    const Widgets kit(scene);
    root = kit.AddStretched(name, canvas);
    // Stretched over the whole canvas, the shade dims the garage and also catches touches meant
    // for the widgets behind the dialog.
    kit.AddImage(root, Color::Black().WithAlpha(0.5f), ImageShape::Rect);
    root->gameObject().AddComponent<CanvasGroup>();
    RectTransform* panel = kit.AddRect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {820, 600});
    Panel(kit, panel, kit.style.panel, 40);
    Transform& p = panel->transform();
    RectTransform* titleRect = kit.AddRect("Title", p, {0.5f, 1}, {0, -36}, {600, 90});
    kit.AddLabel(titleRect->transform(), title, 64, kit.style.gold);
    RectTransform* priceRect = kit.AddRect("Price", p, {0.5f, 0}, {0, 170}, {700, 80});
    // Left empty here: the buy dialogs pass the label on to their component, and the delete dialog
    // uses it for its question.
    price = kit.AddLabel(priceRect->transform(), "", 54, Color::White());
    confirm = kit.AddButton("Buy", p, {0.5f, 0}, {0, 40}, {340, 120}, GameText::Get("garage.buy", "Buy"),
                            kit.style.accent, Color::White(), 58);
    close =
        kit.AddButton("Close", p, {1, 1}, {-20, -20}, {100, 100}, "✕", kit.style.paper, kit.style.ink, 56);
    return panel;
}

BuyItemDialog* BuildBuyItemDialog(Scene& scene, Transform& canvas) {
    const Widgets kit(scene);
    RectTransform* root = nullptr;
    Text* price = nullptr;
    Button *confirm = nullptr, *close = nullptr;
    RectTransform* panel =
        DialogFrame(scene, canvas, "BuyItemDialog", GameText::Get("garage.buy_item", "Buy this item?"), root,
                    price, confirm, close);
    RectTransform* icon = kit.AddRect("Icon", panel->transform(), {0.5f, 0.5f}, {0, 40}, {200, 200});
    // Starts fully transparent, so no blank square shows before the dialog has a picture for the
    // item.
    Image* iconImage = kit.AddImage(icon, Color::Clear(), ImageShape::Rect);
    iconImage->raycastTarget = false;
    auto* dialog = root->gameObject().AddComponent<BuyItemDialog>();
    // The name is the controller's own constant, so the dialog and the code that asks for it
    // cannot drift apart in spelling.
    dialog->SetDialogName(BuyItemController::BuyItemDialogName);
    dialog->SetCloseButton(close);
    dialog->SetParts(confirm, price, iconImage);
    return dialog;
}

BuyBlueprintDialog* BuildBuyBlueprintDialog(Scene& scene, Transform& canvas) {
    RectTransform* root = nullptr;
    Text* price = nullptr;
    Button *confirm = nullptr, *close = nullptr;
    // The returned panel is not needed, as this dialog adds nothing to the common frame.
    DialogFrame(scene, canvas, "BuyBlueprintDialog",
                GameText::Get("garage.buy_blueprint", "A new blueprint?"), root, price, confirm, close);
    auto* dialog = root->gameObject().AddComponent<BuyBlueprintDialog>();
    dialog->SetDialogName(BuyBlueprintController::BuyBlueprintDialogName);
    dialog->SetCloseButton(close);
    dialog->SetParts(confirm, price);
    return dialog;
}

AskDialog* BuildDeleteDialog(Scene& scene, Transform& canvas) {
    RectTransform* root = nullptr;
    // Passed to DialogFrame in place of the price, so the question appears on the price line.
    Text* message = nullptr;
    Button *confirm = nullptr, *close = nullptr;
    DialogFrame(scene, canvas, "DeleteBlueprintDialog",
                GameText::Get("garage.delete_title", "Delete the blueprint?"), root, message, confirm, close);
    message->text = GameText::Get("garage.delete_question", "The blueprint is lost for good.");
    // DialogFrame captions the confirm button for buying; the label is replaced here because this
    // dialog confirms a deletion.
    confirm->gameObject().GetComponentInChildren<Text>()->text = GameText::Get("dialog.yes", "Yes");
    auto* dialog = root->gameObject().AddComponent<AskDialog>();
    dialog->SetDialogName(GarageController::DeleteBlueprintDialogName);
    dialog->SetCloseButton(close);
    // Only the confirm button is handed over. The question is fixed text written above, so the
    // component gets no label for it.
    dialog->SetParts(confirm, nullptr, nullptr);
    return dialog;
}

// The garage's floor and back wall in the world, behind the truck.
void BuildRoom(Scene& scene) {
    // The three sprites share z = 5, so their sorting orders decide what covers what: wall -20,
    // floor -19, light -18. The order matters because they overlap: the wall reaches down to y =
    // -6, while the floor's upper edge is at -4.1 + 2.5 = -1.6.
    GameObject* wall = scene.CreateGameObject("Wall");
    wall->transform().SetPosition({0, 1, 5});
    auto* wallSprite = wall->AddComponent<SpriteRenderer>();
    wallSprite->size = {40, 14};
    wallSprite->color = kWall;
    wallSprite->sortingOrder = -20;
    GameObject* floor = scene.CreateGameObject("Floor");
    floor->transform().SetPosition({0, -4.1f, 5});
    auto* floorSprite = floor->AddComponent<SpriteRenderer>();
    floorSprite->size = {40, 5};
    floorSprite->color = kFloor;
    floorSprite->sortingOrder = -19;
    GameObject* lamp = scene.CreateGameObject("Spot");
    // Derived from the truck's position, so the patch of light follows when that constant is
    // changed.
    lamp->transform().SetPosition({kTruckPosition.x, kTruckPosition.y - 0.2f, 5});
    auto* lampSprite = lamp->AddComponent<SpriteRenderer>();
    lampSprite->shape = SpriteShape::Circle;
    lampSprite->size = {8.5f, 5.5f};
    lampSprite->color = Color::White().WithAlpha(0.45f);
    lampSprite->sortingOrder = -18;
}

}  // namespace

// The container may be null. The pictures then get no catalogues, and the screen's objects are
// still created.
void ConstructorScene::Build(Scene& scene, DiContainer* app) {
    const Widgets kit(scene);
    // Paired with EndBatch at the end. Nothing returns in between, and an early return added to
    // this function would have to close the batch first; the return inside the installer leaves
    // only the installer.
    scene.BeginBatch();
    Transform& canvas = kit.CreateCanvas(kWall);
    BuildRoom(scene);

    auto* pictures = scene.CreateGameObject("ItemPictures")->AddComponent<ItemPictures>();
    pictures->SetCatalogues(app ? app->TryResolve<VehiclePartsFactorySettings>() : nullptr,
                            app ? app->TryResolve<SkinsSettings>() : nullptr);
    // Made before the side panel, because BuildSidePanel passes this label on to the ContentUI.
    Text* coins = kit.AddCoinsBadge(canvas, {0, 1}, {240, -30});
    SidePanel side = BuildSidePanel(scene, canvas, coins);
    BottomPanel bottom = BuildBottomPanel(scene, canvas);
    BuyItemDialog* buyItem = BuildBuyItemDialog(scene, canvas);
    BuyBlueprintDialog* buyBlueprint = BuildBuyBlueprintDialog(scene, canvas);
    AskDialog* deleteBlueprint = BuildDeleteDialog(scene, canvas);
    auto* dialogs = canvas.gameObject().AddComponent<ConstructorDialogs>();
    dialogs->SetDialogList({buyItem, buyBlueprint, deleteBlueprint});

    // The blueprint pictures: a camera on the truck, drawing only when a picture is taken.
    CameraScreenshot* screenshot = CameraScreenshot::Create(
        scene, {kTruckPosition.x, kTruckPosition.y - 0.55f, -10}, 1.8f, Color::Hex(0xF4F7FA), 240, 160);

    // Only the object and an empty component are made here, so that the installer can capture the
    // pointer. The component gets what it works with in Construct, at the end of the installer.
    GameObject* garageObject = scene.CreateGameObject("GarageController");
    garageObject->transform().SetPosition(kTruckPosition);
    auto* garage = garageObject->AddComponent<GarageController>();

    // Copied out of the two structs so that the lambda can capture them by name as plain pointers.
    ContentUI* inventory = side.ui;
    VehicleParametersUI* bars = side.bars;
    ConstructorDownPanel* panel = bottom.panel;
    ConstructorGarageUI* list = bottom.list;
    // The pointers are captured by value, since the locals of Build may be gone when this runs.
    // The scene is captured by reference and must still exist then.
    Installer installer = [&scene, inventory, bars, panel, list, dialogs, screenshot,
                           garage](DiContainer& c) {
        auto* partsSettings = c.Resolve<VehiclePartsFactorySettings>();
        auto* constructor = c.Resolve<VehicleConstructorSettings>();
        auto* model = c.Resolve<PlayerGameModel>();
        // Checked before the first binding, so a missing setting leaves the container without any
        // of the services below, and the garage is never constructed on half of them.
        if (!partsSettings || !constructor || !model) {
            Log::Error(
                "ConstructorScene: the garage needs the parts catalogue, the constructor settings and the "
                "player model");
            return;
        }
        // Services are created in the order of their needs: the factory first, then the sockets,
        // then the builder that uses both. Later constructors receive plain references, so the
        // shared pointers bound into the container are what can keep these objects alive once this
        // function's locals are gone.
        auto factory = std::make_shared<VehiclePartFactory>(*partsSettings, scene);
        // Installed before the factory is given to anyone else, so no part can be made through it
        // without its move sensor.
        factory->SetGaragePartSetup([](GameObject& part) { InputMoveSensor::AddTo(part); });
        c.BindInstance(factory).As<IVehiclePartFactory>();
        auto sockets = std::make_shared<PartSocketsSystem>(*factory);
        c.BindInstance(sockets);
        Button* toInventory = panel->ToInventoryButton();
        // Receives the address of the button's click event, or null when the panel has no such
        // button. The pointer is valid only as long as the button exists.
        auto parts =
            std::make_shared<PartsController>(*factory, toInventory ? &toInventory->OnClick : nullptr);
        c.BindInstance(parts);
        auto builder = std::make_shared<Builder>(*factory, *sockets);
        c.BindInstance(builder);
        auto input = std::make_shared<GameInputSystem>(scene);
        c.BindInstance(input);
        c.BindInstance(std::make_shared<VehicleBuilderInput>(*input, scene));
        c.BindInstance(std::make_shared<ItemToPart>(*factory, *inventory, *input, *sockets));
        // A reference into the settings object, not a copy; the controllers below are all given
        // this same list.
        const std::vector<ContentUISettings>& contents = constructor->Contents;
        auto models = ContentUIModel::Build(contents, model->InventoryModel.get(), model->PlayerSkinsModel);
        // Copies the vector but not the models: the bound list and the ContentController receive
        // shared pointers to the same objects, so a change to a model is seen through both.
        c.BindInstance(std::make_shared<std::vector<std::shared_ptr<ContentUIModel>>>(models));
        c.BindInstance(std::make_shared<ContentController>(contents, std::vector<ContentUI*>{inventory},
                                                           models, *model, *factory));
        // The garage's state is asked for through a function, so the controller gets the answer of
        // the moment and not the one from installation time.
        c.BindInstance(std::make_shared<BuyItemController>(std::vector<ContentUI*>{inventory}, *model,
                                                           *dialogs, contents,
                                                           [garage] { return garage->IsBusy(); }));
        c.BindInstance(std::make_shared<SkinItemsController>(*inventory, *model));
        c.BindInstance(std::make_shared<TopPanelController>(*inventory, *model));
        c.BindInstance(std::make_shared<VehicleParametersUIController>(*bars, contents, *sockets));
        c.BindInstance(std::make_shared<DownPanelController>(*panel, *parts, *sockets, *list));
        // The garage is passed here before its Construct has run, so at this point the controller
        // may keep the reference but cannot count on a working garage.
        c.BindInstance(std::make_shared<BuyBlueprintController>(
            *dialogs, *panel, *garage, constructor->BluePrintSettings, *model, *list));
        // Comes last, when the services and controllers around the garage exist. The scene loader
        // is the one optional piece: it is fetched with TryResolve, is not part of the check above
        // and may arrive as null.
        garage->Construct(*builder, *model, c.TryResolve<ISceneLoader>(), *list, *panel, *screenshot,
                          dialogs);
    };
    // Created after all the widgets, because the installer uses them and may run as soon as the
    // component is added.
    scene.CreateGameObject("SceneContext")
        ->AddComponent<SceneContext>(app, std::vector<Installer>{installer});
    scene.EndBatch();
}

}  // namespace lh
