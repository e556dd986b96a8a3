#pragma once
// The offer panel of the win dialog: the next world's picture, a bar and "stars/threshold" that
// count up from the stars before the won level to the stars after it, and once the threshold is
// reached a shaking play button that raises OnPlay. Runs on real time.
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
struct WorldSettings;

class WorldOpenProgressUI : public Component {
public:
    // The name the worlds settings give this panel's template.
    static constexpr std::string_view TemplateName = "WorldOpenProgressUI";

    // The template: builds a hidden panel under the parent (in the parent's scene).
    static WorldOpenProgressUI* Create(Scene& scene, Transform& parent);

    Event<> OnPlay;

    // The panel's parts (set by the template).
    struct Parts {
        Ref<Image> worldIcon;
        // Filled image: its fill is the part still missing.
        Ref<Image> progressBar;
        Ref<Text> progressText;
        Ref<GameObject> unlockVfx;
        Ref<Button> play;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    // Seconds of the count-up (1 by default).
    float progressDuration = 1;

    void Initialize(const WorldSettings& worldSettings, int playerAllStars, int starsByLevel);

    // The world's picture.
    Image* Picture() const { return _parts.worldIcon.Get(); }
    Image* ProgressBar() const { return _parts.progressBar.Get(); }
    Text* ProgressText() const { return _parts.progressText.Get(); }
    Button* Play() const { return _parts.play.Get(); }
    GameObject* UnlockVfx() const { return _parts.unlockVfx.Get(); }

private:
    Routine ProgressAnimation(int before, int playerAllStars, int starsToOpen, float fromProgress,
                              float toProgress);
    // Shows the play button, routed to OnPlay once.
    void ShowPlay();

    Parts _parts;
    bool _playRouted = false;
};

}  // namespace lh
