// The consent flow: the form is asked once (remembered in the plain store), ads start only
// after an answer where one is required, and the privacy options button shows only where the
// consent service requires privacy options.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ads/ConsentDialog.h"
#include "game/ads/PrivacyOptionsButton.h"
#include "game/widgets/Widgets.h"
#include "tests/game/ads/AdsFixture.h"

namespace lh {
namespace {

// Each test starts the services on the fixture's store, runs frames until the form is up, clicks
// it like a player, and reads the result from the store and from the ad start. An answer travels
// from the click into the store and on to the ad initialization, so frames have to run between the
// steps. The fixture keeps its store for the whole test, which lets a second start play the next
// run.
TEST_F(AdsTest, AFirstStartAsksForConsentAndStartsAdsOnlyAfterTheAnswer) {
    Start(false);
    Frames(3);
    ConsentDialog* dialog = consent->OpenDialog();
    ASSERT_NE(dialog, nullptr) << "the consent form is on screen";
    EXPECT_FALSE(init->IsInitialized()) << "no ads before an answer";
    Frames(30);  // the fade in
    Click(dialog->AcceptButton());
    // With a load time of zero, these few ticks are enough for the ad start and the first rewarded
    // load that follow the answer.
    Frames(3);
    EXPECT_EQ(plain.GetInt(LocalConsentSdk::AnswerKey), LocalConsentSdk::Accepted);
    EXPECT_TRUE(init->IsInitialized());
    EXPECT_TRUE(rewarded->IsReady());
}

// Per answer: what is stored, and whether the next run asks again.
struct AnswerCase {
    const char* name;
    bool accept;
    // The value expected under the consent answer key after the click.
    int stored;
};

// AdsTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ConsentAnswers : public AdsTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswers, TheAnswerIsStoredAndTheNextRunDoesNotAsk) {
    Start(false);
    // Half a second at 60 frames, so the form has faded in before it is clicked.
    Frames(30);
    ConsentDialog* dialog = consent->OpenDialog();
    // Ends the test here on a null dialog, which the next line would dereference.
    ASSERT_NE(dialog, nullptr);
    Click(GetParam().accept ? dialog->AcceptButton() : dialog->RejectButton());
    Frames(3);
    EXPECT_EQ(plain.GetInt(LocalConsentSdk::AnswerKey), GetParam().stored);
    EXPECT_TRUE(init->IsInitialized()) << "either answer lets the house network start";

    // The next run on the same store.
    Start(false);
    // Start(false) leaves the stored answer as it is, so this run finds what the click wrote. It
    // gets as many frames as the first run needed for its form, so a null dialog means "not asked"
    // and not "not yet".
    Frames(30);
    EXPECT_EQ(consent->OpenDialog(), nullptr) << "asked once";
    EXPECT_TRUE(init->IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentAnswers,
                         testing::Values(AnswerCase{"Accept", true, LocalConsentSdk::Accepted},
                                         AnswerCase{"Reject", false, LocalConsentSdk::Rejected}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, WhereNoConsentIsRequiredAdsStartWithoutAForm) {
    // No answer is stored, and the second argument says that none is required.
    Start(false, false);
    Frames(3);
    EXPECT_EQ(consent->OpenDialog(), nullptr);
    EXPECT_TRUE(init->IsInitialized());
    EXPECT_FALSE(init->IsPrivacyOptionsRequired());
}

TEST_F(AdsTest, TheConsentFormFollowsTheSceneItsSceneGoes) {
    Start(false);
    Frames(3);
    ASSERT_NE(consent->OpenDialog(), nullptr);
    // The new scene builds nothing itself, so a form found in it comes from the consent service.
    harness.engine().scenes().Register("Next", [](Scene&) {});
    harness.engine().scenes().LoadNow("Next");
    Frames(2);
    ASSERT_NE(consent->OpenDialog(), nullptr) << "shown again in the new scene";
    // Compares addresses: the form must belong to the scene now running, not to the one that went.
    EXPECT_EQ(&consent->OpenDialog()->scene(), &harness.scene());
}

// Privacy options: the button shows exactly when the service says they are required, and the
// form it opens changes the stored answer.
struct PrivacyCase {
    const char* name;
    bool consentRequired;
    ConsentDebugGeography debugGeography;
    bool visible;
};

class PrivacyButton : public AdsTest, public testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyButton, ShownOnlyWhenRequired) {
    const PrivacyCase& c = GetParam();
    // Set before the services below are built and started from these settings.
    settings._consentDebugGeography = c.debugGeography;
    plain.SetInt(LocalConsentSdk::AnswerKey, LocalConsentSdk::Accepted);
    // Built by hand because Start() would initialize at once, while here the button has to be
    // attached first. The last argument of AdsInitialization is also true here, where Start()
    // passes false.
    house = std::make_unique<HouseAdsSdk>(harness.engine(), settings);
    consent = std::make_unique<LocalConsentSdk>(harness.engine(), &plain, c.consentRequired);
    init = std::make_unique<AdsInitialization>(*house, *consent, settings, true);
    // Frames() ticks all four services once the house network exists, so both ad services are
    // needed here although the test checks neither.
    rewarded =
        std::make_unique<RewardedAdService>(*house, *init, RewardedUnit, &analytics, [this] { return now; });
    interstitial = std::make_unique<InterstitialAdService>(*house, *init, InterstitialUnit, &analytics,
                                                           [this] { return now; });
    const Widgets kit(harness.scene());
    Transform& canvas = kit.CreateCanvas(Color::Black());
    Button* button = kit.AddButton("Privacy", canvas, {0.5f, 0.5f}, {0, 0}, {400, 100}, "Privacy");
    button->gameObject().AddComponent<PrivacyOptionsButton>()->Initialize(init.get());
    init->Initialize();
    Frames(3);
    EXPECT_EQ(button->gameObject().ActiveSelf(), c.visible);
}

// With Disabled the consentRequired flag decides. Eea and NotEea win over it: the third case has
// false and still shows the button, the fourth has true and hides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrivacyButton,
    testing::Values(PrivacyCase{"RequiredRegion", true, ConsentDebugGeography::Disabled, true},
                    PrivacyCase{"OtherRegion", false, ConsentDebugGeography::Disabled, false},
                    PrivacyCase{"DebugEeaOverridesTheRegion", false, ConsentDebugGeography::Eea, true},
                    PrivacyCase{"DebugNotEeaOverridesTheRegion", true, ConsentDebugGeography::NotEea, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, ThePrivacyOptionsFormChangesTheAnswer) {
    Start();
    const Widgets kit(harness.scene());
    Transform& canvas = kit.CreateCanvas(Color::Black());
    Button* button = kit.AddButton("Privacy", canvas, {0.5f, 0.5f}, {0, -300}, {400, 100}, "Privacy");
    // Attached after the services started, the reverse of the order in ShownOnlyWhenRequired, and
    // it must still show.
    button->gameObject().AddComponent<PrivacyOptionsButton>()->Initialize(init.get());
    Frames(3);
    ASSERT_TRUE(button->gameObject().ActiveSelf());
    Click(button);
    EXPECT_FALSE(button->interactable) << "not clickable while its form is open";
    ConsentDialog* dialog = consent->OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Frames(30);
    // Start() stored Accepted, so Rejected in the store can only come from this click.
    Click(dialog->RejectButton());
    Frames(3);
    EXPECT_EQ(plain.GetInt(LocalConsentSdk::AnswerKey), LocalConsentSdk::Rejected);
    EXPECT_TRUE(button->interactable);
}

TEST_F(AdsTest, ResetConsentAsksAgainOnTheNextRun) {
    Start();
    Frames(3);
    init->ResetConsent();
    EXPECT_FALSE(plain.HasKey(LocalConsentSdk::AnswerKey));
    // Start() without arguments would store Accepted again and hide the effect of the reset.
    Start(false);
    Frames(3);
    EXPECT_NE(consent->OpenDialog(), nullptr);
}

}  // namespace
}  // namespace lh
