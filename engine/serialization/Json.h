#pragma once
// JSON for records, settings and saves. Key order is kept as written (ordered objects).
// nlohmann::json is the one third-party type the game sees, through this header only.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace lh {

using Json = nlohmann::ordered_json;

// Parses without throwing; on failure returns false and describes where in `error`.
bool ParseJson(std::string_view text, Json& out, std::string* error = nullptr);

// Compact text like Json::dump(), but numbers that hold a float are written in the
// shortest form that reads back as the same float (0.1f → "0.1", not 0.10000000149011612).
std::string WriteJsonCompact(const Json& value);

// Shortest text of a float that parses back to the same float ("1e-05", "100000" → "1e+05").
std::string FloatToText(float value);

}  // namespace lh
