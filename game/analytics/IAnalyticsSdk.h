#pragma once
// The analytics service as the game sees it: settings, start-up, custom dimension 01 and the
// design, progression, resource and ad events. Only the event catalogue sends through it; the ad
// services hand their loaded ads over for impression reporting.
#include <optional>
#include <string_view>

#include "game/analytics/AnalyticsField.h"
#include "game/analytics/AnalyticsSdkTypes.h"

namespace lh {

struct AnalyticsSdkSettings;

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    // The service's settings, or null when it has none; they count from Initialize on.
    virtual AnalyticsSdkSettings* Settings() = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Sets the dimension every later event carries; the value must be one of the settings' list.
    virtual void SetCustomDimension01(std::string_view value) = 0;

    // An id of one to five non-empty parts separated by ':', with or without a value.
    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, float value) = 0;
    // Parts 2 and 3 may be empty (part 3 only with part 2).
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                  std::string_view part3, std::optional<int> score,
                                  const AnalyticsFields& fields) = 0;
    // The currency and the item type must be in the settings' lists.
    virtual void ResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                               std::string_view itemType, std::string_view itemId) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view sdkName,
                         std::string_view placement) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
                         AdError error) = 0;
    // A loaded ad of this unit is handed over for impression-revenue reporting.
    virtual void HandOverAdImpressions(AdType type, std::string_view adUnitId) = 0;
};

}  // namespace lh
