/*
 * Relays a scene object's start and pause callbacks to the static event catalogue.
 */
#include "game/analytics/AnalyticsStartup.h"

#include "game/analytics/AnalyticsEvents.h"

namespace lh {

void AnalyticsStartup::Start() {
    AnalyticsEvents::Initialize();
}

void AnalyticsStartup::OnApplicationPause(bool paused) {
    AnalyticsEvents::AppPause(paused);
}

}  // namespace lh
