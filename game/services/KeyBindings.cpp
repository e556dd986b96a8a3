/*
 * Maps the keys a player presses to the keys the game's actions stand for. Load starts from the
 * defaults and replaces the keys of those actions the JSON file names, writing a default file when
 * there is none. KeyMap turns the result into a lookup from pressed key to action key. KeyName and
 * ParseKey translate between keys and their spelling in the file, so they must stay in step.
 */
#include "game/services/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/base/FileRead.h"
#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/serialization/Json.h"

namespace lh {
namespace {

// Used in both directions: KeyName writes these spellings and ParseKey accepts them in any case.
// Letters, digits and F1 to F12 are handled by code ranges instead.
constexpr struct {
    Key key;
    const char* name;
} kNamedKeys[] = {
    {Key::Left, "Left"},           {Key::Right, "Right"},   {Key::Up, "Up"},       {Key::Down, "Down"},
    {Key::Escape, "Escape"},       {Key::Return, "Return"}, {Key::Space, "Space"}, {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"}, {Key::Delete, "Delete"}, {Key::Pause, "Pause"}, {Key::LeftShift, "Shift"},
    {Key::LeftControl, "Control"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

KeyBindings KeyBindings::Defaults() {
    KeyBindings b;
    // Each entry holds the action's name in the file, the key the action stands for and the keys
    // bound to it. Pause has two, so both P and Pause arrive as Key::Pause.
    b._bindings = {
        {"DriveLeft", Key::Left, {Key::Left}},   {"DriveRight", Key::Right, {Key::Right}},
        {"Restart", KeyOf('r'), {KeyOf('r')}},   {"Back", Key::Escape, {Key::Escape}},
        {"Confirm", Key::Return, {Key::Return}}, {"Pause", Key::Pause, {KeyOf('p'), Key::Pause}},
        {"Fullscreen", Key::F11, {Key::F11}},    {"DeveloperPanel", Key::F12, {Key::F12}},
    };
    return b;
}

KeyBindings KeyBindings::Load(const std::filesystem::path& dataDir) {
    KeyBindings bindings = Defaults();
    const std::filesystem::path path = dataDir / FileName;
    std::error_code error;
    // A default file is written only when the path is known not to exist. If the check itself
    // fails, the code goes on to the read, so an existing file is not overwritten.
    if (!std::filesystem::exists(path, error) && !error) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bindings.ToText();
        if (!out) Log::Warning(Cat("The key bindings could not be written to ", path.string()));
        return bindings;
    }
    std::string text;
    const bool read = ReadWholeFile(path, text);
    Json json;
    std::string why;
    if (!read || !ParseJson(text, json, &why) || !json.is_object()) {
        // The reason is still empty when the file could not be read or when it parsed but is not
        // an object.
        if (why.empty()) why = read ? "not a JSON object of actions" : "it cannot be read";
        Log::Error(
            Cat("Key bindings in ", path.string(), " are broken (", why, "); the default keys are used"));
        return bindings;
    }
    for (const auto& [action, value] : json.items()) {
        const std::string& actionName = action;
        // Only known actions are changed; those the file leaves out keep their default keys.
        auto it = std::find_if(bindings._bindings.begin(), bindings._bindings.end(),
                               [&actionName](const Binding& b) { return b.action == actionName; });
        if (it == bindings._bindings.end()) {
            Log::Warning(
                Cat("Key bindings: unknown action '", action, "' in ", path.string(), " is skipped"));
            continue;
        }
        std::vector<Key> keys;
        // A single value is wrapped in an array, so "P" and ["P"] mean the same.
        const Json names = value.is_array() ? value : Json::array({value});
        for (const Json& name : names) {
            const Key key = name.is_string() ? ParseKey(name.get<std::string>()) : Key::Unknown;
            if (key == Key::Unknown)
                Log::Warning(Cat("Key bindings: unknown key ", name.dump(), " for ", action, " is skipped"));
            else if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        }
        // This also covers an empty list, so [] does not unbind an action.
        if (keys.empty()) {
            Log::Warning(Cat("Key bindings: ", action, " has no known key and keeps its default"));
            continue;
        }
        // The file's keys replace the defaults and are not added to them.
        it->keys = keys;
    }
    return bindings;
}

const std::vector<Key>* KeyBindings::KeysOf(std::string_view action) const {
    for (const Binding& b : _bindings)
        if (b.action == action) return &b.keys;
    return nullptr;
}

// With DriveLeft bound to A alone, A maps to Left and the Left key itself maps to Unknown. Keys
// absent from the map belong to no action.
std::unordered_map<Key, Key> KeyBindings::KeyMap() const {
    std::unordered_map<Key, Key> map;
    // An action's own key does nothing unless it is bound (to its action or another one).
    for (const Binding& b : _bindings) map[b.key] = Key::Unknown;
    // This needs a second pass: in a single one, clearing a later action's own key could erase a
    // binding just made to it. If two actions share a key, the later one in the list wins.
    for (const Binding& b : _bindings)
        for (Key k : b.keys) map[k] = b.key;
    return map;
}

// The text is put together by hand to keep one action per line; Json is used only to quote the
// strings. The last entry gets no comma, so Load can parse the result.
std::string KeyBindings::ToText() const {
    std::string text = "{\n";
    for (size_t i = 0; i < _bindings.size(); ++i) {
        std::string names;
        for (Key k : _bindings[i].keys) names += (names.empty() ? "" : ", ") + Json(KeyName(k)).dump();
        text += Cat("  ", Json(_bindings[i].action).dump(), ": [", names,
                    i + 1 < _bindings.size() ? "],\n" : "]\n");
    }
    return text + "}\n";
}

std::string KeyBindings::KeyName(Key key) {
    const int code = static_cast<int>(key);
    // The codes of letter and digit keys are their lower-case characters, so 'r' is written as
    // "R".
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(std::toupper(code)));
    if (code >= static_cast<int>(Key::F1) && code <= static_cast<int>(Key::F12))
        return Cat("F", code - static_cast<int>(Key::F1) + 1);
    for (const auto& k : kNamedKeys)
        if (k.key == key) return k.name;
    return "";
}

// Returns Key::Unknown for a name it does not know; Load warns about it and skips it.
Key KeyBindings::ParseKey(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) return KeyOf(lower[0]);
    // A lone "f" was already taken as the letter above. "F12" gives n = 12 and thus F1 + 11, while
    // "F0" and "F13" are out of range. Returning early is fine because no named key starts with F.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        int n = 0;
        for (size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return Key::Unknown;
            n = n * 10 + (lower[i] - '0');
        }
        return n >= 1 && n <= 12 ? static_cast<Key>(static_cast<int>(Key::F1) + n - 1) : Key::Unknown;
    }
    for (const auto& k : kNamedKeys)
        if (Lower(k.name) == lower) return k.key;
    return Key::Unknown;
}

}  // namespace lh
