#pragma once
// The player's keyboard keys for the game's actions, kept in a JSON file in the data
// directory: each action's name with the list of keys that do it, such as
//     {"DriveLeft": ["Left", "A"], "DriveRight": ["Right", "D"], "Restart": ["R"]}
// Actions left out keep their default keys. The game reads each action's own key (the arrow
// keys for driving, R for restart, Escape for back...); Input's key map turns the keys bound to
// an action into that key, so a key that is bound elsewhere no longer does its default action.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"

namespace lh {

class KeyBindings {
public:
    struct Binding {
        // The name in the file ("DriveLeft").
        std::string action;
        // The key the game reads for the action.
        Key key = Key::Unknown;
        // The keys the player presses for it.
        std::vector<Key> keys;
    };

    static constexpr std::string_view FileName = "key-bindings.json";

    // The keys of every action as the game has always had them.
    static KeyBindings Defaults();
    // The bindings of the file in `dataDir`. A missing file gives the defaults and is written
    // with them, for the player to edit. A file that cannot be read or is not a JSON object
    // logs an error and gives the defaults (the file is left as it is). An unknown action or key
    // name logs a warning and is skipped; an action whose keys are all unknown keeps its default.
    static KeyBindings Load(const std::filesystem::path& dataDir);

    const std::vector<Binding>& Bindings() const { return _bindings; }
    // The keys bound to an action, or none for an unknown action.
    const std::vector<Key>* KeysOf(std::string_view action) const;
    // What Input::SetKeyMap takes.
    std::unordered_map<Key, Key> KeyMap() const;
    // The file text of these bindings.
    std::string ToText() const;

    // "Left", "Escape", "F11", "A", "7"; empty for Unknown.
    static std::string KeyName(Key key);
    // The key of a name (case does not matter), or Unknown.
    static Key ParseKey(std::string_view name);

private:
    std::vector<Binding> _bindings;
};

}  // namespace lh
