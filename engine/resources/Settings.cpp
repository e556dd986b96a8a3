/*
 * Loads a settings document, checks that it is an object and passes a field reader over it to the
 * caller's callback.
 */
#include "engine/resources/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace lh {

bool ReadSettingsFile(Resources& resources, std::string_view path,
                      const std::function<void(const FieldReader&)>& read) {
    std::optional<nlohmann::json> doc = resources.LoadJson(path);
    if (!doc) return false;
    if (!doc->is_object()) {
        Log::Error(Cat("Settings ", path, ": the document must be a JSON object, not ", doc->type_name()));
        return false;
    }
    FieldReader f(*doc, Cat("Settings ", path), "");
    read(f);
    // Has to follow the callback, because the keys it read are what separates known from unknown.
    f.ReportUnknownFields();
    return true;
}

}  // namespace lh
