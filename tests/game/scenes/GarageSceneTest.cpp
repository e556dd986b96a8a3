// The garage as players use it, headless through the harness: the real scene of a run on a
// fresh data directory, driven by mouse strokes sampled once a frame. Prices and counts come
// from the shipped catalogue, so the tests hold whatever the catalogue asks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ConsentDialog.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/IconModel.h"
#include "game/constructor/InventoryModel.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/constructor/garage/ConstructorDownPanel.h"
#include "game/constructor/garage/ConstructorGarageUI.h"
#include "game/constructor/garage/ContentGroupItemUIModel.h"
#include "game/constructor/garage/ContentGroupTabUI.h"
#include "game/constructor/garage/ContentGroupUI.h"
#include "game/constructor/garage/ContentItemUI.h"
#include "game/constructor/garage/ContentUI.h"
#include "game/constructor/garage/GarageController.h"
#include "game/constructor/garage/VehicleBlueprintUI.h"
#include "game/constructor/garage/VehicleParametersUI.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameApplication.h"
#include "game/services/ConstructorDialogBase.h"
#include "tests/game/progress/TestDir.h"

namespace lh {
namespace {

// Fixture that runs the whole game on a harness and plays it by scripted mouse input. A test
// usually prepares coins, parts or blueprints through Model first, then calls Open, so the garage
// is built from that state. It then clicks or drags and reads the result from both the screen and
// the model. A restart is played by leaving the scene and calling Start again on the same data
// directory.
class Garage : public testing::Test {
protected:
    // The silent audio device is registered before Start, so the application finds the service in
    // the engine when it is built. The assertion sits in Start because a fatal gtest assertion
    // needs a void function and cannot stand in a constructor.
    Garage() {
        audio = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(audio.get());
        Start();
    }
    // The application goes first, while the engine, the audio device and the data directory it was
    // given still exist.
    ~Garage() override { app.reset(); }

    // A run of the game on the test's data directory (again: what a restart reads back).
    void Start() {
        // The old application has to be gone before the next is built: assigning over it would
        // construct the new one first, and two would share one engine and one directory for a
        // moment.
        app.reset();
        app = std::make_unique<GameApplication>(
            harness.engine(), GameApplicationOptions{LINEHAUL_ASSETS_DIR, dir.Path(), "en"});
        ASSERT_TRUE(app->Start());
    }
    // The garage, after the lobby of a first start asked for consent and the player accepted.
    void Open() {
        harness.engine().scenes().LoadNow("StartScene");
        // If no dialog turns up within the limit, the block below is skipped, so Open also serves
        // a later run in which consent is not asked again.
        harness.AdvanceUntil([&] { return Consent() != nullptr; }, 5);
        if (ConsentDialog* consent = Consent()) {
            harness.AdvanceSeconds(0.5f);
            Click(consent->AcceptButton());
            harness.AdvanceSeconds(0.5f);
        }
        harness.engine().scenes().LoadNow("ConstructorScene");
        // A few frames for the new scene to run before a test looks up its objects or measures
        // them.
        harness.Advance(3);
    }
    // An inactive dialog counts as none, so the result can serve as the condition of a wait.
    ConsentDialog* Consent() {
        ConsentDialog* dialog = harness.scene().FindObjectOfType<ConsentDialog>();
        return dialog && dialog->gameObject().ActiveInHierarchy() ? dialog : nullptr;
    }
    // Resolved anew on each call, so after Start it gives the model of the new run. Don't keep the
    // reference over a restart.
    PlayerGameModel& Model() { return *app->Container().Resolve<PlayerGameModel>(); }
    const ContentUISettings& Catalogue() {
        return app->Container().Resolve<VehicleConstructorSettings>()->Contents[0];
    }
    int Price(const std::string& item) { return Catalogue().GetItem(item)->Price; }
    std::string Active() { return harness.engine().scenes().ActiveName(); }

    // The lookups from here to Sockets dereference what they find without a check: they may be
    // called only while the garage scene is loaded.
    ContentUI& Panel() { return *harness.scene().FindObjectOfType<ContentUI>(); }
    ConstructorDownPanel& Down() { return *harness.scene().FindObjectOfType<ConstructorDownPanel>(); }
    ConstructorGarageUI& Blueprints() { return *harness.scene().FindObjectOfType<ConstructorGarageUI>(); }
    GarageController& Controller() { return *harness.scene().FindObjectOfType<GarageController>(); }
    // This one comes from the container of the scene, not from that of the application as Model
    // does.
    PartSocketsSystem& Sockets() {
        return *SceneContext::Of(harness.scene())->Container().Resolve<PartSocketsSystem>();
    }
    ContentItemUI& Item(const std::string& name) { return *Panel().GetItem(name); }
    std::string CountText(const std::string& name) { return Item(name).GetParts().count->text; }
    // Reads the button's own active flag, not that of its parents, so the answer doesn't depend on
    // which tab is open.
    bool BuyShown(const std::string& name) { return Item(name).GetParts().buy->gameObject().ActiveSelf(); }
    ConstructorDialogBase* OpenDialog() { return ConstructorDialogBase::TopOpen(harness.scene()); }

    // Headless, nothing draws: the panels are laid out here, as every drawn frame does.
    Vec2 Centre(const Component* c) {
        // Without the refresh the rectangle could still be that of the layout before a tab or a
        // dialog changed it. For the same reason a centre should be taken just before it is used.
        // The component's object must have a RectTransform.
        harness.scene().System<CanvasSystem>().Refresh();
        return c->GetComponent<RectTransform>()->CanvasRect().Center();
    }
    Vec2 Screen(Vec3 world) { return Camera::Main(harness.scene())->WorldToScreen(world); }

    void ClickAt(Vec2 at) {
        // Press and release fall on two successive frames, so each is sampled on its own. From
        // frame 100 the press is at 100 and the release at 101, and the three frames advanced
        // cover both and one more.
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 1, ScriptedInput::Kind::MouseUp, at, 0});
        harness.Advance(3);
    }
    void Click(const Component* c) { ClickAt(Centre(c)); }
    void Tab(PartType kind) { Click(Panel().GetGroup(kind)->Tab()); }
    // The dialog on top confirmed with its buy (or yes) button, after its fade in.
    void Confirm() {
        harness.AdvanceSeconds(0.6f);
        // A failed assertion here ends only this helper. The test goes on, and its own
        // expectations then fail as well.
        ConstructorDialogBase* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        // The confirming button is found by its object name "Buy", in the delete question too.
        // Renaming it in a dialog breaks the tests that use it.
        Button* confirm = nullptr;
        for (Button* b : dialog->gameObject().GetComponentsInChildren<Button>())
            if (b->gameObject().Name() == "Buy") confirm = b;
        ASSERT_NE(confirm, nullptr);
        Click(confirm);
        harness.AdvanceSeconds(0.6f);
    }
    // A mouse stroke through the points, one sample a frame, with the press held at the first.
    void Stroke(const std::vector<Vec2>& points) {
        // Drag only writes the stroke into the script and returns its end frame. The frames still
        // have to be run: from frame 100 to an end at 110 that is 13, three of them after the end
        // for the drop to take effect.
        const int end = harness.script().Drag(harness.FrameNumber(), points);
        harness.Advance(end - harness.FrameNumber() + 3);
    }
    // From `from` to `to` in steps of about `step` pixels a frame (10 world units a second is
    // 18 pixels), with a little jitter.
    static std::vector<Vec2> Path(Vec2 from, Vec2 to, float step, std::vector<Vec2> points = {}) {
        const Vec2 d = to - from;
        // Rounding down makes the real step at least as long as the one asked for: 100 pixels at
        // 18 give 5 steps of 20. The minimum of 1 keeps the division below valid when both points
        // are the same or closer than a step.
        const int n = std::max(1, static_cast<int>(d.Length() / step));
        for (int i = 0; i <= n; ++i) {
            // One pixel down or up in turn, as a hand is never quite steady. The first and last
            // points get none, so the press and the drop land exactly where the test asked.
            const float jitter = (i % 2 ? 1.f : -1.f);
            // Points are added behind those passed in, which lets a test join two legs into one
            // stroke. The corner then appears twice, as the end of one leg and the start of the
            // next.
            points.push_back(from + d * (static_cast<float>(i) / n) + Vec2{0, i > 0 && i < n ? jitter : 0});
        }
        return points;
    }
    // Asks the system again on each call, because building a blueprint can replace the sockets. An
    // index beyond the sockets throws from at().
    VehiclePartSocket* WheelSocket(int index) {
        return Sockets().GetAllPartSockets(PartType::Wheel).at(index);
    }
    // An empty string stands for a socket without a part, and for a null socket as well.
    std::string MountedOn(VehiclePartSocket* socket) {
        return socket && socket->Connector() ? socket->Connector()->PartName : "";
    }

    // Members are destroyed from the last to the first, so the harness, whose engine the others
    // use, must stay at the top and the application at the bottom.
    TestHarness harness;
    TestDir dir;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<GameApplication> app;
};

TEST_F(Garage, AFreshPlayerSeesTheBaseVehicleBuiltWithItsCountsAndPrices) {
    Open();
    EXPECT_EQ(Active(), "ConstructorScene");
    ASSERT_EQ(Blueprints().Blueprints().size(), 1u);
    EXPECT_EQ(Model().GarageModel->CurrentVehicle()->VehicleName, "BaseVehicle");
    EXPECT_EQ(Model().GarageModel->LastAssembledVehicleIndex, 0);
    // The price is the last text below the button.
    EXPECT_EQ(Down().NewButton()->gameObject().GetComponentsInChildren<Text>().back()->text, "2000");
    EXPECT_FALSE(Down().NewButton()->interactable);  // no coins yet
    EXPECT_TRUE(Down().PlayButton()->interactable);
    EXPECT_TRUE(Down().TestDrive()->interactable);
    EXPECT_FALSE(Down().ToInventoryButton()->interactable);
    // Both owned wheels are on the truck: none left, the overlay shown.
    EXPECT_EQ(CountText("WheelType1"), "0");
    EXPECT_TRUE(Item("WheelType1").GetParts().notActiveView->ActiveSelf());
    // The one frame owned is mounted and no second can be owned: no price button.
    EXPECT_FALSE(BuyShown("Frame2wSoft"));
    // An item not owned offers its price, greyed out without the coins.
    EXPECT_TRUE(BuyShown("WheelType2"));
    EXPECT_FALSE(Item("WheelType2").GetParts().buy->interactable);
    // The bars show the mounted parts.
    auto* bars = Panel().VehicleParametersUI();
    EXPECT_FLOAT_EQ(bars->PartValue(PartType::Wheel),
                    Catalogue().GetItem("WheelType1")->NormalizedParameterValue);
    EXPECT_FLOAT_EQ(bars->PartValue(PartType::Cabin),
                    Catalogue().GetItem("CabineType1")->NormalizedParameterValue);
}

TEST_F(Garage, BuyingAWheelSpendsItsPriceAndSurvivesARestart) {
    const int price = Price("WheelType2");
    // One coin more than the price: the 1 left at the end shows that exactly the price was taken,
    // which a balance of 0 would not tell from a wiped purse.
    Model().AddCoins(price + 1);
    Open();
    Tab(PartType::Wheel);
    ASSERT_TRUE(Item("WheelType2").GetParts().buy->interactable);
    Click(Item("WheelType2").GetParts().buy.Get());
    Confirm();
    EXPECT_EQ(Model().Coins.Value(), 1);
    EXPECT_EQ(CountText("WheelType2"), "1");
    EXPECT_FALSE(BuyShown("WheelType2"));  // a piece is free to mount: nothing to buy now
    EXPECT_TRUE(Model().InventoryModel->IsOwned("WheelType2"));
    // The garage is left, and a frame run, before Start destroys the application its scene was
    // using.
    harness.engine().scenes().LoadNow("StartScene");
    harness.Advance(1);
    // The new application is built on the same data directory, so the coins and the wheel below
    // must have been saved there.
    Start();
    EXPECT_EQ(Model().Coins.Value(), 1);
    EXPECT_TRUE(Model().InventoryModel->IsOwned("WheelType2"));
}

TEST_F(Garage, WithoutTheCoinsNothingIsBought) {
    const int price = Price("WheelType3");
    // One coin short, the closest case that must still be refused.
    Model().AddCoins(price - 1);
    Open();
    Tab(PartType::Wheel);

    Click(Item("WheelType3").GetParts().buy.Get());
    // As long as Confirm waits, so a dialog that did open would be found.
    harness.AdvanceSeconds(0.6f);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(Model().Coins.Value(), price - 1);
    EXPECT_FALSE(Model().InventoryModel->IsOwned("WheelType3"));
}

TEST_F(Garage, AConfirmationAfterTheCoinsDroppedBuysNothing) {
    const int price = Price("WheelType2");
    // Exactly the price, so the button is enabled and the dialog opens.
    Model().AddCoins(price);
    Open();
    Tab(PartType::Wheel);
    Click(Item("WheelType2").GetParts().buy.Get());
    // Takes a coin away while the question is already open. Confirm still presses the buy button,
    // so the purchase has to compare the coins with the price again at that moment and not rely on
    // the check made when the dialog opened.
    Model().GetCoins(1);
    Confirm();
    EXPECT_EQ(Model().Coins.Value(), price - 1);
    EXPECT_FALSE(Model().InventoryModel->IsOwned("WheelType2"));
}

TEST_F(Garage, AWheelPulledOutOfThePanelReplacesTheNearestWheel) {
    Model().InventoryModel->AddItem("WheelType2", 1);
    Open();
    Tab(PartType::Wheel);
    VehiclePartSocket* front = WheelSocket(0);
    // Aimed about 11 pixels beside the middle of the wheel, so the drop has to find the nearest
    // socket rather than be given it.
    const Vec2 target = Screen(front->Position()) + Vec2{9, -6};
    const Vec2 press = Centre(&Item("WheelType2"));
    // The item's parent is the object that moves when the list scrolls, so its position tells
    // whether the drag also scrolled.
    RectTransform* list = Item("WheelType2").transform().Parent()->gameObject().GetComponent<RectTransform>();
    const Vec2 listAt = list->anchoredPosition;
    // Sideways out of the panel at 12 px a frame, then across to the wheel at about 18.
    std::vector<Vec2> stroke = Path(press, press - Vec2{132, 0}, 12);
    stroke = Path(press - Vec2{132, 0}, target, 18, stroke);
    Stroke(stroke);
    EXPECT_EQ(list->anchoredPosition.y, listAt.y);  // the list did not scroll after the take-out
    EXPECT_EQ(MountedOn(WheelSocket(0)), "WheelType2");
    EXPECT_EQ(MountedOn(WheelSocket(1)), "WheelType1");
    // The one piece owned is now on the truck, so 1 less 1 leaves none.
    EXPECT_EQ(CountText("WheelType2"), "0");
    EXPECT_EQ(CountText("WheelType1"), "1");  // the replaced wheel went back
    EXPECT_FALSE(BuyShown("WheelType1"));
    EXPECT_TRUE(Down().PlayButton()->interactable);
    // With two kinds of wheel mounted, the bar shows the better of the two values.
    EXPECT_FLOAT_EQ(Panel().VehicleParametersUI()->PartValue(PartType::Wheel),
                    std::max(Catalogue().GetItem("WheelType1")->NormalizedParameterValue,
                             Catalogue().GetItem("WheelType2")->NormalizedParameterValue));
}

TEST_F(Garage, ThePanelShowsAHeldPartThroughUntilTheFingerLifts) {
    Model().InventoryModel->AddItem("WheelType2", 1);
    Open();
    Tab(PartType::Wheel);
    const Vec2 press = Centre(&Item("WheelType2"));
    const CanvasGroup* panel = Panel().GetComponent<CanvasGroup>();
    // The drag is scripted here without Stroke, since Stroke runs past the lift and the test has
    // to look while the button is still down.
    const int end = harness.script().Drag(harness.FrameNumber(), Path(press, press - Vec2{300, 30}, 12));
    // Stops five frames before the end of the drag, when the part is already far outside the
    // panel. The ten frames further down then pass the lift.
    harness.Advance(end - harness.FrameNumber() - 5);
    EXPECT_FLOAT_EQ(panel->alpha, DropDownListUI::SeeThroughAlpha);
    harness.Advance(10);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

TEST_F(Garage, AVerticalDragScrollsTheListAndTakesNothingOut) {
    Model().InventoryModel->AddItem("WheelType2", 1);
    Open();
    Tab(PartType::Wheel);
    const Vec2 press = Centre(&Item("WheelType2"));
    RectTransform* list = Item("WheelType2").transform().Parent()->gameObject().GetComponent<RectTransform>();
    const Vec2 listAt = list->anchoredPosition;
    // The number of parts in the scene: a part taken out of the list would raise it.
    const size_t parts = Sockets().GetAllParts()->size();
    // Upwards with a little sideways wobble, then sideways: the press belongs to the list now.
    std::vector<Vec2> stroke = Path(press, press + Vec2{6, 60}, 12);
    stroke = Path(press + Vec2{6, 60}, press + Vec2{-150, 60}, 12, stroke);
    const int end = harness.script().Drag(harness.FrameNumber(), stroke);
    // The sideways leg is 156 pixels, 13 steps of 12 and so 14 points. Stopping 14 frames before
    // the end therefore looks at the list about when the upward leg is done. The 20 frames below
    // finish the stroke.
    harness.Advance(end - harness.FrameNumber() - 14);
    EXPECT_GT(list->anchoredPosition.y, listAt.y);  // scrolling while the finger is down
    harness.Advance(20);
    EXPECT_EQ(Sockets().GetAllParts()->size(), parts);
    // A part dropped in the air goes back to the count, so the count alone could hide a take-out.
    // That is why the number of parts is compared too.
    EXPECT_EQ(CountText("WheelType2"), "1");
}

TEST_F(Garage, UndoBuildsTheBlueprintAgainFromItsSavedText) {
    Open();
    const Vec2 wheel = Screen(WheelSocket(1)->Position());
    // Pulls the wheel some 335 pixels away, out of reach of its socket, and lets go. The other
    // tests that need an incomplete truck use the same stroke.
    Stroke(Path(wheel, wheel + Vec2{-60, 330}, 18));
    // Without this the expectations after the undo would also hold if the stroke had done nothing.
    ASSERT_EQ(MountedOn(WheelSocket(1)), "");
    Click(Down().RestoreButton());
    EXPECT_EQ(MountedOn(WheelSocket(0)), "WheelType1");
    EXPECT_EQ(MountedOn(WheelSocket(1)), "WheelType1");
    // The dropped wheel had gone back to the inventory. Building the saved truck takes it out
    // again, so the count returns from 1 to 0.
    EXPECT_EQ(CountText("WheelType1"), "0");
    EXPECT_TRUE(Down().PlayButton()->interactable);
}

TEST_F(Garage, ChoosingAnotherBlueprintSavesTheEditedOneAndBuildsTheChosen) {
    auto empty = std::make_shared<VehicleGarageModel>();
    empty->VehicleName = "BluePrint1";
    // A blueprint without any connection: only the root body is built from it, and it cannot be
    // driven.
    empty->VehicleAssembler = "{\"ConnectionModels\":[]}";
    Model().GarageModel->AddVehicle(empty);
    Open();
    ASSERT_EQ(Blueprints().Blueprints().size(), 2u);
    const Vec2 wheel = Screen(WheelSocket(1)->Position());
    Stroke(Path(wheel, wheel + Vec2{-60, 330}, 18));
    Click(Blueprints().Blueprints()[1].Get());
    // Changing the blueprint takes several frames, and the model and the sockets are read only
    // once the controller is no longer busy.
    harness.AdvanceUntil([&] { return !Controller().IsBusy(); }, 30);
    EXPECT_EQ(Model().GarageModel->CurrentVehicleIndex, 1);
    EXPECT_TRUE(Sockets().GetAllPartSockets(PartType::Wheel).empty());  // the root body alone
    EXPECT_FALSE(Down().PlayButton()->interactable);
    // The base truck was saved with the wheel it lost.
    EXPECT_FALSE(GarageModel::IsAssembled(Model().GarageModel->VehicleGarageModels[0].get()));
    // Going back builds the truck from what was saved on leaving it. The wheel is still missing,
    // which shows that the edit was kept and not undone.
    Click(Blueprints().Blueprints()[0].Get());
    harness.AdvanceUntil([&] { return !Controller().IsBusy(); }, 30);
    EXPECT_EQ(MountedOn(WheelSocket(0)), "WheelType1");
    EXPECT_EQ(MountedOn(WheelSocket(1)), "");
}

TEST_F(Garage, AnItemWithNothingLeftStaysInThePanel) {
    Open();
    Tab(PartType::Wheel);
    const Vec2 press = Centre(&Item("WheelType1"));
    // The stroke is one that would take a part out if any were left. The same number of parts
    // afterwards shows that none was made, not even for a moment that ended in a return.
    const size_t parts = Sockets().GetAllParts()->size();
    Stroke(Path(press, press - Vec2{300, 40}, 15));
    EXPECT_EQ(Sockets().GetAllParts()->size(), parts);
    EXPECT_EQ(CountText("WheelType1"), "0");
}

TEST_F(Garage, AWheelDroppedOffTheTruckGoesBackAndExitFallsBackToACompleteTruck) {
    Open();
    const Vec2 wheel = Screen(WheelSocket(1)->Position());
    Stroke(Path(wheel, wheel + Vec2{-60, 330}, 18));
    EXPECT_EQ(MountedOn(WheelSocket(1)), "");
    EXPECT_EQ(CountText("WheelType1"), "1");
    EXPECT_FALSE(Down().PlayButton()->interactable);
    // A test drive asks for a complete truck just as a level does, while the exit below stays
    // open.
    EXPECT_FALSE(Down().TestDrive()->interactable);
    Click(Down().ExitButton());
    harness.AdvanceUntil([&] { return Active() == "StartScene"; }, 30);
    EXPECT_EQ(Active(), "StartScene");
    // The only blueprint was left without a wheel: the base slot is reset for the levels.
    const GarageModel& garage = *Model().GarageModel;
    // The index still points at the base slot, but its text is now that of the base vehicle, so a
    // level started from here gets a complete truck.
    EXPECT_EQ(garage.CurrentVehicleIndex, 0);
    EXPECT_TRUE(GarageModel::IsAssembled(garage.PlayableVehicle().get()));
    EXPECT_EQ(garage.PlayableVehicle()->VehicleAssembler, GarageModel::BaseVehicleAssembler);
}

TEST_F(Garage, EscapeLeavesLikeExitButNotFromAnOpenDialog) {
    // Enough for the first new blueprint at 2000, which is what enables the button that opens the
    // dialog.
    Model().AddCoins(2999);
    Open();
    // Down and up on successive frames, like a click, so that each call is one separate key
    // stroke.
    const auto escape = [&] {
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::KeyDown, {}, 0, Key::Escape});
        harness.script().Add({f + 1, ScriptedInput::Kind::KeyUp, {}, 0, Key::Escape});
        harness.Advance(3);
    };
    Click(Down().NewButton());
    harness.AdvanceSeconds(0.6f);
    ASSERT_NE(OpenDialog(), nullptr);
    escape();
    EXPECT_EQ(Active(), "ConstructorScene") << "Escape first closes the dialog";
    // Time for the closing dialog to fade out. The second Escape must find none open, or it would
    // be spent on the dialog again.
    harness.AdvanceSeconds(0.6f);
    EXPECT_EQ(OpenDialog(), nullptr);
    escape();
    harness.AdvanceUntil([&] { return Active() == "StartScene"; }, 30);
    EXPECT_EQ(Active(), "StartScene");
}

TEST_F(Garage, ANewBlueprintCostsTheRisingPriceAndCanBeDeletedAgain) {
    Model().AddCoins(2999);
    Open();
    ASSERT_TRUE(Down().NewButton()->interactable);
    Click(Down().NewButton());
    harness.AdvanceSeconds(0.6f);
    ASSERT_NE(OpenDialog(), nullptr);
    // The button is looked up here instead of through Confirm, whose wait after the click would
    // run past the frames the loop below has to watch.
    Button* buy = nullptr;
    for (Button* b : OpenDialog()->gameObject().GetComponentsInChildren<Button>())
        if (b->gameObject().Name() == "Buy") buy = b;
    ClickAt(Centre(buy));
    // The coins and the new slot change together, in the same frame.
    for (int frame = 0; frame < 30 && Controller().IsBusy(); ++frame) {
        const int coins = Model().Coins.Value(), count = Model().GarageModel->Count();
        EXPECT_TRUE((coins == 2999 && count == 1) || (coins == 999 && count == 2)) << coins << " " << count;
        harness.Advance(1);
    }
    EXPECT_FALSE(Controller().IsBusy());
    EXPECT_EQ(Model().Coins.Value(), 999);
    ASSERT_EQ(Model().GarageModel->Count(), 2);
    EXPECT_EQ(Model().GarageModel->CurrentVehicleIndex, 1);
    EXPECT_EQ(Model().GarageModel->CurrentVehicle()->VehicleName, "BluePrint1");
    // The price rises with the slots: 2000 for the second, 3000 for the third.
    EXPECT_EQ(Down().NewButton()->gameObject().GetComponentsInChildren<Text>().back()->text, "3000");
    EXPECT_FALSE(Down().PlayButton()->interactable);  // an empty frame
    ASSERT_EQ(Blueprints().Blueprints().size(), 2u);
    // The base slot has no delete button; the new one has.
    Transform* baseDelete = Blueprints().Blueprints()[0]->transform().Find("Delete");
    Transform* newDelete = Blueprints().Blueprints()[1]->transform().Find("Delete");
    EXPECT_FALSE(baseDelete->gameObject().ActiveSelf());
    ClickAt(Centre(newDelete->gameObject().GetComponent<RectTransform>()));
    Confirm();
    EXPECT_EQ(Model().GarageModel->Count(), 1);
    // The deleted slot was the current one, so the choice falls back to the base slot.
    EXPECT_EQ(Model().GarageModel->CurrentVehicleIndex, 0);
    EXPECT_EQ(MountedOn(WheelSocket(0)), "WheelType1");  // the base truck is built again
    EXPECT_TRUE(Down().PlayButton()->interactable);
}

// With a renderer (a software one of the canvas' size here), as in the game's window.
TEST_F(Garage, ASavedBlueprintKeepsItsPictureAcrossARestart) {
    std::unique_ptr<Renderer2D> renderer = Renderer2D::CreateSoftware(1920, 1080);
    // The engine gets a bare pointer, and the test keeps the ownership. It is set before Open so
    // that the garage finds a renderer when it is built.
    harness.engine().SetService<Renderer2D>(renderer.get());
    Open();
    Click(Down().SaveButton());
    harness.AdvanceUntil([&] { return !Controller().IsBusy(); }, 30);
    // The shared pointer keeps this picture alive through the restart, to be compared with the one
    // read back.
    const std::shared_ptr<IconModel> icon = Model().GarageModel->CurrentVehicle()->Icon;
    ASSERT_NE(icon, nullptr);
    const Texture picture = DecodePng(icon->Data);
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), icon->Width);
    EXPECT_EQ(picture.Height(), icon->Height);
    // The truck is in it: the middle of the picture differs from its corner (the background).
    EXPECT_NE(picture.PixelAt(icon->Width / 2, icon->Height / 2), picture.PixelAt(2, 2));
    harness.engine().scenes().LoadNow("StartScene");
    harness.Advance(1);
    Start();
    Open();
    ASSERT_EQ(Blueprints().Blueprints().size(), 1u);
    const Image* shown =
        Blueprints().Blueprints()[0]->transform().Find("Icon")->gameObject().GetComponent<Image>();
    // The sprite comes from the second run, so its width can match only if the saved picture was
    // loaded again.
    EXPECT_EQ(shown->sprite.Width(), icon->Width);
    // The parts panel has its pictures too.
    EXPECT_FALSE(Item("WheelType1").Icon().Empty());
    harness.engine().scenes().LoadNow("StartScene");
    harness.Advance(1);
    // The renderer dies at the end of this body, before the fixture ends the application. The
    // engine must have let go of it by then, and the scene that drew with it has been left above.
    harness.engine().SetService<Renderer2D>(nullptr);
}

TEST_F(Garage, AFullGarageOffersNoNewBlueprintWhateverTheCoins) {
    // So many coins that the price cannot be what disables the button.
    Model().AddCoins(1000000);
    // Four more beside the base vehicle make five. The name is generated before each one is added,
    // with the earlier ones already in the garage.
    for (int i = 1; i < 5; ++i) {
        auto blueprint = std::make_shared<VehicleGarageModel>();
        blueprint->VehicleName = Model().GarageModel->GenerateVehicleName();
        blueprint->VehicleAssembler = GarageModel::BaseVehicleAssembler;
        Model().GarageModel->AddVehicle(blueprint);
    }
    Open();
    EXPECT_EQ(Blueprints().Blueprints().size(), 5u);
    EXPECT_FALSE(Down().NewButton()->interactable);
}

TEST_F(Garage, ATappedStickerIsWornAndSavedButOnlyWhenOwned) {
    Model().InventoryModel->AddItem("Flames", 1);
    Open();
    Tab(PartType::Sticker);
    // The click goes to the item itself, not to its buy button: for an owned sticker that puts it
    // on.
    Click(&Item("Flames"));
    EXPECT_EQ(Model().PlayerSkinsModel.CurrentSticker, "Flames");
    EXPECT_TRUE(Item("Flames").ItemModel()->IsSelected);
    Click(&Item("Stars"));  // not bought: shows its price instead
    EXPECT_EQ(Model().PlayerSkinsModel.CurrentSticker, "Flames");
    harness.engine().scenes().LoadNow("StartScene");
    harness.Advance(1);
    Start();
    // Read straight after Start without opening the garage, so the choice comes from the saved
    // data and not from the scene.
    EXPECT_EQ(Model().PlayerSkinsModel.CurrentSticker, "Flames");
}

}  // namespace
}  // namespace lh
