#pragma once
// Base of an icon that opens at a threshold: below it the icon shows the progress ("cur/open"
// and a bar of what is still missing) and its open button ignores clicks; at or above it the
// progress hides and the button works.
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
        Image* progressImage = nullptr;
        Text* progressText = nullptr;
        Button* openButton = nullptr;
        GameObject* progressParent = nullptr;
    };
    void SetParts(const Parts& parts);

    void Initialize(int curValue, int openValue);

    Image* ProgressImage() const { return _progressImage.Get(); }
    Text* ProgressText() const { return _progressText.Get(); }
    Button* OpenButton() const { return _openButton.Get(); }
    GameObject* ProgressParent() const { return _progressParent.Get(); }

private:
    Ref<Image> _progressImage;
    Ref<Text> _progressText;
    Ref<Button> _openButton;
    Ref<GameObject> _progressParent;
};

}  // namespace lh
