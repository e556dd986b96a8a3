#pragma once
// Designer switches of analytics, read from the settings asset Path.
#include <string>
#include <string_view>

namespace lh {

class FieldReader;

struct AnalyticsSettings {
    static constexpr std::string_view Path = "settings/analytics";

    // Off: nothing is recorded, the bookkeeping still runs (the command line's --no-analytics too).
    bool enabled = true;
    // The ad network's short name reported with ad events.
    std::string adSdkName = "house";
};

// Reads "enabled" and "adSdkName".
void ReadFields(const FieldReader& f, AnalyticsSettings& s);

}  // namespace lh
