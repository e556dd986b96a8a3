// The real level scene inside a run of the whole game: a recorded solution played with touches
// on screen wins the level (and the older game's event of it reaches the event log), and the
// scene's labels come in the player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Str.h"
#include "engine/di/DiContainer.h"
#include "engine/eventlog/EventLog.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialization/Json.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/LegacyAnalytics.h"
#include "game/analytics/LocalAnalyticsSdk.h"
#include "game/level/play/AskDialog.h"
#include "game/level/play/GameUIHandle.h"
#include "game/level/play/MessageDialog.h"
#include "game/level/play/WinDialog.h"
#include "game/navigation/WorldOpenProgressUI.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameApplication.h"
#include "game/scenes/GameLevelScene.h"
#include "game/scenes/LevelRun.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PlainStore.h"
#include "game/ads/AdsButton.h"
#include "game/ads/IRewarded.h"
#include "game/drawing/DrawLineManager.h"
#include "game/drawing/DrawPointView.h"
#include "game/level/play/GameController.h"
#include "game/level/PlayLevel.h"
#include "engine/ui/Toggle.h"
#include "game/hints/DrawHelpLines.h"
#include "game/hints/LinesContainer.h"
#include "game/level/play/HelpDialog.h"
#include "engine/resources/Resources.h"
#include "game/ads/HouseAdOverlay.h"
#include "game/constructor/ContentUISettings.h"
#include "game/level/GameLevelsSettings.h"
#include "game/progress/PrefsSaveLoad.h"
#include "game/ads/LocalConsentSdk.h"
#include "tests/game/progress/TestDir.h"
#include "tests/game/scenes/LayoutCheck.h"
#include "game/rewards/FortunaWheelUI.h"
#include "game/rewards/GiftDialogUI.h"
#include "game/rewards/LevelProgressIconUI.h"
#include "game/rewards/LevelProgressUI.h"

namespace lh {
namespace {

class GameLevelSceneRun : public testing::Test {
protected:
    GameLevelSceneRun() {
        audio = AudioDevice::Open(harness.engine().time(), AudioBackend::Silent);
        harness.engine().SetService<AudioDevice>(audio.get());
    }
    ~GameLevelSceneRun() override { app.reset(); }

    // Starts a run of the game on the test's data directory and opens a level of the world.
    void OpenLevel(const std::string& language, int level,
                   const std::filesystem::path& assets = LINEHAUL_ASSETS_DIR, bool editHints = false,
                   LevelsWorlds world = LevelsWorlds::simple) {
        {
            // A returning player: consent was answered in an earlier run.
            PlainStore store(dir.Path());
            store.SetInt(LocalConsentSdk::AnswerKey, LocalConsentSdk::Accepted);
        }
        app = std::make_unique<GameApplication>(
            harness.engine(), GameApplicationOptions{assets, dir.Path(), language, true, false, editHints});
        ASSERT_TRUE(app->Start());
        Model().SetCurrentWorld(world);
        Model().SetCurrentLevel(level);
        harness.engine().scenes().LoadNow(GameLevelScene::Name);
    }
    PlayerGameModel& Model() { return *app->Container().Resolve<PlayerGameModel>(); }
    GameUIHandle& UI() { return *GameUIHandle::instance(harness.scene()); }
    std::string Label(Transform& root, const char* path) {
        Transform* at = root.Find(path);
        const Text* text = at ? at->gameObject().GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }

    // Plays the level's recorded solution as the player would: touches at the screen points of
    // its world positions and the move buttons pressed with the mouse; true once the win
    // dialog is open.
    bool PlaySolution(int level) {
        std::ifstream in(
            Cat(LINEHAUL_SOURCE_DIR, "/tests/solutions/level", level < 10 ? "0" : "", level, ".json"));
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<LevelInputStep> steps;
        std::string error;
        if (!LevelRun::ParseInput(text.str(), steps, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        const std::vector<int> frames = LevelRun::StepFrames(steps);
        const int start = harness.FrameNumber();
        for (size_t i = 0; i < steps.size(); ++i)
            harness.At(start + frames[i], [this, step = steps[i]] { Feed(step); });
        return harness.AdvanceUntil([this] { return UI().WinDialog()->gameObject().ActiveSelf(); }, 30 * 60);
    }
    void Feed(const LevelInputStep& step) {
        Input& in = harness.input();
        const Vec2 screen = Camera::Main(harness.scene())->WorldToScreen({step.position, 0});
        switch (step.kind) {
            case LevelInputStep::Kind::Down:
                in.FeedTouch(0, _fingerAt = screen, TouchPhase::Began);
                break;
            case LevelInputStep::Kind::Move:
                in.FeedTouch(0, _fingerAt = screen, TouchPhase::Moved);
                break;
            case LevelInputStep::Kind::Up:
                in.FeedTouch(0, _fingerAt, TouchPhase::Ended);
                break;
            case LevelInputStep::Kind::Press:
                in.FeedMouseMove(GameLevelScene::MoveButtonScreenCenter(harness.scene(), step.button));
                in.FeedMouseButton(0, true);
                break;
            case LevelInputStep::Kind::Release:
                in.FeedMouseButton(0, false);
                break;
            case LevelInputStep::Kind::Stick:
            case LevelInputStep::Kind::StickUp:
                ADD_FAILURE() << "the simple levels played here have no joystick";
                break;
        }
    }

    // A press and release at the centre of the object, then a frame.
    void Click(const GameObject* target) {
        const Vec2 at = target->GetComponent<RectTransform>()->CanvasRect().Center();
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 1, ScriptedInput::Kind::MouseUp, at, 0});
        harness.Advance(3);
    }
    void Click(const Component* target) { Click(&target->gameObject()); }

    TestHarness harness;
    TestDir dir;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<GameApplication> app;
    Vec2 _fingerAt;
};

TEST_F(GameLevelSceneRun, WinningLevelThreeOffersTheNextWorld) {
    OpenLevel("en", 3);
    // Levels 1 and 2 with 3 stars each: 6 of the 15 stars that open underwater.
    Model().SolvedLevels.AddLevel({LevelsWorlds::simple, 1, 3, 50}, 0);
    Model().SolvedLevels.AddLevel({LevelsWorlds::simple, 2, 3, 50}, 0);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(3));
    EXPECT_EQ(Label(UI().WinDialog()->transform(), "Title"), "Level 3");

    harness.Advance(2);
    auto* panel = harness.scene().FindObjectOfType<WorldOpenProgressUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->transform().IsChildOf(UI().WinDialog()->WorldProgressParent()->transform()));
    EXPECT_EQ(panel->ProgressText()->text, "6/15");
    const int after = Model().SolvedLevels.GetStarsByWorld(LevelsWorlds::simple);
    ASSERT_GT(after, 6);
    harness.AdvanceSeconds(2);
    EXPECT_EQ(panel->ProgressText()->text, Cat(after, "/15"));
    EXPECT_FALSE(panel->Play()->gameObject().ActiveSelf());
}

// The win dialog with everything it can show at once (stars, coins, the double-coins button,
// the next world's offer opening it with more stars than it needs) lays out without overlaps
// in windows of 16:9, 4:3 and 21:9; the counter stops at the goal.
TEST_F(GameLevelSceneRun, TheFullWinDialogHasNoOverlapsAtCommonAspects) {
    OpenLevel("en", 3);
    // 12 of the 15 stars before level 3; its win passes the goal.
    for (int level : {1, 2, 4, 5}) Model().SolvedLevels.AddLevel({LevelsWorlds::simple, level, 3, 50}, 0);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(3));
    harness.AdvanceSeconds(5);
    auto* panel = harness.scene().FindObjectOfType<WorldOpenProgressUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(Model().SolvedLevels.GetStarsByWorld(LevelsWorlds::simple), 15);
    EXPECT_EQ(panel->ProgressText()->text, "15/15");
    ASSERT_TRUE(panel->Play()->gameObject().ActiveSelf());
    GameObject* x2 = harness.scene().Find("X2Coins");
    ASSERT_NE(x2, nullptr);
    ASSERT_TRUE(x2->ActiveInHierarchy());

    // The level's picture stands beside the offer.
    EXPECT_LT(harness.scene().Find("Screenshot")->GetComponent<RectTransform>()->anchoredPosition.x, 0);
    const auto* dialog = UI().WinDialog()->GetComponent<RectTransform>();
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        harness.input().SetScreenSize(screen);
        harness.Advance(1);
        EXPECT_EQ(test::LayoutCheck::Report({dialog}), "") << screen.x << "x" << screen.y;
    }
}

TEST_F(GameLevelSceneRun, AWonLevelRecordsTheOlderGamesEndLevelEvent) {
    OpenLevel("en", 1);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(1));
    app.reset();  // the run ends: its event log is written
    std::vector<std::string> fields;
    const EventLog log(dir.Path());
    log.ForEach({std::string(LegacyAnalytics::CustomKind), "EndLevel"},
                [&](const EventRow& row) { fields.push_back(row.fields); });
    EXPECT_EQ(fields, std::vector<std::string>{R"({"level":1})"});
}

TEST_F(GameLevelSceneRun, BelowTheOffersFirstLevelNothingIsOffered) {
    OpenLevel("en", 1);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(1));
    harness.Advance(2);
    EXPECT_EQ(harness.scene().FindObjectOfType<WorldOpenProgressUI>(true), nullptr);
    // With nothing beside it the level's picture stands in the middle.
    EXPECT_EQ(harness.scene().Find("Screenshot")->GetComponent<RectTransform>()->anchoredPosition.x, 0);
}

// Double coins: the house ad watched to its end pays the level's coins once more, saved at once
// so that a run killed right after the reward still has them, and the counter counts on.
TEST_F(GameLevelSceneRun, DoubleCoinsPaysOnceAndIsSavedAtOnce) {
    OpenLevel("en", 1);
    harness.Advance(2);
    const int before = Model().Coins.Value();
    ASSERT_TRUE(PlaySolution(1));
    harness.AdvanceSeconds(2);
    WinDialog* win = UI().WinDialog();
    const int won = win->LevelCoins();
    ASSERT_GT(won, 0);
    ASSERT_EQ(Model().Coins.Value(), before + won);
    GameObject* x2 = harness.scene().Find("X2Coins");
    ASSERT_NE(x2, nullptr);
    ASSERT_TRUE(x2->ActiveInHierarchy());
    ASSERT_TRUE(x2->GetComponent<AdsButton>()->interactable) << "a house ad is ready";

    Click(x2);
    HouseAdOverlay* overlay = harness.scene().FindObjectOfType<HouseAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    harness.AdvanceSeconds(4);
    EXPECT_EQ(Model().Coins.Value(), before + won) << "nothing before the ad ends";
    for (Key key : {Key::Return, Key::Escape}) {
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::KeyDown, {}, 0, key});
        harness.script().Add({f + 1, ScriptedInput::Kind::KeyUp, {}, 0, key});
        harness.Advance(3);
    }
    ASSERT_EQ(harness.scene().FindObjectOfType<HouseAdOverlay>(), overlay)
        << "the keys do not leave during the ad";
    harness.AdvanceSeconds(1.2f);
    Click(overlay->CloseButton());
    harness.Advance(3);
    EXPECT_EQ(Model().Coins.Value(), before + 2 * won);
    EXPECT_FALSE(x2->ActiveSelf()) << "once per win";

    // What the next run reads if this one is killed now.
    EncryptedStore store(dir.Path());
    PrefsSaveLoad saveLoad(store);
    PlayerGameModel next(saveLoad, *app->Container().Resolve<std::vector<ContentUISettings>>(),
                         app->Container().Resolve<GameLevelsSettings>());
    next.Initialize();
    EXPECT_EQ(next.Coins.Value(), before + 2 * won);

    harness.AdvanceSeconds(1.5f);
    EXPECT_EQ(Label(win->transform(), "Coins/Amount"), Cat("+", 2 * won));
}

// Skipping the ad pays nothing; the button stays for another try once the next ad is in.
TEST_F(GameLevelSceneRun, ASkippedDoubleCoinsAdPaysNothing) {
    OpenLevel("en", 1);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(1));
    harness.AdvanceSeconds(2);
    const int coins = Model().Coins.Value();
    GameObject* x2 = harness.scene().Find("X2Coins");
    ASSERT_NE(x2, nullptr);
    Click(x2);
    HouseAdOverlay* overlay = harness.scene().FindObjectOfType<HouseAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    harness.AdvanceSeconds(3);
    Click(overlay->SkipButton());
    harness.AdvanceSeconds(2);
    EXPECT_EQ(harness.scene().FindObjectOfType<HouseAdOverlay>(), nullptr);
    EXPECT_EQ(Model().Coins.Value(), coins);
    EXPECT_TRUE(x2->ActiveSelf());
    EXPECT_TRUE(x2->GetComponent<AdsButton>()->interactable) << "the next ad is ready";
}

TEST_F(GameLevelSceneRun, TheLabelsSpeakThePlayersLanguage) {
    OpenLevel("ru", 1);
    harness.Advance(2);
    Transform& canvas = UI().transform();
    EXPECT_EQ(Label(canvas, "LevelNumber/Caption"), "УРОВЕНЬ");
    Transform& win = UI().WinDialog()->transform();
    EXPECT_EQ(Label(win, "Subtitle"), "ДОСТАВЛЕНО!");
    EXPECT_EQ(Label(win, "Next"), "ДАЛЕЕ ▶");
    EXPECT_EQ(Label(UI().AskDialog()->transform(), "Panel/Yes"), "Да");
    EXPECT_EQ(Label(UI().AskDialog()->transform(), "Panel/No"), "Нет");
    EXPECT_EQ(Label(UI().MessageDialog()->transform(), "Panel/Close"), "ОК");
    EXPECT_EQ(Label(UI().MessageDialog()->transform(), "Panel/Ads"), "▶ Реклама");
    UI().WinDialog()->Show(3, 7, 0);
    EXPECT_EQ(Label(win, "Title"), "Уровень 7");
}

// Hints: the price rises with the hints owned in every world; too few coins offer the ad only
// when one is ready; coins equal to the price pay to 0, saved with the owned hint before the
// recorded strokes show over the frozen level; closing removes every hint line; an owned hint
// opens again without a dialog or a charge.
// Level 4 carries the game's gift of 100 coins: its win opens the gift beside the level's
// picture instead of the next world's offer (which level 4 would show), laid out without
// overlaps at 16:9, 4:3 and 21:9, and the claim pays it.
TEST_F(GameLevelSceneRun, AGiftLevelsWinOpensTheGiftInsteadOfTheOffer) {
    OpenLevel("en", 4);
    for (int level : {1, 2, 3}) Model().SolvedLevels.AddLevel({LevelsWorlds::simple, level, 3, 50}, 0);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(4));
    harness.AdvanceSeconds(3);  // the strip's effects have ended
    EXPECT_EQ(harness.scene().FindObjectOfType<WorldOpenProgressUI>(), nullptr);
    auto* gift = harness.scene().FindObjectOfType<GiftDialogUI>();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->transform().IsChildOf(UI().WinDialog()->GiftDialogParent()->transform()));
    EXPECT_EQ(gift->ValueText()->text, "+100");
    auto* strip = harness.scene().FindObjectOfType<LevelProgressUI>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->LevelProgressIconsUI()[0]->LevelNumber()->text, "4");
    const auto* dialog = UI().WinDialog()->GetComponent<RectTransform>();
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        harness.input().SetScreenSize(screen);
        harness.Advance(1);
        EXPECT_EQ(test::LayoutCheck::Report({dialog}), "") << screen.x << "x" << screen.y;
    }
    harness.input().SetScreenSize({1920, 1080});
    harness.Advance(1);
    const int before = Model().Coins.Value();
    Click(gift->ClaimButton());
    EXPECT_EQ(Model().Coins.Value(), before + 100);
    EXPECT_TRUE(Model().PlayerProgressGiftsModel.IsApplied(4, LevelsWorlds::simple));
}

// Level 6 carries the wheel: it lays out without overlaps, and its spin stops and pays.
TEST_F(GameLevelSceneRun, TheWheelOfLevelSixSpinsInTheWinDialog) {
    OpenLevel("en", 6);
    harness.Advance(2);
    ASSERT_TRUE(PlaySolution(6));
    harness.AdvanceSeconds(3);  // the strip's effects have ended
    auto* wheel = harness.scene().FindObjectOfType<FortunaWheelUI>();
    ASSERT_NE(wheel, nullptr);
    const auto* dialog = UI().WinDialog()->GetComponent<RectTransform>();
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        harness.input().SetScreenSize(screen);
        harness.Advance(1);
        EXPECT_EQ(test::LayoutCheck::Report({dialog}, {"Wheel"}), "") << screen.x << "x" << screen.y;
    }
    harness.input().SetScreenSize({1920, 1080});
    harness.Advance(1);
    const int before = Model().Coins.Value();
    Click(wheel->ClaimButton());
    EXPECT_TRUE(wheel->IsTurning());
    EXPECT_GT(Model().Coins.Value(), before);
    ASSERT_TRUE(harness.AdvanceUntil([wheel] { return !wheel->IsTurning(); }, 30 * 60));
    EXPECT_TRUE(wheel->SpinByAds()->gameObject().ActiveSelf());
}

class HintRun : public GameLevelSceneRun {
protected:
    void OpenHintLevel() {
        OpenLevel("en", 12);
        ASSERT_TRUE(
            harness.AdvanceUntil([this] { return UI().HelpButton()->gameObject().ActiveInHierarchy(); }, 120))
            << "a legacy level has a hint";
    }
    size_t HintLines() { return harness.scene().FindGameObjectsWithTag(DrawHelpLines::HelpLinesTag).size(); }
    // What the next run reads if this one is killed now.
    std::unique_ptr<PlayerGameModel> SavedModel() {
        store = std::make_unique<EncryptedStore>(dir.Path());
        saveLoad = std::make_unique<PrefsSaveLoad>(*store);
        auto next = std::make_unique<PlayerGameModel>(
            *saveLoad, *app->Container().Resolve<std::vector<ContentUISettings>>(),
            app->Container().Resolve<GameLevelsSettings>());
        next->Initialize();
        return next;
    }
    std::unique_ptr<EncryptedStore> store;
    std::unique_ptr<PrefsSaveLoad> saveLoad;
};

TEST_F(HintRun, PriceAndDialogFollowTheHintsOwnedAndTheCoins) {
    OpenHintLevel();
    IRewarded* rewarded = app->Container().TryResolve<IRewarded>();
    const struct {
        int owned, coins;
        bool ask;
        const char* says;
    } cases[] = {
        {0, 5000, true, "for 100coins?"},    {1, 5000, true, "for 300coins?"},
        {4, 5000, true, "for 900coins?"},    {5, 5000, true, "for 1000coins?"},
        {9, 5000, true, "for 1000coins?"},   {0, 99, false, "costs 100 coins"},
        {5, 999, false, "costs 1000 coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Model().OpenedHelps.OpenedHelps.clear();
        // Hints of other worlds count too.
        for (int i = 0; i < c.owned; ++i)
            Model().OpenedHelps.AddHelp(i % 2 ? LevelsWorlds::space : LevelsWorlds::simple, 30 + i);
        Model().Coins.SetValue(c.coins);
        Click(UI().HelpButton());
        harness.Advance(2);
        ConstructorDialogBase* shown = c.ask ? static_cast<ConstructorDialogBase*>(UI().AskDialog())
                                             : static_cast<ConstructorDialogBase*>(UI().MessageDialog());
        ASSERT_TRUE(shown->gameObject().ActiveSelf());
        EXPECT_FALSE((c.ask ? static_cast<ConstructorDialogBase*>(UI().MessageDialog()) : UI().AskDialog())
                         ->gameObject()
                         .ActiveSelf());
        EXPECT_NE(Label(shown->transform(), "Panel/Message").find(c.says), std::string::npos)
            << Label(shown->transform(), "Panel/Message");
        if (!c.ask) {
            const GameObject* ads = shown->transform().Find("Panel/Ads")
                                        ? &shown->transform().Find("Panel/Ads")->gameObject()
                                        : nullptr;
            ASSERT_NE(ads, nullptr);
            EXPECT_EQ(ads->ActiveSelf(), rewarded && rewarded->IsReady());
        }
        Click(&shown->transform().Find(c.ask ? "Panel/No" : "Panel/Close")->gameObject());
        harness.AdvanceSeconds(1);
        EXPECT_EQ(Model().Coins.Value(), c.coins) << "declined: nothing paid";
        EXPECT_EQ(HintLines(), 0u);
    }
}

TEST_F(HintRun, PayingSavesFirstThenShowsTheStrokesOverTheFrozenLevel) {
    OpenHintLevel();
    Model().OpenedHelps.AddHelp(LevelsWorlds::space, 12);  // another world's level 12
    Model().Coins.SetValue(300);
    Click(UI().HelpButton());
    harness.Advance(2);
    ASSERT_TRUE(UI().AskDialog()->gameObject().ActiveSelf()) << "level 12 of space does not own simple's";
    Click(&UI().AskDialog()->transform().Find("Panel/Yes")->gameObject());
    harness.Advance(2);
    EXPECT_EQ(Model().Coins.Value(), 0);
    {
        const auto saved = SavedModel();
        EXPECT_EQ(saved->Coins.Value(), 0);
        EXPECT_TRUE(saved->OpenedHelps.IsHelpOpened(LevelsWorlds::simple, 12));
    }
    LinesContainer recorded;
    Resources resources(LINEHAUL_ASSETS_DIR);
    ASSERT_TRUE(recorded.Read(resources, 12));
    HelpDialog* dialog = UI().HelpDialog();
    ASSERT_TRUE(dialog->gameObject().ActiveSelf());
    EXPECT_EQ(HintLines(), recorded.lines.size());
    EXPECT_EQ(harness.engine().time().TimeScale(), 0);
    EXPECT_TRUE(DrawLineManager::instance(harness.scene())->lockInput());

    // A hint line left from an earlier opening goes too.
    harness.scene().CreateGameObject("Stale")->SetTag(DrawHelpLines::HelpLinesTag);
    Click(&dialog->transform().Find("Panel/Close")->gameObject());
    harness.AdvanceSeconds(1);
    EXPECT_EQ(HintLines(), 0u);
    EXPECT_EQ(harness.engine().time().TimeScale(), 1);
    EXPECT_FALSE(DrawLineManager::instance(harness.scene())->lockInput());

    // Owned: straight to the strokes, no dialog, no charge.
    Model().Coins.SetValue(5000);
    Click(UI().HelpButton());
    harness.Advance(2);
    EXPECT_FALSE(UI().AskDialog()->gameObject().ActiveSelf());
    EXPECT_TRUE(dialog->gameObject().ActiveSelf());
    EXPECT_EQ(HintLines(), recorded.lines.size());
    EXPECT_EQ(Model().Coins.Value(), 5000);
    EXPECT_EQ(Model().OpenedHelps.Count(), 2);
}

// A template level's hint is its help picture: shown once paid, hidden when the next stroke
// starts, shown again for free.
TEST_F(HintRun, ATemplateLevelShowsItsHelpPictureUntilTheNextStroke) {
    OpenLevel("en", 2);
    ASSERT_TRUE(
        harness.AdvanceUntil([this] { return UI().HelpButton()->gameObject().ActiveInHierarchy(); }, 120))
        << "the level has a help picture";
    PlayLevel* level = GameController::instance(harness.scene())->CurrentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Help(), nullptr);
    EXPECT_FALSE(level->Help()->ActiveSelf());
    Model().Coins.SetValue(100);
    Click(UI().HelpButton());
    Click(&UI().AskDialog()->transform().Find("Panel/Yes")->gameObject());
    harness.Advance(2);
    EXPECT_EQ(Model().Coins.Value(), 0);
    EXPECT_TRUE(level->Help()->ActiveSelf());
    EXPECT_EQ(harness.engine().time().TimeScale(), 1) << "a template level does not freeze";

    const int f = harness.FrameNumber();
    harness.At(f, [&] { Feed({0, LevelInputStep::Kind::Down, {-1, 0}}); });
    harness.At(f + 1, [&] { Feed({0, LevelInputStep::Kind::Move, {-0.83f, 0.01f}}); });
    harness.Advance(2);
    EXPECT_FALSE(level->Help()->ActiveSelf()) << "hidden when a stroke starts";
    harness.At(harness.FrameNumber(), [&] { Feed({0, LevelInputStep::Kind::Up, {}}); });
    harness.AdvanceSeconds(1);

    Click(UI().HelpButton());
    harness.Advance(2);
    EXPECT_FALSE(UI().AskDialog()->gameObject().ActiveSelf());
    EXPECT_TRUE(level->Help()->ActiveSelf());
    EXPECT_EQ(Model().Coins.Value(), 0);
}

// A template level whose file has no help object has no hint to sell: the button stays hidden.
TEST_F(HintRun, ATemplateLevelWithoutAHelpObjectHidesTheButton) {
    TestDir assets;
    const std::filesystem::path root = std::filesystem::path(assets.Path()) / "assets";
    std::filesystem::copy(LINEHAUL_ASSETS_DIR, root, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = root / "Prefabs/Levels/Level2.json";
    Json level;
    {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(ParseJson(text.str(), level));
    }
    Json& children = level["children"];
    const size_t before = children.size();
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const Json& child) { return child.value("name", "") == "Help"; }),
                   children.end());
    ASSERT_EQ(children.size(), before - 1);
    std::ofstream(file) << WriteJsonCompact(level);

    OpenLevel("en", 2, root);
    ASSERT_TRUE(harness.AdvanceUntil(
        [this] { return GameController::instance(harness.scene())->CurrentLevel() != nullptr; }, 120));
    harness.AdvanceSeconds(1);
    EXPECT_EQ(GameController::instance(harness.scene())->CurrentLevel()->Help(), nullptr);
    EXPECT_FALSE(UI().HelpButton()->gameObject().ActiveInHierarchy());
    app.reset();  // before its assets go
}

// Too few coins and a rewarded ad ready: the ad watched to its end gives the hint, saved, and
// costs no coins.
TEST_F(HintRun, AWatchedAdGivesTheHint) {
    OpenHintLevel();
    IRewarded* rewarded = app->Container().TryResolve<IRewarded>();
    ASSERT_NE(rewarded, nullptr);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return rewarded->IsReady(); }, 600)) << "a house ad is ready";
    Model().Coins.SetValue(40);
    Click(UI().HelpButton());
    Transform* ads = UI().MessageDialog()->transform().Find("Panel/Ads");
    ASSERT_TRUE(ads && ads->gameObject().ActiveInHierarchy());
    Click(&ads->gameObject());
    HouseAdOverlay* overlay = harness.scene().FindObjectOfType<HouseAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    harness.AdvanceSeconds(5.2f);
    EXPECT_FALSE(Model().OpenedHelps.IsHelpOpened(LevelsWorlds::simple, 12)) << "nothing before the ad ends";
    Click(overlay->CloseButton());
    harness.Advance(3);
    EXPECT_TRUE(Model().OpenedHelps.IsHelpOpened(LevelsWorlds::simple, 12));
    EXPECT_TRUE(SavedModel()->OpenedHelps.IsHelpOpened(LevelsWorlds::simple, 12));
    EXPECT_EQ(Model().Coins.Value(), 40);
    EXPECT_TRUE(UI().HelpDialog()->gameObject().ActiveSelf());
    EXPECT_GT(HintLines(), 0u);
}

// An owned hint opens with the click's design event and the hint-used report only: no buying
// event, no coin sink, no charge.
TEST_F(HintRun, AnOwnedHintReportsOnlyTheClickAndTheHintUsed) {
    OpenHintLevel();
    Model().OpenedHelps.AddHelp(LevelsWorlds::simple, 12);
    Model().Coins.SetValue(5000);
    Click(UI().HelpButton());
    harness.Advance(2);
    ASSERT_TRUE(UI().HelpDialog()->gameObject().ActiveSelf());
    EXPECT_EQ(Model().Coins.Value(), 5000);
    EXPECT_EQ(Model().OpenedHelps.Count(), 1);
    app.reset();  // the run ends: its event log is written

    std::vector<std::string> help, milestones;
    int sinks = 0;
    const EventLog log(dir.Path());
    log.ForEach({std::string(LocalAnalyticsSdk::DesignKind), "Help:"},
                [&](const EventRow& row) { help.push_back(row.name); });
    log.ForEach({std::string(LocalAnalyticsSdk::DesignKind), "Milestone:FirstHelp"},
                [&](const EventRow& row) { milestones.push_back(row.name); });
    log.ForEach({std::string(LocalAnalyticsSdk::ResourceKind), ""}, [&](const EventRow&) { ++sinks; });
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].rfind("Help:Click:", 0), 0u) << help[0];
    EXPECT_EQ(milestones.size(), 1u) << "a first hint: the milestone";
    EXPECT_EQ(sinks, 0) << "nothing was paid";
}

// Hint authoring: a finished stroke stays kinematic where it was drawn; in play it falls.
TEST_F(GameLevelSceneRun, HintAuthoringKeepsTheStrokeKinematic) {
    for (const bool editHints : {false, true}) {
        SCOPED_TRACE(editHints ? "--edit-hints" : "play");
        app.reset();
        OpenLevel("en", 1, LINEHAUL_ASSETS_DIR, editHints);
        ASSERT_TRUE(harness.AdvanceUntil(
            [this] { return GameController::instance(harness.scene())->cargo.Get() != nullptr; }, 120));
        DrawLineManager* drawing = DrawLineManager::instance(harness.scene());
        EXPECT_EQ(drawing->editHelpMode, editHints);
        const Vec2 from{-2.2f, 3.0f};
        const int f = harness.FrameNumber();
        harness.At(f, [&] { Feed({0, LevelInputStep::Kind::Down, from}); });
        for (int i = 1; i <= 20; ++i)
            harness.At(f + i, [&, i] {
                Feed({0, LevelInputStep::Kind::Move, from + Vec2{i * 0.17f, 0.01f * (i % 3 - 1)}});
            });
        harness.At(f + 21, [&] { Feed({0, LevelInputStep::Kind::Up, {}}); });
        harness.Advance(22);
        Rigidbody2D* body = drawing->body.Get();
        ASSERT_NE(body, nullptr);
        const float y = body->transform().Position().y;
        harness.AdvanceSeconds(1);
        EXPECT_EQ(body->BodyType(), editHints ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        if (editHints)
            EXPECT_EQ(body->transform().Position().y, y) << "the stroke stays where it was drawn";
        else
            EXPECT_LT(body->transform().Position().y, y - 0.5f) << "the stroke falls";
    }
}

// The level screen draws with the line rules of the current world: under water a finished
// stroke keeps the template's mass and its points lower its gravity scale; elsewhere its mass
// grows with its points and gravity pulls it fully.
TEST_F(GameLevelSceneRun, AStrokeGetsTheLineRulesOfTheCurrentWorld) {
    // The mass and gravity scale of a line template.
    auto templateBody = [](const char* name) {
        std::ifstream file(Cat(LINEHAUL_ASSETS_DIR, "/", name, ".json"));
        std::ostringstream text;
        text << file.rdbuf();
        Json line;
        EXPECT_TRUE(ParseJson(text.str(), line)) << name;
        for (const Json& component : line["components"])
            if (component["type"] == "Rigidbody2D")
                return std::pair{component["mass"].get<float>(), component["gravityScale"].get<float>()};
        ADD_FAILURE() << name << " has no body";
        return std::pair{0.0f, 0.0f};
    };
    for (const LevelsWorlds world : {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space}) {
        SCOPED_TRACE(static_cast<int>(world));
        const auto [templateMass, templateGravity] =
            templateBody(world == LevelsWorlds::underwater ? GameLevelScene::UnderwaterLineTemplate
                                                           : GameLevelScene::LineTemplate);
        app.reset();
        OpenLevel("en", 1, LINEHAUL_ASSETS_DIR, false, world);
        harness.Advance(60);
        DrawLineManager* drawing = DrawLineManager::instance(harness.scene());
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->underwaterMode, world == LevelsWorlds::underwater);
        EXPECT_EQ(drawing->spaceMode, world == LevelsWorlds::space);
        // Twenty samples along 3.4 units: the path finder keeps a few more than two points.
        const Vec2 from{-2.2f, 3.0f};
        const int f = harness.FrameNumber();
        harness.At(f, [&] { Feed({0, LevelInputStep::Kind::Down, from}); });
        for (int i = 1; i <= 20; ++i)
            harness.At(f + i, [&, i] {
                Feed({0, LevelInputStep::Kind::Move, from + Vec2{i * 0.17f, 0.01f * (i % 3 - 1)}});
            });
        harness.At(f + 21, [&] { Feed({0, LevelInputStep::Kind::Up, {}}); });
        harness.Advance(30);
        const Rigidbody2D* stroke = drawing->body.Get();
        ASSERT_NE(stroke, nullptr);
        ASSERT_EQ(stroke->BodyType(), RigidbodyType2D::Dynamic) << "the stroke is finished";
        if (world == LevelsWorlds::underwater) {
            EXPECT_FLOAT_EQ(stroke->Mass(), templateMass);
            // 0.001 less for each of its points, two at least.
            EXPECT_LE(stroke->GravityScale(), templateGravity - 0.002f + 1e-6f);
            EXPECT_GT(stroke->GravityScale(), templateGravity - 0.1f);
        } else {
            EXPECT_GE(stroke->Mass(), 0.014f - 1e-6f);
            EXPECT_FLOAT_EQ(stroke->GravityScale(), templateGravity);
        }
    }
}

// While a stroke is drawn the finger marker follows it, and with the magnifier switched on the
// lens shows the picture of a camera over the finger; both go when the finger lifts.
TEST_F(GameLevelSceneRun, TheMarkerAndTheLensFollowTheFinger) {
    OpenLevel("en", 1);
    ASSERT_TRUE(harness.AdvanceUntil(
        [this] { return GameController::instance(harness.scene())->cargo.Get() != nullptr; }, 120));
    Click(&UI().MagnifierToggle()->gameObject());
    ASSERT_TRUE(Model().IsMagnifierOn.Value());
    GameObject* lens = DrawLineManager::instance(harness.scene())->magnifierCanvas.Get();
    GameObject* camera = DrawLineManager::instance(harness.scene())->extCamera.Get();
    DrawPointView* marker = harness.scene().FindObjectOfType<DrawPointView>();
    ASSERT_NE(lens, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(lens->ActiveSelf());

    const Vec2 from{-2.2f, -1.0f};
    int f = harness.FrameNumber();
    harness.At(f, [&] { Feed({0, LevelInputStep::Kind::Down, from}); });
    for (int i = 1; i <= 20; ++i)
        harness.At(f + i, [&, i] {
            Feed({0, LevelInputStep::Kind::Move, from + Vec2{i * 0.17f, 0.004f * (i % 3)}});
        });
    harness.Advance(21);
    EXPECT_TRUE(lens->ActiveInHierarchy());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_NEAR(camera->transform().Position().x, from.x + 20 * 0.17f, 0.3f)
        << "the camera is over the finger";
    EXPECT_NE(marker->viewColor(), DrawPointViewState::unactive);
    EXPECT_GT(marker->transform().LocalScale().x, 0.1f) << "the marker is shown";
    EXPECT_NEAR(marker->transform().Position().x, from.x + 20 * 0.17f, 0.3f);

    harness.At(harness.FrameNumber(), [&] { Feed({0, LevelInputStep::Kind::Up, {}}); });
    harness.AdvanceSeconds(1);
    EXPECT_FALSE(lens->ActiveSelf());
    EXPECT_FALSE(camera->ActiveSelf());
}

}  // namespace
}  // namespace lh
