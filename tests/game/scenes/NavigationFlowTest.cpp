// The scene flow of the whole game through the harness: the application-wide services of a run
// on a fresh data directory, the real scenes, and clicks at the buttons on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ConsentDialog.h"
#include "game/ads/HouseAdOverlay.h"
#include "game/level/play/GameUIHandle.h"
#include "game/navigation/DebugController.h"
#include "game/navigation/SettingsDialogView.h"
#include "game/navigation/WorldIcon.h"
#include "game/navigation/SliderPanelLevelIconUI.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogBase.h"
#include "game/scenes/GameApplication.h"
#include "engine/di/DiContainer.h"
#include "tests/game/progress/TestDir.h"
#include "tests/game/scenes/LayoutCheck.h"
#include "game/navigation/LobbyUI.h"
#include "game/rewards/RewardedDayUI.h"
#include "game/rewards/SevemDayPanelUI.h"

namespace lh {
namespace {

// Runs the game as a player starts it: the constructor leaves each test in the lobby with consent
// answered, and the test then goes on by clicks, keys and frames. Calling Open again acts as a
// restart, since dir and harness stay while app is replaced, so saved progress, settings and
// consent carry over within a test but not between tests.
class NavigationFlow : public testing::Test {
protected:
    // The audio service is registered before Open, so it is already there when the first scene
    // loads. Assertions that return early are not allowed in a constructor, which is why they sit
    // in Open, a void function.
    NavigationFlow() {
        audio = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(audio.get());
        Open("en");
    }
    // The application goes first, while the audio device and the engine it was given still exist.
    ~NavigationFlow() override { app.reset(); }

    // Starts a run of the game on the test's data directory, in the lobby.
    void Open(const std::string& language, bool developer = false) {
        // The old run must end before the new one is built. With the assignment alone, make_unique
        // would construct the second application while the first was still alive on the same
        // engine and data directory.
        app.reset();
        app = std::make_unique<GameApplication>(
            harness.engine(),
            GameApplicationOptions{LINEHAUL_ASSETS_DIR, dir.Path(), language, true, developer});
        // A failure here returns from Open and not from a test that called it, so such a test goes
        // on with no scene loaded by this run.
        ASSERT_TRUE(app->Start());
        Load(GameApplication::FirstScene);
        AnswerConsent();
    }
    // A first start asks for consent over the lobby; the player accepts.
    void AnswerConsent() {
        // From the second start on no dialog is the normal outcome, so the wait is short and
        // running out of it is no failure. Callers tell the two cases apart by consentAsked.
        harness.AdvanceUntil([&] { return Consent() != nullptr; }, 5);
        ConsentDialog* dialog = Consent();
        if (!dialog) return;
        harness.AdvanceSeconds(0.5f);  // the fade in
        ClickAt(dialog->AcceptButton()->GetComponent<RectTransform>()->CanvasRect().Center());
        harness.AdvanceSeconds(0.5f);
        consentAsked++;
    }
    // An inactive dialog counts as none, so the wait in AnswerConsent ends when there is something
    // on screen to click.
    ConsentDialog* Consent() {
        ConsentDialog* dialog = harness.scene().FindObjectOfType<ConsentDialog>();
        return dialog && dialog->gameObject().ActiveInHierarchy() ? dialog : nullptr;
    }
    // Goes to a scene directly, without the button that leads there, and gives its objects two
    // frames to start before a test looks at them.
    void Load(const std::string& name) {
        harness.engine().scenes().LoadNow(name);
        harness.Advance(2);
    }
    std::string Active() { return harness.engine().scenes().ActiveName(); }
    // Resolved anew on each call, so after Open it gives the model of the new run. Do not hold the
    // reference across a restart.
    PlayerGameModel& Model() { return *app->Container().Resolve<PlayerGameModel>(); }

    // Clicks the centre of the named object, then runs frames until the scene changed (or 30).
    void ClickOn(const std::string& name) {
        GameObject* target = harness.scene().Find(name);
        ASSERT_NE(target, nullptr) << name;
        ClickAt(target->GetComponent<RectTransform>()->CanvasRect().Center());
    }
    void ClickAt(Vec2 at) {
        // The scene's name is taken before the press, because the change may come during the two
        // frames that play the press and release. A click that leaves the name as it was, such as
        // one on a dialog or on Restart, uses up the whole wait: 2 + 30 + 1 = 33 frames.
        const std::string before = Active();
        const int f = harness.FrameNumber();
        // Press and release fall on consecutive frames, f and f + 1, so the interface sees both
        // edges; the two frames advanced below play exactly these events.
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 1, ScriptedInput::Kind::MouseUp, at, 0});
        harness.Advance(2);
        harness.AdvanceUntil([&] { return Active() != before; }, 30);
        harness.Advance(1);
    }

    // Plays one press and release over two frames. Unlike ClickAt it does not wait for a scene
    // change, so a test can check the effect of the key at once.
    void PressKey(Key key) {
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::KeyDown, {}, 0, key});
        harness.script().Add({f + 1, ScriptedInput::Kind::KeyUp, {}, 0, key});
        harness.Advance(2);
    }

    // Members are destroyed in reverse order, so the harness with its engine and the data
    // directory outlive the audio device and the application that use them.
    TestHarness harness;
    TestDir dir;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<GameApplication> app;
    // Counts the consent dialogs answered over all starts of one test, not the starts themselves.
    int consentAsked = 0;
};

// The lobby and its settings dialog lay out without overlaps in windows of 16:9, 4:3 and 21:9
// (the landscape, the truck and the promo's rover are drawings, each drawn as one).
TEST_F(NavigationFlow, TheLobbyAndTheSettingsHaveNoOverlapsAtCommonAspects) {
    const std::vector<std::string> pictures{"Landscape", "Truck", "Rover"};
    // Gathers the root canvases anew at each call and passes them on together, so overlaps are
    // looked for across the screen; nested canvases are left out as roots because they lie under
    // one already. An empty report means no faults.
    const auto faultsOnScreen = [&] {
        std::vector<const RectTransform*> roots;
        for (const Canvas* canvas : harness.scene().FindObjectsOfType<Canvas>())
            if (canvas->IsRoot()) roots.push_back(canvas->GetComponent<RectTransform>());
        return test::LayoutCheck::Report(roots, pictures);
    };
    const std::vector<Vec2> screens{{1920, 1080}, {1440, 1080}, {2520, 1080}};
    for (const Vec2 screen : screens) {
        harness.input().SetScreenSize(screen);
        // The new size reaches the layout in the next frame, so measuring without it would check
        // the previous window.
        harness.Advance(1);
        EXPECT_EQ(faultsOnScreen(), "") << "lobby " << screen.x << "x" << screen.y;
    }
    harness.input().SetScreenSize(screens[0]);
    harness.Advance(1);
    ClickOn("Settings");
    // Gives the dialog time to finish opening, so that its resting place is measured and not a
    // step of its animation.
    harness.AdvanceSeconds(0.6f);
    auto* view = harness.scene().FindObjectOfType<SettingsDialogView>();
    ASSERT_NE(view, nullptr);
    for (const Vec2 screen : screens) {
        harness.input().SetScreenSize(screen);
        harness.Advance(1);
        // The dialog is reported by its own rectangle, without the canvases: it lies over the
        // lobby, which would count as an overlap.
        EXPECT_EQ(test::LayoutCheck::Report({view->GetComponent<RectTransform>()}), "")
            << "settings " << screen.x << "x" << screen.y;
    }
}

// A player with four solved levels finds the day's card in the lobby: the panel slides in,
// lays out without overlaps at 16:9, 4:3 and 21:9, and the claim shows in the coins counter at
// once; the next visit of the day shows no panel.
TEST_F(NavigationFlow, TheDailyCardIsClaimedInTheLobby) {
    // The levels go straight into the model after the lobby was already loaded by the constructor,
    // so the lobby has to be loaded again to take notice of them.
    for (int level = 1; level <= 4; ++level)
        Model().SolvedLevels.AddLevel({LevelsWorlds::simple, level, 3, 50}, 0);
    Load(GameApplication::FirstScene);
    harness.AdvanceSeconds(1.6f);
    auto* panel = harness.scene().FindObjectOfType<SevemDayPanelUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        harness.input().SetScreenSize(screen);
        harness.Advance(1);
        EXPECT_EQ(test::LayoutCheck::Report({panel->Panel()}), "") << screen.x << "x" << screen.y;
    }
    harness.input().SetScreenSize({1920, 1080});
    harness.Advance(1);
    // The balance is read just before the click, so the check holds whatever the player owned by
    // then: from 0 coins the model and the counter must both show 50.
    const int coins = Model().Coins.Value();
    ClickAt(panel->Days()[0]->ClaimButton()->GetComponent<RectTransform>()->CanvasRect().Center());
    EXPECT_EQ(Model().Coins.Value(), coins + 50);
    EXPECT_EQ(harness.scene().FindObjectOfType<LobbyUI>()->PlayerCoins(), std::to_string(coins + 50));
    harness.AdvanceSeconds(2);
    EXPECT_FALSE(panel->Panel()->gameObject().ActiveSelf());
    // A new visit on the same day, in the same run: the claim has to be remembered by the model,
    // since the lobby's objects are new.
    Load(GameApplication::FirstScene);
    harness.AdvanceSeconds(1.6f);
    EXPECT_FALSE(harness.scene().FindObjectOfType<SevemDayPanelUI>()->IsShown());
}

TEST_F(NavigationFlow, ThePlayersGameHasNoDeveloperPanel) {
    const int coins = Model().Coins.Value();
    // The true argument includes inactive objects, so a controller that is present but hidden
    // would fail here as well.
    EXPECT_EQ(harness.scene().FindObjectOfType<DebugController>(true), nullptr);
    PressKey(Key::F12);
    EXPECT_EQ(harness.scene().Find("DebugPanel"), nullptr);
    EXPECT_EQ(harness.scene().Find("AddCoins"), nullptr);
    EXPECT_EQ(Model().Coins.Value(), coins);
}

TEST_F(NavigationFlow, TheDeveloperSwitchGivesTheLobbyItsPanelOnF12) {
    // Restarts on the same directory with the developer option on; the constructor's run had it
    // off. Consent was answered there, so nothing covers the lobby.
    Open("en", true);
    ASSERT_NE(harness.scene().FindObjectOfType<DebugController>(), nullptr);
    EXPECT_EQ(harness.scene().Find("DebugPanel"), nullptr);  // hidden until F12
    PressKey(Key::F12);
    ASSERT_NE(harness.scene().Find("DebugPanel"), nullptr);
    ClickOn("AddCoins");
    // The save is fresh and holds no coins, so the whole balance comes from one press of the
    // button.
    EXPECT_EQ(Model().Coins.Value(), 10000);
    PressKey(Key::F12);
    EXPECT_EQ(harness.scene().Find("DebugPanel"), nullptr);
}

TEST_F(NavigationFlow, TheFirstStartAsksForConsentOnceAndTheAnswerIsKept) {
    // The constructor has already made the first start, which accounts for the one dialog. The
    // second start below must leave the count at 1.
    EXPECT_EQ(consentAsked, 1);
    Open("en");
    EXPECT_EQ(consentAsked, 1) << "the second start remembers the answer";
    ClickOn("Settings");
    harness.AdvanceSeconds(0.6f);
    GameObject* privacy = harness.scene().Find("PrivacyOptions");
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->ActiveInHierarchy()) << "privacy options are required here";
}

TEST_F(NavigationFlow, TheDeveloperPanelShowsAdsAndForgetsTheConsent) {
    Open("en", true);
    PressKey(Key::F12);
    harness.AdvanceSeconds(1);  // the ads load
    ClickOn("OpenRewarded");
    harness.Advance(2);
    HouseAdOverlay* overlay = harness.scene().FindObjectOfType<HouseAdOverlay>();
    ASSERT_NE(overlay, nullptr) << "a house ad is on screen";
    ClickAt(overlay->SkipButton()->GetComponent<RectTransform>()->CanvasRect().Center());
    harness.Advance(3);
    EXPECT_EQ(harness.scene().FindObjectOfType<HouseAdOverlay>(), nullptr);

    ClickOn("OpenInterstitial");
    harness.Advance(2);
    // Looked up again, since the pointer from the rewarded ad refers to an overlay that is gone.
    // This ad is left to run for 3.2 seconds before its close button is clicked, while the
    // rewarded one was skipped early.
    overlay = harness.scene().FindObjectOfType<HouseAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    harness.AdvanceSeconds(3.2f);
    ClickAt(overlay->CloseButton()->GetComponent<RectTransform>()->CanvasRect().Center());
    harness.Advance(3);
    EXPECT_EQ(harness.scene().FindObjectOfType<HouseAdOverlay>(), nullptr);

    ClickOn("ResetConsent");
    Open("en");
    // The constructor's start asked once, the developer start did not ask, and the start after the
    // reset asks again: 1 + 0 + 1 = 2.
    EXPECT_EQ(consentAsked, 2) << "asked again after the reset";
}

// One row of the table below: the name of the lobby object to click and the name of the scene that
// must be active afterwards.
struct LobbyCase {
    const char* button;
    const char* scene;
};

// Adds a parameter to the fixture, so each row runs as a test of its own with a new application,
// data directory and lobby, and no row depends on where another one led.
class LobbyButtons : public NavigationFlow, public testing::WithParamInterface<LobbyCase> {};

TEST_P(LobbyButtons, LeadToTheirScenes) {
    ClickOn(GetParam().button);
    EXPECT_EQ(Active(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Flow, LobbyButtons,
                         testing::Values(LobbyCase{"Start", "GameLevelScene"},
                                         LobbyCase{"Levels", "LevelsScene"},
                                         LobbyCase{"Worlds", "WorldsScene"}));

TEST_F(NavigationFlow, TheGarageOpensAndItsExitLeadsHome) {
    // Capturing starts before the click, because a missing scene would be reported while the click
    // is being handled.
    LogCapture logs;
    ClickOn("Garage");
    EXPECT_EQ(Active(), "ConstructorScene");
    EXPECT_FALSE(logs.Contains(LogLevel::Error, "'ConstructorScene' is not registered"));
    harness.Advance(3);
    ClickOn("Exit");
    // ClickOn has already waited up to 30 frames for a new scene; the garage's exit is given as
    // many again.
    harness.AdvanceUntil([&] { return Active() == "StartScene"; }, 30);
    EXPECT_EQ(Active(), "StartScene");
}

TEST_F(NavigationFlow, TheMapLeadsHomeAndIntoAWorld) {
    Load("WorldsScene");
    ClickOn("Back");
    EXPECT_EQ(Active(), "StartScene");
    Load("WorldsScene");
    // The map has several world cards and the search by name yields one of them; the check on the
    // model below expects it to be the simple world.
    ClickOn("World");
    EXPECT_EQ(Active(), "LevelsScene");
    EXPECT_EQ(Model().CurrentWorld(), LevelsWorlds::simple);
}

// The worlds' pictures are read when the map first shows them, not at start-up.
TEST_F(NavigationFlow, TheMapShowsEveryWorldsPicture) {
    LogCapture logs;
    Load("WorldsScene");
    std::vector<WorldIcon*> cards = harness.scene().FindObjectsOfType<WorldIcon>();
    ASSERT_EQ(cards.size(), 3u);
    for (WorldIcon* card : cards) {
        Transform* picture = card->transform().Find("Picture");
        ASSERT_NE(picture, nullptr);
        const Image* image = picture->gameObject().GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->sprite.Empty()) << card->gameObject().Name();
        // A picture that was read but is tiny would pass the check for emptiness, so the width is
        // checked too.
        EXPECT_GT(image->sprite.Width(), 100);
    }
    EXPECT_FALSE(logs.Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(NavigationFlow, TheSliderReturnsToTheMapAndPlaysAnOpenLevel) {
    Load("LevelsScene");
    ClickOn("Return");
    EXPECT_EQ(Active(), "WorldsScene");
    Load("LevelsScene");
    // Set to a level other than the one clicked, so that the 1 expected below can come from the
    // icon and not from a value left in the model.
    Model().CurrentLevel = 5;
    ClickOn("LevelIcon");
    EXPECT_EQ(Active(), "GameLevelScene");
    EXPECT_EQ(Model().CurrentLevel, 1);
}

TEST_F(NavigationFlow, TheLevelGoesHomeOnAndAgain) {
    ClickOn("Start");
    ASSERT_EQ(Active(), "GameLevelScene");
    ClickOn("Home");
    EXPECT_EQ(Active(), "LevelsScene");

    Load("GameLevelScene");
    // Restart and Next load the scene that is already active, so its name cannot show that
    // anything happened. Counting loads does, and also catches a click that loads twice.
    int loads = 0;
    harness.engine().scenes().SceneLoaded.Add([&](const std::string&) { ++loads; });
    // Restart loads the active scene again.
    GameObject* restart = harness.scene().Find("Restart");
    ASSERT_NE(restart, nullptr);
    ClickAt(restart->GetComponent<RectTransform>()->CanvasRect().Center());
    harness.AdvanceUntil([&] { return loads > 0; }, 30);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Active(), "GameLevelScene");

    // Next plays the level the model has moved on to.
    GameUIHandle::instance(harness.scene())->OnButtonNext();
    harness.Advance(2);
    // One load from Restart and one from Next.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Active(), "GameLevelScene");
}

TEST_F(NavigationFlow, LeavingTheLobbyDetachesItFromThePlayer) {
    // The model outlives the lobby, so a listener left behind would be called on a destroyed
    // object at the next change of coins. Exactly one must go with the scene.
    const size_t inLobby = Model().Coins.OnValueChanged.Count();
    ClickOn("Worlds");
    EXPECT_EQ(Model().Coins.OnValueChanged.Count(), inLobby - 1);
    // The coins change while no lobby exists; the next lobby has to read the balance from the
    // model and not wait for a change to be announced.
    Model().AddCoins(50);
    Load("StartScene");
    EXPECT_EQ(harness.scene().Find("Coins")->GetComponentInChildren<Text>()->text, "50");
}

TEST_F(NavigationFlow, TheMusicSwitchIsSavedAndShownOffAfterARestart) {
    ClickOn("Settings");
    harness.AdvanceSeconds(0.6f);
    auto* view = harness.scene().FindObjectOfType<SettingsDialogView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->MusicToggle()->IsOn());
    ClickAt(view->MusicToggle()->GetComponent<RectTransform>()->CanvasRect().Center());
    EXPECT_FALSE(Model().IsMusic.Value());

    Open("en");
    // The restart replaced the scene, so the view is looked up again, this time among inactive
    // objects too because the dialog is closed.
    view = harness.scene().FindObjectOfType<SettingsDialogView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->MusicToggle()->IsOn());
    EXPECT_TRUE(view->SoundToggle()->IsOn());
}

TEST_F(NavigationFlow, EscapeClosesTheSettingsAndDoesNotAskToQuit) {
    ClickOn("Settings");
    auto* settings = harness.scene().FindObjectOfType<SettingsDialogView>();
    ASSERT_TRUE(settings->IsOpen());
    // Taken after the click that opened the dialog, so that click's own sound is not counted and
    // Escape must add exactly one entry.
    const size_t sounds = audio->PlayLog().size();
    PressKey(Key::Escape);
    EXPECT_FALSE(settings->IsOpen());
    // As a click on its close button: with the click's sound.
    ASSERT_EQ(audio->PlayLog().size(), sounds + 1);
    EXPECT_EQ(audio->PlayLog().back().clip, "click");
    // Rules out that the same key press closed the settings and then opened the quit question.
    EXPECT_EQ(ConstructorDialogBase::TopOpen(harness.scene()), nullptr);
    EXPECT_FALSE(harness.engine().QuitRequested());
}

TEST_F(NavigationFlow, EscapeInTheLobbyAsksWhetherToQuitAndEnterSaysYes) {
    PressKey(Key::Escape);
    ConstructorDialogBase* quit = ConstructorDialogBase::TopOpen(harness.scene());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->DialogName(), "Quit");
    // Escape again is "no".
    PressKey(Key::Escape);
    EXPECT_FALSE(quit->IsOpen());
    EXPECT_FALSE(harness.engine().QuitRequested());

    // The dialog is hidden and not destroyed when it closes, so the same pointer is used to see it
    // open a second time.
    PressKey(Key::Escape);
    ASSERT_TRUE(quit->IsOpen());
    PressKey(Key::Return);
    // Quitting is a request recorded in the engine; the test goes on running and the lobby stays
    // the active scene.
    EXPECT_TRUE(harness.engine().QuitRequested());
    EXPECT_EQ(Active(), "StartScene");
}

TEST_F(NavigationFlow, TheQuitButtonAsksFirstAndYesQuits) {
    ClickOn("Quit");
    ConstructorDialogBase* quit = ConstructorDialogBase::TopOpen(harness.scene());
    ASSERT_NE(quit, nullptr);
    harness.AdvanceSeconds(0.6f);
    ClickOn("No");
    EXPECT_FALSE(quit->IsOpen());
    EXPECT_FALSE(harness.engine().QuitRequested());
    ClickOn("Quit");
    harness.AdvanceSeconds(0.6f);
    ClickOn("Yes");
    EXPECT_TRUE(harness.engine().QuitRequested());
}

TEST_F(NavigationFlow, TheLobbySpeaksTheChosenLanguage) {
    Open("ru");
    EXPECT_EQ(harness.scene().Find("Start")->GetComponentInChildren<Text>()->text, "Играть  ▶");
    EXPECT_EQ(harness.scene().Find("Levels")->GetComponentInChildren<Text>()->text, "Уровни");
    // The button shows its English text here, so a language without a translation of it falls back
    // to English.
    Open("pt");
    EXPECT_EQ(harness.scene().Find("Levels")->GetComponentInChildren<Text>()->text, "Levels");
}

}  // namespace
}  // namespace lh
