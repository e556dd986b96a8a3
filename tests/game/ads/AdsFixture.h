#pragma once
// A headless run of the ad services on the house-ads network: a harness (1920x1080 screen,
// canvas scale 1), the consent service over a plain store in a fresh directory, a hand-driven
// real-time clock for the services, and an analytics service that records the ad events and
// impression hand-overs it gets. Loads take no time; the countdowns are the game's 5 s and 3 s.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/PlainStore.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/HouseAdOverlay.h"
#include "game/ads/HouseAdsSdk.h"
#include "game/ads/InterstitialAdService.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/RewardedAdService.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/IAnalyticsSdk.h"
#include "tests/engine/store/TempDir.h"

namespace lh {

class RecordingAnalytics : public IAnalyticsSdk {
public:
    struct Ad {
        AdAction action;
        AdType type;
        std::string placement;
        std::optional<AdError> error;
        bool operator==(const Ad&) const = default;
    };

    AnalyticsSdkSettings* Settings() override { return nullptr; }
    void Initialize() override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    void SetCustomDimension01(std::string_view) override {}
    void DesignEvent(std::string_view id) override { designs.emplace_back(id); }
    void DesignEvent(std::string_view id, float) override { designs.emplace_back(id); }
    void ProgressionEvent(ProgressionStatus, std::string_view, std::string_view, std::string_view,
                          std::optional<int>, const AnalyticsFields&) override {}
    void ResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                       std::string_view itemType, std::string_view itemId) override {
        resources.push_back(std::string(NameOf(flow)) + ":" + std::string(currency) + ":" +
                            std::to_string(int(amount)) + ":" + std::string(itemType) + ":" +
                            std::string(itemId));
    }
    void AdEvent(AdAction action, AdType type, std::string_view, std::string_view placement) override {
        ads.push_back({action, type, std::string(placement), std::nullopt});
    }
    void AdEvent(AdAction action, AdType type, std::string_view, std::string_view placement,
                 AdError error) override {
        ads.push_back({action, type, std::string(placement), error});
    }
    void HandOverAdImpressions(AdType type, std::string_view adUnitId) override {
        handOvers.push_back(std::string(NameOf(type)) + ":" + std::string(adUnitId));
    }

    bool initialized = false;
    std::vector<std::string> designs;
    std::vector<std::string> resources;
    std::vector<Ad> ads;
    std::vector<std::string> handOvers;
};

class AdsTest : public testing::Test {
protected:
    static constexpr const char* RewardedUnit = "unit-rewarded";
    static constexpr const char* InterstitialUnit = "unit-interstitial";

    AdsTest() : plain(dir.Path()) {
        settings._houseLoadSeconds = 0;
        AnalyticsServices services;
        services.sdk = &analytics;
        services.store = &plain;
        services.engine = &harness.engine();
        AnalyticsEvents::Attach(services);
        AnalyticsEvents::Initialize();
    }
    // The scene goes first: its buttons and ads hold on to the services, as in the game.
    ~AdsTest() override {
        harness.scene().Unload();
        AnalyticsEvents::Detach();
    }

    // Builds the network, the consent service and the three ad services (consent already
    // answered unless told otherwise) and runs their initialize calls in the game's order.
    void Start(bool answered = true, bool consentRequired = true) {
        if (answered) plain.SetInt(LocalConsentSdk::AnswerKey, LocalConsentSdk::Accepted);
        Stop();
        house = std::make_unique<HouseAdsSdk>(harness.engine(), settings);
        consent = std::make_unique<LocalConsentSdk>(harness.engine(), &plain, consentRequired);
        init = std::make_unique<AdsInitialization>(*house, *consent, settings, false);
        auto clock = [this] { return now; };
        rewarded = std::make_unique<RewardedAdService>(*house, *init, RewardedUnit, &analytics, clock);
        interstitial =
            std::make_unique<InterstitialAdService>(*house, *init, InterstitialUnit, &analytics, clock);
        init->Initialize();
        rewarded->Initialize();
        interstitial->Initialize();
    }

    // Ends the run's services, newest first.
    void Stop() {
        interstitial.reset();
        rewarded.reset();
        init.reset();
        consent.reset();
        house.reset();
    }

    // Engine frames with the application-wide ticks after each, as the game's ticker runs them.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            harness.Advance(1);
            if (!house) continue;
            house->Tick();
            consent->Tick();
            rewarded->Tick();
            interstitial->Tick();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    HouseAdOverlay* Overlay() { return harness.scene().FindObjectOfType<HouseAdOverlay>(); }
    // A press and release at the centre of the button, then a frame for the ticks.
    void Click(const Component* button) {
        ASSERT_NE(button, nullptr);
        const Vec2 at = button->GetComponent<RectTransform>()->CanvasRect().Center();
        const int f = harness.FrameNumber();
        harness.script().Add({f, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add({f + 1, ScriptedInput::Kind::MouseUp, at, 0});
        Frames(3);
    }

    TestHarness harness;
    TempDir dir;
    PlainStore plain;
    RecordingAnalytics analytics;
    AdsSettings settings;
    double now = 0;
    std::unique_ptr<HouseAdsSdk> house;
    std::unique_ptr<LocalConsentSdk> consent;
    std::unique_ptr<AdsInitialization> init;
    std::unique_ptr<RewardedAdService> rewarded;
    std::unique_ptr<InterstitialAdService> interstitial;
};

}  // namespace lh
