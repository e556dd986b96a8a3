/*
 * Looks texts up in the active language manager and fills in numbered placeholders; a missing
 * manager, key or text leads to the fallback, not to an error.
 */
#include "game/services/GameText.h"

#include <charconv>

#include "game/services/LanguageManager.h"

namespace lh {

std::string GameText::Get(std::string_view key, std::optional<std::string_view> fallback) {
    if (!key.empty())
        if (const LanguageManager* manager = LanguageManager::Active())
            if (const std::string* text = manager->Find(TableName, key); text && !text->empty()) return *text;
    // A fallback that is given but empty is returned as it is; the key appears only when there is
    // no fallback at all.
    return std::string(fallback ? *fallback : key);
}

std::string GameText::Format(std::string_view key, const std::vector<std::string>& args) {
    return FormatText(Get(key), args);
}

// Works in a single pass, so braces inside an argument are not expanded again. With the arguments
// "5" and "9", "{0} of {2}" becomes "5 of {2}".
std::string GameText::FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t close = format.find('}', i);
            size_t index = 0;
            if (close != std::string_view::npos) {
                auto [end, ec] = std::from_chars(format.data() + i + 1, format.data() + close, index);
                // The number must fill the whole space between the braces, so "{}" and "{1a}" are
                // copied unchanged, one character at a time.
                if (ec == std::errc() && end == format.data() + close && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += format[i++];
    }
    return out;
}

}  // namespace lh
