#pragma once
// Scene object that starts the analytics service and forwards the application's pause and
// resume to the catalogue. Every scene holds one; starting again does nothing.
#include "engine/core/Component.h"

namespace lh {

class AnalyticsStartup : public Component {
protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace lh
