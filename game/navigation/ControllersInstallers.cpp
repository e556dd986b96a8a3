#include "game/navigation/ControllersInstallers.h"

#include "game/ads/AdsInitialization.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/IInterstitial.h"
#include "game/ads/IRewarded.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/base/ISceneLoader.h"
#include "game/level/LevelsSettings.h"
#include "game/navigation/DebugController.h"
#include "game/navigation/LobbyController.h"
#include "game/navigation/LobbyUI.h"
#include "game/navigation/SettingsDialogController.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogs.h"

namespace lh {

void ControllersInstallers::operator()(DiContainer& c) const {
    auto* ui = c.Resolve<LobbyUI>();
    auto* dialogs = c.Resolve<ConstructorDialogs>();
    auto* loader = c.Resolve<ISceneLoader>();
    auto* model = c.Resolve<PlayerGameModel>();
    if (!ui || !dialogs || !loader || !model) {
        Log::Error("StartScene: the lobby needs its UI, dialog host, scene loader and player model");
        return;
    }
    c.BindSingle<LobbyController>(
        [=](DiContainer&) { return std::make_shared<LobbyController>(*ui, *dialogs, *loader, *model); });
    c.BindSingle<SettingsDialogController>(
        [=](DiContainer&) { return std::make_shared<SettingsDialogController>(*dialogs, *model); });
    if (DebugController* debug = _debugController.Get()) {
        c.BindInstance(debug);
        debug->Construct(model, c.TryResolve<LevelsSettings>());
        debug->SetAds(c.TryResolve<IRewarded>(), c.TryResolve<IInterstitial>(),
                      c.TryResolve<AdsInitialization>(), c.TryResolve<AdsSettings>());
    }
}

}  // namespace lh
