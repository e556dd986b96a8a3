/*
 * Builds the lobby in one batch, from back to front: the landscape, the title, the menu buttons,
 * the promotion, the developer panel if asked for, the dialogs and the seven-day panel. Helpers
 * build the larger pieces and return the component that later steps need, while the buttons and
 * counters are gathered in one set of parts for the LobbyUI. Services are looked up in the
 * application's container and may be absent, in which case the piece is built without them. The
 * scene's container is made last, from the finished components.
 */
#include "game/scenes/StartScene.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/platform/ExternalUrl.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/DecayPromo.h"
#include "game/ads/PromoReel.h"
#include "game/ads/PrivacyOptionsButton.h"
#include "game/level/play/AskDialog.h"
#include "game/base/ISceneLoader.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/constructor/garage/PlayableVehiclePicture.h"
#include "game/base/SceneNames.h"
#include "game/navigation/AnimatedToggle.h"
#include "game/navigation/ControllersInstallers.h"
#include "game/navigation/DebugController.h"
#include "game/navigation/LobbyController.h"
#include "game/navigation/LobbyUI.h"
#include "game/navigation/LobbyUIInstallers.h"
#include "game/rewards/SevemDayPanelUI.h"
#include "game/rewards/SevenDayRewardsSettings.h"
#include "game/widgets/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/navigation/SettingsDialogView.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/KeyBindings.h"
#include "game/services/ConstructorDialogs.h"
#include "game/services/GameText.h"

namespace lh {
namespace {

const Color kGrass = Color::Hex(0x6CC070);
const Color kGrassDark = Color::Hex(0x4E9F57);
const Color kHill = Color::Hex(0xA8DDA0);
const Color kCloud = Color::Hex(0xFFFFFF).WithAlpha(0.85f);
const Color kTruck = Color::Hex(0xF28C28);
const Color kCargo = Color::Hex(0x247BA0);

// Adds one flat decorative image. It never takes raycasts, so the scenery cannot catch touches
// meant for the menu.
Image* Shape(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
             Color color, ImageShape shape, float radius = 24) {
    const Widgets kit(scene);
    Image* image = kit.AddImage(kit.AddRect(name, parent, anchor, offset, size), color, shape, radius);
    image->raycastTarget = false;
    return image;
}

// Hills, clouds, the ground and the player's truck: the flat picture behind the menu. The
// truck is the photograph of the vehicle the levels play with, once it is taken; until then,
// and where nothing can draw, a truck drawn with its cargo.
void BuildLandscape(Scene& scene, Transform& canvas, DiContainer* app) {
    const Widgets kit(scene);
    RectTransform* land = kit.AddStretched("Landscape", canvas);
    Transform& t = land->transform();
    Shape(scene, "Sun", t, {1, 1}, {-160, -200}, {170, 170}, kit.style.gold, ImageShape::Circle);
    Shape(scene, "Cloud", t, {0, 1}, {120, -250}, {260, 80}, kCloud, ImageShape::RoundedRect, 40);
    Shape(scene, "Cloud", t, {0, 1}, {200, -210}, {150, 90}, kCloud, ImageShape::Circle);
    Shape(scene, "Hill", t, {0, 0}, {-160, 40}, {900, 520}, kHill, ImageShape::Circle);
    Shape(scene, "Hill", t, {1, 0}, {220, 40}, {1000, 560}, kHill, ImageShape::Circle);
    Shape(scene, "Ground", t, {0.5f, 0}, {0, 0}, {2600, 190}, kGrass, ImageShape::Rect);
    // The edge strip reaches from 182 to 196 and so covers the ground's top at 190. The truck
    // below is placed at 196, which stands its wheels on the strip; move one and the other has to
    // follow.
    Shape(scene, "GroundEdge", t, {0.5f, 0}, {0, 182}, {2600, 14}, kGrassDark, ImageShape::Rect);

    RectTransform* truck = kit.AddRect("Truck", t, {0, 0}, {60, 196}, {420, 210});
    // The scale sits on the parent of both the drawing and the photograph, so the two shrink
    // alike, from 420 by 210 to 315 by 157.5.
    truck->transform().SetLocalScale({0.75f, 0.75f, 1});
    // All the drawn pieces share this one parent, so the whole drawing can be switched by a single
    // object when the photograph replaces it.
    RectTransform* drawn = kit.AddStretched("Drawn", truck->transform());
    Transform& tt = drawn->transform();
    Image* body = Shape(scene, "Body", tt, {0, 0}, {0, 46}, {420, 70}, kTruck, ImageShape::RoundedRect, 16);
    body->outlineWidth = 5;
    body->outlineColor = kit.style.ink;
    Image* cabin =
        Shape(scene, "Cabin", tt, {1, 0}, {-10, 110}, {120, 100}, kTruck, ImageShape::RoundedRect, 18);
    cabin->outlineWidth = 5;
    cabin->outlineColor = kit.style.ink;
    Shape(scene, "Window", tt, {1, 0}, {-30, 140}, {64, 50}, Color::Hex(0xCDEBF7), ImageShape::RoundedRect,
          10);
    Image* cargo =
        Shape(scene, "Cargo", tt, {0, 0}, {40, 110}, {210, 100}, kCargo, ImageShape::RoundedRect, 12);
    cargo->outlineWidth = 5;
    cargo->outlineColor = kit.style.ink;
    // The hub is offset by half the difference in size, (90 - 36) / 2 = 27, to share the wheel's
    // centre: for x = 50 both are centred at 95.
    for (float x : {50.f, 290.f}) {
        Shape(scene, "Wheel", tt, {0, 0}, {x, 0}, {90, 90}, kit.style.ink, ImageShape::Circle);
        Shape(scene, "Hub", tt, {0, 0}, {x + 27, 27}, {36, 36}, kit.style.muted, ImageShape::Circle);
    }
    RectTransform* photo = kit.AddStretched("Picture", truck->transform());
    Image* picture = kit.AddImage(photo, Color::White(), ImageShape::Rect);
    picture->raycastTarget = false;
    // The picture has no image yet and would cover the drawing with a white rectangle, so it
    // starts switched off.
    photo->gameObject().SetActive(false);
    // Either lookup may give null, without a container or without the entry in it; the component
    // is handed the null as it is.
    truck->gameObject().AddComponent<PlayableVehiclePicture>()->Construct(
        app ? app->TryResolve<VehiclePartsFactorySettings>() : nullptr,
        app ? app->TryResolve<PlayerGameModel>() : nullptr, *picture, drawn->gameObject());
}

// A row of the settings dialog: the label and a sliding switch.
Toggle* AddSwitch(Scene& scene, Transform& panel, const char* name, float y, const std::string& label) {
    const Widgets kit(scene);
    RectTransform* caption = kit.AddRect(name, panel, {0, 1}, {70, y}, {380, 110});
    kit.AddLabel(caption->transform(), label, 60, Color::White(), TextAnchor::MiddleLeft);

    // The caption hangs from the panel's left edge and the switch from its right edge, so the same
    // y puts them on one row whatever the panel's width.
    RectTransform* track = kit.AddRect("Switch", panel, {1, 1}, {-70, y - 10}, {220, 100});
    Image* back = kit.AddImage(track, kit.style.muted, ImageShape::RoundedRect, 50);
    back->outlineWidth = 5;
    back->outlineColor = kit.style.ink;
    auto* toggle = track->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = back;
    RectTransform* on = kit.AddStretched("On", track->transform());
    Image* onImage = kit.AddImage(on, kit.style.accent, ImageShape::RoundedRect, 50);
    onImage->raycastTarget = false;
    // The coloured layer is the toggle's graphic, shown while it is on; when off, the muted track
    // beneath is seen.
    toggle->graphic = onImage;
    RectTransform* knob = kit.AddRect("Knob", track->transform(), {0, 0.5f}, {0, 0}, {100, 100});
    // With its pivot on the left edge the knob's position is the distance from the start of the
    // track, which is how the two end positions below are measured.
    knob->pivot = {0, 0.5f};
    Image* knobImage = kit.AddImage(knob, Color::White(), ImageShape::Circle);
    knobImage->outlineWidth = 5;
    knobImage->outlineColor = kit.style.ink;
    knobImage->raycastTarget = false;
    // The knob rests at 120 or at 0. The first is the track's width less the knob's, 220 - 100, so
    // a change to either size must be carried over here.
    track->gameObject().AddComponent<AnimatedToggle>()->Configure(knob, 0.2f, Ease::OutQuad, 120, 0);
    return toggle;
}

// A lobby dialog's shade over the screen (its object, with the fade group) and its panel of
// that height in the middle.
RectTransform* DialogPanel(Scene& scene, Transform& canvas, const char* name, float height,
                           RectTransform*& root) {
    // Gives back two objects: the panel as the result, for the dialog's contents, and the
    // full-screen root through the reference, for the dialog's own component.
    const Widgets kit(scene);
    root = kit.AddStretched(name, canvas);
    // Unlike the decorative images, the shade does not give up raycasts, so touches beside the
    // panel do not fall through to the menu.
    kit.AddImage(root, Color::Black().WithAlpha(0.5f), ImageShape::Rect);
    // The fade group is on the root, so one alpha value fades the shade and the panel together.
    root->gameObject().AddComponent<CanvasGroup>();
    RectTransform* panel = kit.AddRect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {860, height});
    Image* back = kit.AddImage(panel, kit.style.panel, ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    return panel;
}

// The keys of every action under a heading, in two columns from the top of the panel down.
void AddKeysList(Scene& scene, Transform& panel, float top, const KeyBindings& bindings) {
    const Widgets kit(scene);
    RectTransform* header = kit.AddRect("KeysTitle", panel, {0.5f, 1}, {0, top}, {760, 56});
    kit.AddLabel(header->transform(), GameText::Get("settings.keys", "Keys"), 44, kit.style.gold);
    constexpr float kRow = 46, kColumn = 370;
    const std::vector<KeyBindings::Binding>& all = bindings.Bindings();
    // Rounded up, so the left column takes the odd one: nine actions give five on the left and
    // four on the right, and index 5 starts the right column at row 0. With no actions this is 0,
    // but the loop below then does not run and nothing is divided by it.
    const size_t perColumn = (all.size() + 1) / 2;
    for (size_t i = 0; i < all.size(); ++i) {
        const KeyBindings::Binding& b = all[i];
        std::string keys;
        // Several keys are joined with commas; an action with no key keeps its row and shows
        // nothing on the right.
        for (Key k : b.keys) keys += (keys.empty() ? "" : ", ") + KeyBindings::KeyName(k);
        // The column centres lie at -195 and 195. With 370 units each they span -380 to -10 and 10
        // to 380, which leaves a gap of 20 and matches the heading's width of 760.
        const float x = i < perColumn ? -kColumn / 2 - 10 : kColumn / 2 + 10;
        // The first row starts 60 below the heading's top to clear its height of 56, and each next
        // one is 46 lower. From a top of -475 the rows start at -535, -581, -627 and so on.
        const float y = top - 60 - kRow * static_cast<float>(i % perColumn);
        RectTransform* row = kit.AddRect("Keys" + b.action, panel, {0.5f, 1}, {x, y}, {kColumn, kRow - 4});
        // The name takes 236 and the keys 124 of the row's 370 units, so 10 stay free between
        // them; both labels shrink to fit.
        RectTransform* action = kit.AddRect("Action", row->transform(), {0, 0.5f}, {0, 0}, {236, kRow - 4});
        kit.AddLabel(action->transform(), GameText::Get("keys." + b.action, b.action), 32, Color::White(),
                     TextAnchor::MiddleLeft)
            ->bestFit = true;
        RectTransform* bound = kit.AddRect("Bound", row->transform(), {1, 0.5f}, {0, 0}, {124, kRow - 4});
        kit.AddLabel(bound->transform(), keys, 32, kit.style.gold, TextAnchor::MiddleRight)->bestFit = true;
    }
}

// Lays out the dialog from the top down. Both pointers may be null: without bindings the list of
// keys is left out, and the ads pointer is only passed on to the privacy button.
SettingsDialogView* BuildSettingsDialog(Scene& scene, Transform& canvas, AdsInitialization* ads,
                                        const KeyBindings* bindings) {
    const Widgets kit(scene);
    RectTransform* root = nullptr;
    // The additional 220 units make room for the list of keys. Four rows in a column end at -715,
    // above the privacy button, whose top is at -760 in the taller panel.
    Transform& p = DialogPanel(scene, canvas, "SettingsDialog", bindings ? 900 : 680, root)->transform();
    // Clear of the close button in the corner; long translations shrink to fit.
    RectTransform* title = kit.AddRect("Title", p, {0.5f, 1}, {0, -40}, {560, 110});
    kit.AddLabel(title->transform(), GameText::Get("settings.title", "Settings"), 76, kit.style.gold)
        ->bestFit = true;
    Toggle* music = AddSwitch(scene, p, "Music", -200, GameText::Get("settings.music", "Music"));
    Toggle* sound = AddSwitch(scene, p, "Sound", -350, GameText::Get("settings.sound", "Sound"));
    // The heading starts at -475 to stay below the sound switch, which ends at -460.
    if (bindings) AddKeysList(scene, p, -475, *bindings);
    Button* close =
        kit.AddButton("Close", p, {1, 1}, {-20, -20}, {110, 110}, "✕", kit.style.paper, kit.style.ink, 60);
    // Shown only where the consent service requires privacy options.
    Button* privacy =
        kit.AddButton("PrivacyOptions", p, {0.5f, 0}, {0, 40}, {460, 100},
                      GameText::Get("privacy.button", "Privacy options"), kit.style.paper, kit.style.ink, 46);
    privacy->gameObject().AddComponent<PrivacyOptionsButton>()->Initialize(ads);

    // The view goes on the root rather than the panel, beside the fade group, so it has the shade
    // and the panel under it.
    auto* view = root->gameObject().AddComponent<SettingsDialogView>();
    view->SetCloseButton(close);
    view->SetToggles(music, sound);
    return view;
}

// "Quit the game?" with yes and no (no, the close button, also answers Escape).
AskDialog* BuildQuitDialog(Scene& scene, Transform& canvas) {
    // Reuses the question dialog of the levels, with its two buttons side by side: at -170 and 170
    // and 280 wide they leave 60 units between them.
    const Widgets kit(scene);
    RectTransform* root = nullptr;
    Transform& p = DialogPanel(scene, canvas, "QuitDialog", 440, root)->transform();
    RectTransform* question = kit.AddRect("Message", p, {0.5f, 1}, {0, -50}, {760, 160});
    Text* message = kit.AddLabel(question->transform(),
                                 GameText::Get("lobby.quit_question", "Quit the game?"), 64, Color::White());
    Button* yes = kit.AddButton("Yes", p, {0.5f, 0}, {-170, 50}, {280, 120},
                                GameText::Get("dialog.yes", "Yes"), kit.style.accent, Color::White(), 58);
    Button* no = kit.AddButton("No", p, {0.5f, 0}, {170, 50}, {280, 120}, GameText::Get("dialog.no", "No"),
                               kit.style.paper, kit.style.ink, 58);
    auto* dialog = root->gameObject().AddComponent<AskDialog>();
    // The name is the controller's own constant, so the dialog and the code that refers to it
    // cannot drift apart.
    dialog->SetDialogName(LobbyController::QuitDialogName);
    dialog->SetCloseButton(no);
    dialog->SetParts(yes, message, nullptr);
    return dialog;
}

// Wires each developer button to one method of the controller it returns. The full-size buttons
// are 100 high and 120 apart, from -30 down to -870; the row of small ones at -985 ends at -1055,
// just inside the panel's 1070.
DebugController* BuildDebugPanel(Scene& scene, Transform& canvas, DiContainer* app) {
    const Widgets kit(scene);
    RectTransform* panel = kit.AddRect("DebugPanel", canvas, {0, 0.5f}, {30, 0}, {560, 1070});
    kit.AddImage(panel, kit.style.panel.WithAlpha(0.95f), ImageShape::RoundedRect, 30);
    Transform& p = panel->transform();
    // The controller has an object of its own because the panel is switched off at the end; placed
    // on the panel it would be inactive along with it.
    auto* debug = scene.CreateGameObject("DebugController")->AddComponent<DebugController>();
    Button* coins = kit.AddButton("AddCoins", p, {0.5f, 1}, {0, -30}, {480, 100},
                                  GameText::Get("debug.coins", "10000 coins"), kit.style.gold);
    // The handlers keep a plain pointer to the controller, which works because the buttons and the
    // controller live in the same scene.
    coins->OnClick.Add([debug] { debug->AddCoins(); });
    Button* worlds = kit.AddButton("OpenAllWorlds", p, {0.5f, 1}, {0, -150}, {480, 100},
                                   GameText::Get("debug.worlds", "Open all worlds"));
    worlds->OnClick.Add([debug] { debug->OpenAllWorlds(); });
    Button* levels = kit.AddButton("OpenAllLevels", p, {0.5f, 1}, {0, -270}, {480, 100},
                                   GameText::Get("debug.levels", "Open all levels"));
    levels->OnClick.Add([debug] { debug->OpenAllLevels(); });
    Button* rewarded = kit.AddButton("OpenRewarded", p, {0.5f, 1}, {0, -390}, {480, 100},
                                     GameText::Get("debug.rewarded", "Rewarded ad"));
    rewarded->OnClick.Add([debug] { debug->OpenRewarded(); });
    Button* interstitial = kit.AddButton("OpenInterstitial", p, {0.5f, 1}, {0, -510}, {480, 100},
                                         GameText::Get("debug.interstitial", "Interstitial ad"));
    interstitial->OnClick.Add([debug] { debug->OpenInterstitial(); });
    Button* consent = kit.AddButton("ResetConsent", p, {0.5f, 1}, {0, -630}, {480, 100},
                                    GameText::Get("debug.consent", "Reset consent"));
    consent->OnClick.Add([debug] { debug->ResetConsent(); });
    Button* period = kit.AddButton("ShortAdPeriod", p, {0.5f, 1}, {0, -750}, {480, 100},
                                   GameText::Get("debug.ad_period", "Ads every 10 s"));
    period->OnClick.Add([debug] { debug->ShortenAdPeriod(); });
    // The seven-day shortcuts share a row.
    const struct {
        const char* name;
        const char* key;
        const char* label;
        float x;
        // A pointer to the method to call, so one loop can make and wire all three buttons.
        void (DebugController::*action)();
    } days[] = {{"SevenDayActivateDay7", "debug.day7", "Day 7", -162, &DebugController::SevenDayActivateDay7},
                {"SevenDayNextDay", "debug.next_day", "+1 day", 0, &DebugController::SevenDayNextDay},
                {"SevenDayReset", "debug.days_reset", "Days 0", 162, &DebugController::SevenDayReset}};
    // At 150 wide and 162 apart the three leave gaps of 12 and span 474 units, about the width of
    // the 480 unit buttons above.
    for (const auto& d : days) {
        Button* b = kit.AddButton(d.name, p, {0.5f, 1}, {d.x, -985}, {150, 70}, GameText::Get(d.key, d.label),
                                  {}, {}, 34);
        // Copied out of the table for the handler to keep: the table is local, and a reference
        // into it would be dead by the time of the click.
        auto action = d.action;
        b->OnClick.Add([debug, action] { (debug->*action)(); });
    }
    Button* editor = kit.AddButton("LevelEditor", p, {0.5f, 1}, {0, -870}, {480, 100},
                                   GameText::Get("debug.editor", "Level editor"));
    // Looked up once while building. When there is no loader the button is still shown, but a
    // click on it does nothing.
    ISceneLoader* loader = app ? app->TryResolve<ISceneLoader>() : nullptr;
    editor->OnClick.Add([loader] {
        if (loader) loader->LoadScene(SceneNames::EditorScene);
    });
    // Beside the panel: the panel is full.
    RectTransform* message = kit.AddRect("Message", p, {1, 0}, {500, 10}, {480, 80});
    Text* text = kit.AddLabel(message->transform(), "", 40, Color::White());
    debug->SetParts(&panel->gameObject(), text);
    // Hidden until something switches it on. The message is a child of the panel and is hidden and
    // shown with it.
    panel->gameObject().SetActive(false);
    return debug;
}

// The promotion of Decay at the right of the menu: its clip (a little rover driving to and
// fro), the button that opens its store page, and the "more games" entry that takes its place
// once the promotion was followed.
void BuildPromo(Scene& scene, Transform& canvas, const AdsSettings* ads) {
    // Builds both states of the corner, the promotion and the entry that replaces it, and leaves
    // the choice between them to the DecayPromo component.
    const Widgets kit(scene);
    const std::string url = ads ? ads->_promoStoreUrl : std::string();
    // This button stands at 230 to 330 above the bottom edge, inside the 190 to 430 that the
    // promotion covers at the same right offset. The two share the place, which is why DecayPromo
    // is given both.
    Button* more =
        kit.AddButton("MoreGames", canvas, {1, 0}, {-30, 230}, {280, 100},
                      GameText::Get("promo.more_games", "More games"), kit.style.paper, kit.style.ink, 44);
    // The handler keeps its own copy of the address, so it does not need the settings object to
    // stay alive.
    more->OnClick.Add([url] { OpenExternalUrl(url); });

    RectTransform* panel = kit.AddRect("DecayPromo", canvas, {1, 0}, {-30, 190}, {280, 240});
    Image* back = kit.AddImage(panel, Color::Hex(0x3B2F6B), ImageShape::RoundedRect, 28);
    back->outlineWidth = 5;
    back->outlineColor = kit.style.ink;
    Transform& p = panel->transform();
    RectTransform* title = kit.AddRect("Title", p, {0.5f, 1}, {0, -12}, {256, 46});
    kit.AddLabel(title->transform(), GameText::Get("promo.title", "Our game DECAY"), 34, kit.style.gold)
        ->bestFit = true;
    RectTransform* screen = kit.AddRect("Reel", p, {0.5f, 1}, {0, -64}, {250, 80});
    kit.AddImage(screen, Color::Hex(0x1B1533), ImageShape::RoundedRect, 14)->raycastTarget = false;
    RectTransform* rover = kit.AddRect("Rover", screen->transform(), {0.5f, 0.5f}, {0, -4}, {70, 44});
    Image* body = kit.AddImage(rover, Color::Hex(0x9BE15D), ImageShape::RoundedRect, 10);
    body->raycastTarget = false;
    // Wheels of 26 centred at -22 and 22 reach out to -35 and 35, flush with the ends of the 70
    // wide body.
    for (float x : {-22.f, 22.f}) {
        RectTransform* wheel = kit.AddRect("Wheel", rover->transform(), {0.5f, 0}, {x, -14}, {26, 26});
        kit.AddImage(wheel, kit.style.ink, ImageShape::Circle)->raycastTarget = false;
    }
    auto* reel = screen->gameObject().AddComponent<PromoReel>();
    reel->SetActor(rover, 80);
    Button* play =
        kit.AddButton("DecayButton", p, {0.5f, 0}, {0, 14}, {240, 76},
                      GameText::Get("promo.play", "Get it") + " ▶", kit.style.accent, Color::White(), 40);

    auto* promo = panel->gameObject().AddComponent<DecayPromo>();
    // All three parts are set before Configure is called, so the component has them at hand when
    // it gets the address.
    promo->player = reel;
    promo->decayButton = play;
    promo->moreGames = &more->gameObject();
    // The function that opens a page is passed in along with the address, so the component does
    // not have to call a fixed one.
    promo->Configure(url, OpenExternalUrl);
}

}  // namespace

// The order of the calls is the drawing order: what is made later lies over what was made before.
// The landscape therefore comes first and the dialogs, whose shades must cover the menu, after all
// the buttons.
void StartScene::Build(Scene& scene, DiContainer* app, bool developer) {
    const Widgets kit(scene);
    scene.BeginBatch();
    Transform& canvas = kit.CreateCanvas(kit.style.sky);
    BuildLandscape(scene, canvas, app);

    // Below the coins and stars badges in the corner, even on a 4:3 screen.
    RectTransform* shadow = kit.AddRect("TitleShadow", canvas, {0.5f, 1}, {7, -157}, {900, 140});
    kit.AddLabel(shadow->transform(), "LINEHAUL", 140, kit.style.ink);
    RectTransform* title = kit.AddRect("Title", canvas, {0.5f, 1}, {0, -150}, {900, 140});
    kit.AddLabel(title->transform(), "LINEHAUL", 140, Color::White());

    LobbyUI::Parts parts;
    const Widgets::Counters counters = kit.AddCounters(canvas, {0, 1}, {40, -40});
    parts.playerCoins = counters.coins;
    parts.playerStars = counters.stars;
    parts.buttonSettings = kit.AddButton("Settings", canvas, {1, 1}, {-40, -40}, {130, 130}, "⚙",
                                         kit.style.paper, kit.style.ink, 96);
    parts.buttonQuit = kit.AddButton("Quit", canvas, {1, 0}, {-40, 40}, {340, 120},
                                     GameText::Get("lobby.quit", "Quit"), kit.style.paper, kit.style.ink, 58);
    parts.buttonStart =
        kit.AddButton("Start", canvas, {0.5f, 0.5f}, {0, 90}, {640, 170},
                      GameText::Get("lobby.start", "Play") + "  ▶", kit.style.accent, Color::White(), 88);
    // The three buttons share this height. At 380 wide with centres 410 apart they leave gaps of
    // 30 and span 1200 units around the middle.
    const float row = -110;
    parts.buttonLevels =
        kit.AddButton("Levels", canvas, {0.5f, 0.5f}, {-410, row}, {380, 130},
                      GameText::Get("lobby.levels", "Levels"), kit.style.paper, kit.style.ink, 58);
    parts.buttonWorlds =
        kit.AddButton("Worlds", canvas, {0.5f, 0.5f}, {0, row}, {380, 130},
                      GameText::Get("lobby.worlds", "Worlds"), kit.style.paper, kit.style.ink, 58);
    parts.buttonGarage =
        kit.AddButton("Garage", canvas, {0.5f, 0.5f}, {410, row}, {380, 130},
                      GameText::Get("lobby.garage", "Garage"), kit.style.paper, kit.style.ink, 58);

    BuildPromo(scene, canvas, app ? app->TryResolve<AdsSettings>() : nullptr);
    // Stays null outside developer mode, and the controllers' installer below is then given that
    // null.
    DebugController* debug = developer ? BuildDebugPanel(scene, canvas, app) : nullptr;
    // Without a container both lookups are null, which gives the shorter dialog with no list of
    // keys.
    SettingsDialogView* settings =
        BuildSettingsDialog(scene, canvas, app ? app->TryResolve<AdsInitialization>() : nullptr,
                            app ? app->TryResolve<KeyBindings>() : nullptr);
    AskDialog* quit = BuildQuitDialog(scene, canvas);
    auto* dialogs = canvas.gameObject().AddComponent<ConstructorDialogs>();
    // The installers get the dialogs through this component, so a dialog added to the lobby must
    // be entered in this list as well.
    dialogs->SetDialogList({settings, quit});
    // Starts with the default values, and these stay in use when the engine has no Resources
    // service to load from.
    SevenDayRewardsSettings sevenDays;
    if (Resources* resources = scene.engine().GetService<Resources>())
        LoadSettings(*resources, SevenDayRewardsSettings::Path, sevenDays);
    // Made after the dialogs, and the last of the parts to be filled in; only then are the parts
    // given to the LobbyUI.
    parts.sevenDayPanelUI = SevemDayPanelUI::Create(scene, canvas, sevenDays);
    auto* ui = canvas.gameObject().AddComponent<LobbyUI>();
    ui->SetParts(parts);

    // The container comes last, since its installers take the finished ui, dialogs and debug
    // pointers. The application's container is its parent and may be null.
    GameObject* context = scene.CreateGameObject("SceneContext");
    context->AddComponent<SceneContext>(
        app, std::vector<Installer>{LobbyUIInstallers(ui, dialogs), ControllersInstallers(debug)});
    scene.EndBatch();
}

}  // namespace lh
