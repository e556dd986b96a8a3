/*
 * Loads the content of the application-wide services, binds the services into one container and
 * hooks scene loading so that each new scene drives that container. Load has to run before
 * Install, because Install and its factories use what Load filled in: the analytics switch, the ad
 * SDK name, the sound clips and the ad settings. The factories capture this installer and hand out
 * references to its members, so it has to stay alive as long as the services do. The destructor
 * takes back the scene handler and the global pointers that Install set.
 */
#include "game/navigation/SystemsInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/eventlog/EventLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/ads/AdsInitialization.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/HouseAdsSdk.h"
#include "game/ads/InterstitialAdService.h"
#include "game/ads/LocalConsentSdk.h"
#include "game/ads/RewardedAdService.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsServices.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/AnalyticsStartup.h"
#include "game/analytics/LegacyAnalytics.h"
#include "game/analytics/LocalAnalyticsSdk.h"
#include "game/navigation/SceneLoader.h"
#include "game/navigation/SystemsTicker.h"
#include "game/navigation/WorldsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/services/GameText.h"
#include "game/services/LanguageManager.h"
#include "game/services/Localizator.h"

namespace lh {
namespace {

#ifdef NDEBUG
// Decides which rewarded and interstitial ids are taken from the ad settings, and is passed on to
// AdsInitialization.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

SystemsInstaller::SystemsInstaller(Engine& engine, Resources& resources, SystemsOptions options)
    : _engine(engine),
      _resources(resources),
      _options(std::move(options)),
      _worlds(std::make_unique<WorldsSettings>()),
      _languages(std::make_unique<LanguageManager>()),
      _adsSettings(std::make_unique<AdsSettings>()) {}

// The scene handler captures this, so it goes first. The language manager and container globals
// are cleared only while they still point at this installer's objects, which leaves a later
// registration alone.
SystemsInstaller::~SystemsInstaller() {
    if (_sceneLoadedHandler) _engine.scenes().SceneLoaded.Remove(_sceneLoadedHandler);
    if (LanguageManager::Active() == _languages.get()) LanguageManager::SetActive(nullptr);
    if (DiContainer == _container) DiContainer = nullptr;
    // Done while the log still exists, since members are destroyed after this body; otherwise
    // LegacyAnalytics would keep a dangling pointer. No log means Install never ran.
    if (_eventLog) LegacyAnalytics::SetService(nullptr);
}

bool SystemsInstaller::Load() {
    bool ok = LoadSettings(_resources, WorldsSettings::Path, *_worlds);
    // LoadTable stands left of && so that the table is read even when the worlds settings have
    // failed.
    ok = _languages->LoadTable(_resources, std::string(GameText::TableName)) && ok;
    // The result is ignored on purpose of the return value: without this table Load can still
    // succeed.
    _languages->LoadTable(_resources, std::string(Localizator::LegacyTableName));
    _clips = SoundManager::LoadClips(_resources.Root());
    AnalyticsSettings analytics;
    // Optional file: when it is absent, the defaults of AnalyticsSettings apply below.
    if (_resources.Exists(AnalyticsSettings::Path))
        LoadSettings(_resources, AnalyticsSettings::Path, analytics);
    // Both switches must be on; a false from the options cannot be turned back on by the settings
    // file.
    _options.analyticsEnabled = _options.analyticsEnabled && analytics.enabled;
    _adSdkName = analytics.adSdkName;
    if (_resources.Exists(AdsSettings::Path)) LoadSettings(_resources, AdsSettings::Path, *_adsSettings);
    if (!ok) Log::Error("The navigation content (worlds settings, string table) cannot be loaded");
    return ok;
}

void SystemsInstaller::Install(lh::DiContainer& c) {
    DiContainer = &c;
    _container = &c;
    LanguageManager::SetActive(_languages.get());

    SceneLoader::Bind(c, _engine.scenes());

    // Created before LocalAnalyticsSdk, which takes a reference to it. The member order in the
    // class matters too: the log is declared first and so destroyed after the SDK.
    _eventLog = std::make_unique<EventLog>(_options.dataDirectory);
    // The older game's one event goes straight to the log, when analytics records at all.
    LegacyAnalytics::SetService(_options.analyticsEnabled ? _eventLog.get() : nullptr);
    _analyticsSdk = std::make_unique<LocalAnalyticsSdk>(*_eventLog, _options.analyticsEnabled, &_engine);
    c.BindInstance(_analyticsSdk.get()).As<IAnalyticsSdk>();
    // The store and the player model are looked up when the factory runs, not here, so both may be
    // bound after Install. A null store is logged and the controller is still built.
    c.BindSingle<AnalyticsController>([this](lh::DiContainer& d) {
        AnalyticsServices services;
        services.sdk = _analyticsSdk.get();
        services.store = PlayerData::Store();
        services.engine = &_engine;
        services.adSdkName = _adSdkName;
        if (!services.store) Log::Error("Analytics: no plain store is bound; one-time events cannot be kept");
        return std::make_shared<AnalyticsController>(services, *d.Resolve<PlayerGameModel>());
    });

    InstallAds(c);

    // The clips are moved out of the installer, so only the first run of this factory has them to
    // give.
    c.BindSingle<SoundManager>([this](lh::DiContainer& d) {
        return std::make_shared<SoundManager>(_engine, *d.Resolve<PlayerGameModel>(), std::move(_clips));
    });

    c.BindInstance(_languages.get());
    c.BindSingle<Localizator>(
        [this](lh::DiContainer&) { return std::make_shared<Localizator>(*_languages, _options.language); });
    c.BindInstance(_worlds.get());

    // A second Install must not add a second handler, or every scene would get two Systems
    // objects.
    if (!_sceneLoadedHandler)
        _sceneLoadedHandler =
            _engine.scenes().SceneLoaded.Add([this](const std::string& name) { OnSceneLoaded(name); });
}

void SystemsInstaller::InstallAds(lh::DiContainer& c) {
    _adsSettings->InstallBindings(c);
    // Refers to the heap object owned by _adsSettings, not to a local, so the factories below can
    // hold it by reference after this method returns.
    const AdsSettings& settings = *_adsSettings;
    c.BindSingle<HouseAdsSdk>([this, &settings](lh::DiContainer&) {
         return std::make_shared<HouseAdsSdk>(_engine, settings);
     }).As<IAdsSdk>();
    c.BindSingle<LocalConsentSdk>([this, &settings](lh::DiContainer&) {
         return std::make_shared<LocalConsentSdk>(_engine, PlayerData::Store(),
                                                  settings._houseConsentRequired);
     }).As<IConsentSdk>();
    c.BindSingle<AdsInitialization>([&settings](lh::DiContainer& d) {
         return std::make_shared<AdsInitialization>(*d.Resolve<IAdsSdk>(), *d.Resolve<IConsentSdk>(),
                                                    settings, kDebugBuild);
     }).WithExecutionOrder(-100);
    Time& time = _engine.time();
    // Copied into both ad services, which therefore measure time on the same real-time clock. It
    // holds the engine's Time by reference.
    auto now = [&time] { return time.RealtimeSinceStartup(); };
    c.BindSingle<RewardedAdService>([this, &settings, now](lh::DiContainer& d) {
         return std::make_shared<RewardedAdService>(*d.Resolve<IAdsSdk>(), *d.Resolve<AdsInitialization>(),
                                                    settings.RewardedId(kDebugBuild), _analyticsSdk.get(),
                                                    now);
     }).As<IRewarded>();
    c.BindSingle<InterstitialAdService>([this, &settings, now](lh::DiContainer& d) {
         return std::make_shared<InterstitialAdService>(
             *d.Resolve<IAdsSdk>(), *d.Resolve<AdsInitialization>(), settings.InterstitialId(kDebugBuild),
             _analyticsSdk.get(), now);
     }).As<IInterstitial>();
}

void SystemsInstaller::OnSceneLoaded(const std::string&) {
    if (!_container) return;
    Scene& scene = _engine.scene();
    GameObject* systems = scene.CreateGameObject("Systems");
    systems->AddComponent<SystemsTicker>(*_container);
    // A scene that brings its own AnalyticsStartup keeps it and gets no second one.
    if (!scene.FindObjectOfType<AnalyticsStartup>(true)) systems->AddComponent<AnalyticsStartup>();
    if (SoundManager* sound = _container->TryResolve<SoundManager>()) sound->OnSceneLoaded();
}

}  // namespace lh
