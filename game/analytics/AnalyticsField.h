#pragma once
// One custom field of a progression event: a name with an integer or a text.
#include <string>
#include <variant>
#include <vector>

namespace lh {

struct AnalyticsField {
    std::string key;
    std::variant<int, std::string> value;
};

// Custom fields in the order they are reported.
using AnalyticsFields = std::vector<AnalyticsField>;

}  // namespace lh
