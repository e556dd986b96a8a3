#include "game/navigation/ProgressIcon.h"

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lh {

void ProgressIcon::SetParts(const Parts& parts) {
    _progressImage = parts.progressImage;
    _progressText = parts.progressText;
    _openButton = parts.openButton;
    _progressParent = parts.progressParent;
}

void ProgressIcon::Initialize(int curValue, int openValue) {
    if (curValue >= openValue) {
        if (GameObject* group = _progressParent.Get()) group->SetActive(false);
        if (Button* button = _openButton.Get()) button->interactable = true;
        return;
    }
    if (Button* button = _openButton.Get()) button->interactable = false;
    if (GameObject* group = _progressParent.Get()) group->SetActive(true);
    if (Text* text = _progressText.Get()) text->text = Cat(curValue, "/", openValue);
    if (Image* image = _progressImage.Get())
        image->fillAmount = 1.0f - static_cast<float>(static_cast<double>(curValue) / openValue);
}

}  // namespace lh
