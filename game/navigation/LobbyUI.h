#pragma once
// The lobby's screen: its buttons and the player's coins and stars. Escape, when no dialog is
// open, raises OnBack (the desktop's way out of the lobby).
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class SevemDayPanelUI;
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
        // The desktop's Quit (none on a phone).
        Ref<Button> buttonQuit;
        Ref<Text> playerCoins;
        Ref<Text> playerStars;
        Ref<SevemDayPanelUI> sevenDayPanelUI;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Button* ButtonStart() const { return _parts.buttonStart.Get(); }
    Button* ButtonLevels() const { return _parts.buttonLevels.Get(); }
    Button* ButtonWorlds() const { return _parts.buttonWorlds.Get(); }
    Button* ButtonGarage() const { return _parts.buttonGarage.Get(); }
    Button* ButtonSettings() const { return _parts.buttonSettings.Get(); }
    Button* ButtonQuit() const { return _parts.buttonQuit.Get(); }
    // The seven-day rewards' panel, or null.
    SevemDayPanelUI* SevenDayPanelUI() const { return _parts.sevenDayPanelUI.Get(); }
    // The texts of the coins and stars counters ("" without the text).
    std::string PlayerCoins() const;
    void SetPlayerCoins(const std::string& text);
    std::string PlayerStars() const;
    void SetPlayerStars(const std::string& text);

    // Escape pressed while no dialog is open.
    Event<> OnBack;

protected:
    void Update() override;

private:
    Parts _parts;
};

}  // namespace lh
