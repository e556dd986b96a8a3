#pragma once
// Put on an object with a text typed in English (a world text, else a UI text): replaces the
// text once by its translation, when the object is enabled or 0.1 s after it starts, whichever
// comes first while the localizator exists.
#include "engine/core/Component.h"

namespace lh {

class LocalizationText : public Component {
public:
    // True once the text was translated.
    bool isUpdated = false;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine TranslateLater();
    void Translate();
};

}  // namespace lh
