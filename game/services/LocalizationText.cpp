/*
 * Tries the translation in OnEnable and, if that found no localizator or no text component, again
 * 0.1 s after Start.
 */
#include "game/services/LocalizationText.h"

#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/services/Localizator.h"

namespace lh {

void LocalizationText::OnEnable() {
    Translate();
}

void LocalizationText::Start() {
    if (!isUpdated) StartRoutine(TranslateLater());
}

Routine LocalizationText::TranslateLater() {
    co_await WaitRealSeconds(0.1f);
    Translate();
}

void LocalizationText::Translate() {
    const Localizator* localizator = Localizator::Instance();
    // Without the flag, a second pass would look up the already translated text as if it were a
    // key.
    if (isUpdated || !localizator) return;
    if (auto* world = GetComponent<TextRenderer>())
        world->text = localizator->GetText(world->text);
    else if (auto* ui = GetComponent<Text>())
        ui->text = localizator->GetText(ui->text);
    else
        return;
    isUpdated = true;
}

}  // namespace lh
