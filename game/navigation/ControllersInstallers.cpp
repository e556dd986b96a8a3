/*
 * Wires up the lobby's controllers from what the container already holds. The UI, dialog host,
 * scene loader and player model are required, and without one of them nothing is bound. The
 * seven-day rewards and the ad services are optional. The developer panel comes last, because it
 * is handed the seven-day controller made just before.
 */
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
#include "game/rewards/SevemDayPanelUI.h"
#include "game/rewards/SevenDayRewardsController.h"
#include "game/constructor/ContentUISettings.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlainStore.h"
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
    // The factory copies the pointers, since these locals are gone once the installer returns; the
    // objects behind them must still exist when it runs.
    c.BindSingle<LobbyController>(
        [=](DiContainer&) { return std::make_shared<LobbyController>(*ui, *dialogs, *loader, *model); });
    c.BindSingle<SettingsDialogController>(
        [=](DiContainer&) { return std::make_shared<SettingsDialogController>(*dialogs, *model); });
    // Stays null when the panel, the store or the reward contents are missing, which turns the
    // developer panel's seven-day shortcuts into no-ops.
    SevenDayRewardsController* sevenDay = nullptr;
    auto* plain = c.TryResolve<PlainStore>();
    auto* contents = c.TryResolve<std::vector<ContentUISettings>>();
    if (SevemDayPanelUI* panel = ui->SevenDayPanelUI(); panel && plain && contents) {
        // Built here rather than in a factory, because the developer panel below needs its address
        // right away.
        auto controller = std::make_shared<SevenDayRewardsController>(
            *panel, *plain, *model, *contents, panel->engine().GetService<Resources>());
        sevenDay = controller.get();
        c.BindInstance(controller);
    }
    if (DebugController* debug = _debugController.Get()) {
        c.BindInstance(debug);
        // The level settings may be null here; opening all levels of a world then does nothing.
        debug->Construct(model, c.TryResolve<LevelsSettings>());
        debug->SetAds(c.TryResolve<IRewarded>(), c.TryResolve<IInterstitial>(),
                      c.TryResolve<AdsInitialization>(), c.TryResolve<AdsSettings>());
        debug->SetSevenDay(sevenDay);
    }
}

}  // namespace lh
