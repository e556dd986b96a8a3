#pragma once
// Base of an icon that opens at a threshold: below it the icon shows the progress ("cur/open"
// and a bar of what is still missing) and its open button ignores clicks; at or above it the
// progress hides and the button works.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class GameObject;
class Image;
class Text;

class ProgressIcon : public Component {
public:
    // The icon's parts (set by the scene).
    struct Parts {
        Ref<Image> progressImage;
        Ref<Text> progressText;
        Ref<Button> openButton;
        Ref<GameObject> progressParent;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(int curValue, int openValue);

    Image* ProgressImage() const { return _parts.progressImage.Get(); }
    Text* ProgressText() const { return _parts.progressText.Get(); }
    Button* OpenButton() const { return _parts.openButton.Get(); }
    GameObject* ProgressParent() const { return _parts.progressParent.Get(); }

private:
    Parts _parts;
};

}  // namespace lh
