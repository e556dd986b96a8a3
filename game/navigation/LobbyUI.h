#pragma once
// The lobby's screen: its buttons and the player's coins and stars.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class Text;

class LobbyUI : public Component {
public:
    // The screen's parts (set by the scene).
    struct Parts {
        Button* buttonStart = nullptr;
        Button* buttonLevels = nullptr;
        Button* buttonWorlds = nullptr;
        Button* buttonGarage = nullptr;
        Button* buttonSettings = nullptr;
        Text* playerCoins = nullptr;
        Text* playerStars = nullptr;
    };
    void SetParts(const Parts& parts);

    Button* ButtonStart() const { return _buttonStart.Get(); }
    Button* ButtonLevels() const { return _buttonLevels.Get(); }
    Button* ButtonWorlds() const { return _buttonWorlds.Get(); }
    Button* ButtonGarage() const { return _buttonGarage.Get(); }
    Button* ButtonSettings() const { return _buttonSettings.Get(); }
    // The texts of the coins and stars counters ("" without the text).
    std::string PlayerCoins() const;
    void SetPlayerCoins(const std::string& text);
    std::string PlayerStars() const;
    void SetPlayerStars(const std::string& text);

private:
    Ref<Button> _buttonStart;
    Ref<Button> _buttonLevels;
    Ref<Button> _buttonWorlds;
    Ref<Button> _buttonGarage;
    Ref<Button> _buttonSettings;
    Ref<Text> _playerCoins;
    Ref<Text> _playerStars;
};

}  // namespace lh
