#pragma once
// The dialog of a level gift inside the win dialog: a big picture, a title, the value and the
// claim button.
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class Image;
class RectTransform;
class Scene;
class Text;

class GiftDialogUI : public Component {
public:
    // The name gift templates give this dialog.
    static constexpr std::string_view TemplateName = "GiftDialogUI";

    // The template: builds a hidden dialog filling the parent (in the parent's scene).
    static GiftDialogUI* Create(Scene& scene, RectTransform& parent);

    struct Parts {
        Ref<Image> bigImage;
        Ref<Button> claimButton;
        Ref<Text> titleText;
        Ref<Text> valueText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Image* BigImage() const { return _parts.bigImage.Get(); }
    Button* ClaimButton() const { return _parts.claimButton.Get(); }
    Text* TitleText() const { return _parts.titleText.Get(); }
    Text* ValueText() const { return _parts.valueText.Get(); }

protected:
    // The panel's back, title and claim button at the given places (the kinds of dialog share
    // the look); its root rectangle.
    static RectTransform* BuildFrame(Scene& scene, RectTransform& parent, Parts& parts, float titleX,
                                     float titleWidth);

private:
    Parts _parts;
};

}  // namespace lh
