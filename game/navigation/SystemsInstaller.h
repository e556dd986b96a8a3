#pragma once
// The application-wide installer of the services that outlive every scene: the scene loader,
// analytics (its controller and the local analytics service), the ad services (consent and
// start-up first, then the rewarded and interstitial services on the local house-ads network
// and consent form), the sound manager, the
// localization package with its localizator, and the worlds settings. Every loaded scene gets
// an object that ticks the application-wide container and starts analytics, and the sound
// manager's scene set-up. The player model, its records and the level settings are bound by the
// models' installer into the same container before its initialize pass.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/services/SoundManager.h"

namespace lh {

class DiContainer;
class Engine;
class EventLog;
struct AdsSettings;
class LanguageManager;
class LocalAnalyticsSdk;
class Resources;
struct WorldsSettings;

// How the application-wide services are set up.
struct SystemsOptions {
    // The existing data directory (the analytics log lives there).
    std::string dataDirectory;
    // The language chosen on the command line; empty: the system's.
    std::string language;
    // Off: analytics events are checked but not recorded.
    bool analyticsEnabled = true;
};

class SystemsInstaller {
public:
    // The application-wide container once installed (for the scene objects that are not injected).
    static inline lh::DiContainer* DiContainer = nullptr;

    // The engine and resources must outlive the installer; the installer must outlive the
    // container it installs into.
    SystemsInstaller(Engine& engine, Resources& resources, SystemsOptions options);
    ~SystemsInstaller();
    SystemsInstaller(const SystemsInstaller&) = delete;
    SystemsInstaller& operator=(const SystemsInstaller&) = delete;

    // Reads the worlds settings, the string tables and the sounds; false (logged) when the worlds
    // settings or the game's string table cannot be read.
    bool Load();
    // Binds, in order: SceneLoader (ISceneLoader), AnalyticsController with the local analytics
    // service (and the event log as LegacyAnalytics' service until the installer goes), the ad
    // settings, the house-ads network (IAdsSdk) and local consent service (IConsentSdk),
    // AdsInitialization (initialized before every other service), RewardedAdService (IRewarded)
    // and InterstitialAdService (IInterstitial), SoundManager, the language manager and Localizator, the
    // worlds settings. The analytics controller and the consent service take the older records' plain store,
    // which must be bound (PlayerData::SetStore) before the container's initialize pass.
    void Install(lh::DiContainer& container);

    LanguageManager& Languages() { return *_languages; }
    const WorldsSettings& Worlds() const { return *_worlds; }

private:
    void InstallAds(lh::DiContainer& container);
    void OnSceneLoaded(const std::string& sceneName);

    Engine& _engine;
    Resources& _resources;
    SystemsOptions _options;
    std::unique_ptr<WorldsSettings> _worlds;
    std::unique_ptr<LanguageManager> _languages;
    std::unique_ptr<EventLog> _eventLog;
    std::unique_ptr<LocalAnalyticsSdk> _analyticsSdk;
    std::unique_ptr<AdsSettings> _adsSettings;
    SoundManager::Clips _clips;
    std::string _adSdkName = "house";
    lh::DiContainer* _container = nullptr;
    Event<const std::string&>::Id _sceneLoadedHandler = 0;
};

}  // namespace lh
