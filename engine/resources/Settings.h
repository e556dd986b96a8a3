#pragma once
// Designer settings assets (JSON objects under assets/settings/) read into plain structs.
// A struct keeps its constructor's values as defaults and reads its keys in a hook next to it:
//   struct TruckSettings { float speed = 4; int wheels = 2; };
//   void ReadFields(const FieldReader& f, TruckSettings& s) { f.Read("speed", s.speed); f.Read("wheels",
//   s.wheels); }
// Missing keys keep the defaults; a value of the wrong kind is logged and keeps its default;
// unknown keys are logged.
#include <functional>
#include <string_view>

#include "engine/resources/FieldReader.h"

namespace lh {

class Resources;

// Reads a settings file through `read`; false (logged) when it is missing or not a JSON object.
bool ReadSettingsFile(Resources& resources, std::string_view path,
                      const std::function<void(const FieldReader&)>& read);

// Reads a settings file into `out` through its ReadFields hook; false (logged, `out` untouched)
// when the file is missing or not a JSON object.
template <ReadableFields T>
bool LoadSettings(Resources& resources, std::string_view path, T& out) {
    return ReadSettingsFile(resources, path, [&out](const FieldReader& f) { ReadFields(f, out); });
}

}  // namespace lh
