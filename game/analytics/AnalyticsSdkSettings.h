#pragma once
// The analytics service's own settings: the values it accepts and what it reports by itself.
#include <string>
#include <vector>

namespace lh {

struct AnalyticsSdkSettings {
    // Currencies and item types a resource event may name.
    std::vector<std::string> resourceCurrencies;
    std::vector<std::string> resourceItemTypes;
    // Values custom dimension 01 may take.
    std::vector<std::string> customDimensions01;
    // Reports of the service itself.
    bool useBuildNumber = false;
    bool submitErrors = false;
    bool submitFpsHistogram = false;
    bool submitMemoryHistogram = false;
    bool submitInitEvent = false;
    bool trackHardware = false;
    bool nativeErrorReporting = false;
};

}  // namespace lh
