#pragma once
// The level screen's try-again banner: while the failure watcher reports a loss it shows, with
// the reason, and the level's restart button glows and pulses; it hides when the loss ends
// (the level restarting builds a new screen without it). Its panel pops in when shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/level/play/LevelFailure.h"

namespace lh {

class Button;
class Image;
class LevelFailWatcher;
class Text;

class TryAgainBanner : public Component {
public:
    // Colour of the restart button while the banner shows.
    Color restartGlow = Color::Hex(0xFFC83D);

    // The panel that shows and hides, its reason text, and the level's restart button.
    void SetParts(GameObject* panel, Text* reason, Button* restart);
    bool Shown() const;
    GameObject* Panel() const { return _panel.Get(); }
    // The reason line of a loss, in the player's language.
    static std::string ReasonText(LevelFailure failure);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFailureChanged(LevelFailure failure);
    void Show(LevelFailure failure);
    void Hide();
    Image* RestartImage() const;

    Ref<GameObject> _panel;
    Ref<Text> _reason;
    Ref<Button> _restart;
    Ref<LevelFailWatcher> _watcher;
    Color _restartColor;
    Tween _pulse;
};

}  // namespace lh
