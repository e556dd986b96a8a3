#pragma once
// A house ad on screen: a full-screen layer over everything in the scene with a promotional
// card, an "AD" tag and a countdown on real time (the game may be frozen underneath). When the
// countdown ends a rewarded ad pays its reward and the close button appears; until then a
// rewarded ad offers Skip, which closes it without the reward. Clicking the card counts as a
// click on the ad. Gone with its scene, it counts as closed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class GameObject;
class Scene;
class Text;

class HouseAdOverlay : public Component {
public:
    // The canvas order of the layer: above every screen of the game.
    static constexpr int SortingOrder = 1000;

    struct Options {
        bool rewarded = false;
        int card = 0;
        // Countdown seconds before the close button.
        float seconds = 5;
        std::function<void()> onReward;
        std::function<void()> onClosed;
        std::function<void()> onClicked;
    };

    // Builds the layer in the scene and starts its countdown.
    static HouseAdOverlay* Open(Scene& scene, Options options);

    // Takes the layer away without raising anything (the ad was destroyed).
    void Dismiss();

    // Seconds left of the countdown (0 once it ended).
    float Remaining() const { return _remaining; }
    bool IsCountdownOver() const { return _over; }
    Button* CloseButton() const { return _close.Get(); }
    Button* SkipButton() const { return _skip.Get(); }
    Button* CardButton() const { return _card.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCountdown();
    void Close();

    Options _options;
    float _remaining = 0;
    bool _over = false;
    bool _closed = false;
    Ref<Text> _countdownText;
    Ref<Text> _statusText;
    Ref<GameObject> _countdown;
    Ref<Button> _close;
    Ref<Button> _skip;
    Ref<Button> _card;
};

}  // namespace lh
