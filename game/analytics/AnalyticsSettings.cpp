/*
 * Copies the two analytics switches from a settings asset's fields into their struct.
 */
#include "game/analytics/AnalyticsSettings.h"

#include "engine/resources/FieldReader.h"

namespace lh {

void ReadFields(const FieldReader& f, AnalyticsSettings& s) {
    f.Read("enabled", s.enabled);
    f.Read("adSdkName", s.adSdkName);
}

}  // namespace lh
