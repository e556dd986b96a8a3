#pragma once
// Localized texts by key from the string table "GameStrings" of the active language manager,
// in its current language.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

class GameText {
public:
    static constexpr std::string_view TableName = "GameStrings";
    static constexpr std::string_view PriceCoins = "garage.price_coins";
    static constexpr std::string_view GroupNamePrefix = "garage.group.";
    static constexpr std::string_view GroupDescriptionPrefix = "garage.group_desc.";

    // The key's text when the table has a non-empty one; else the fallback if given, else the key.
    static std::string Get(std::string_view key, std::optional<std::string_view> fallback = std::nullopt);
    // The key's text with {0}, {1}, ... replaced by the arguments.
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    // A composite format: {n} becomes argument n ({n} without an argument stays as written).
    static std::string FormatText(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace lh
