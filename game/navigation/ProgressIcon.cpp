/*
 * Switches an icon between its open and its locked look from two numbers, skipping parts that are
 * not set.
 */
#include "game/navigation/ProgressIcon.h"

#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lh {

void ProgressIcon::Initialize(int curValue, int openValue) {
    // Reaching the threshold exactly already opens the icon.
    if (curValue >= openValue) {
        if (GameObject* group = ProgressParent()) group->SetActive(false);
        if (Button* button = OpenButton()) button->interactable = true;
        return;
    }
    if (Button* button = OpenButton()) button->interactable = false;
    if (GameObject* group = ProgressParent()) group->SetActive(true);
    if (Text* text = ProgressText()) text->text = Cat(curValue, "/", openValue);
    // The fill is the missing share: 30 of 120 gives 0.75. Converting to double first avoids an
    // integer division, which would give 0.
    if (Image* image = ProgressImage())
        image->fillAmount = 1.0f - static_cast<float>(static_cast<double>(curValue) / openValue);
}

}  // namespace lh
