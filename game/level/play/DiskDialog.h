#pragma once
// The snapshot dialog of a legacy level: save and restore over a dimming fader. Its opening
// button appears once the level turns out to be legacy; the restore button is available only
// once a snapshot exists. While the dialog shows, nothing is drawn.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"

namespace lh {

class Button;
class Image;
class PlayLevel;

class DiskDialog : public Singleton<DiskDialog> {
public:
    // Opacity of the fader while the dialog shows, and the fade's length in seconds.
    static constexpr float FaderAlpha = 0.8f;
    static constexpr float FadeSeconds = 0.5f;

    Ref<GameObject> dialog;
    // Full screen, behind the dialog; catches pointer input exactly while shown.
    Ref<Image> fader;
    // The restore button.
    Ref<Button> load;
    // The button that opens the dialog; shown in legacy levels only.
    Ref<GameObject> openButton;

    void Show(bool isShow);
    void SetRestoreAvailable(bool available);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelBuild(PlayLevel* level);
};

}  // namespace lh
