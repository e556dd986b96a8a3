#pragma once
// The lobby's screen: its buttons and the player's coins and stars.
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class Text;

class LobbyUI : public Component {
public:
    // The screen's parts (set by the scene).
    struct Parts {
        Ref<Button> buttonStart;
        Ref<Button> buttonLevels;
        Ref<Button> buttonWorlds;
        Ref<Button> buttonGarage;
        Ref<Button> buttonSettings;
        Ref<Text> playerCoins;
        Ref<Text> playerStars;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Button* ButtonStart() const { return _parts.buttonStart.Get(); }
    Button* ButtonLevels() const { return _parts.buttonLevels.Get(); }
    Button* ButtonWorlds() const { return _parts.buttonWorlds.Get(); }
    Button* ButtonGarage() const { return _parts.buttonGarage.Get(); }
    Button* ButtonSettings() const { return _parts.buttonSettings.Get(); }
    // The texts of the coins and stars counters ("" without the text).
    std::string PlayerCoins() const;
    void SetPlayerCoins(const std::string& text);
    std::string PlayerStars() const;
    void SetPlayerStars(const std::string& text);

private:
    Parts _parts;
};

}  // namespace lh
