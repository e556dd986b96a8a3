#pragma once
// The consent form of the local consent service, as an in-game dialog above every screen: what
// the ads do with the player's data and the two answers, Accept and Reject. The privacy options
// form is the same dialog with the player's current answer. Closes as "isOk" (accepted) or
// "isCancel" (rejected).
#include <string_view>

#include "engine/core/Ref.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class Button;
class Scene;

class ConsentDialog : public ConstructorDialogBase {
public:
    static constexpr std::string_view Name = "Consent";
    // The canvas order of the dialog: above the screens, below a house ad.
    static constexpr int SortingOrder = 900;

    // What the dialog asks.
    enum class Form { Consent, PrivacyOptions };

    // Builds the dialog (hidden) in the scene; `accepted` is the current answer the privacy
    // options form shows.
    static ConsentDialog* Create(Scene& scene, Form form, bool accepted);

    Button* AcceptButton() const { return _accept.Get(); }
    Button* RejectButton() const { return _reject.Get(); }

private:
    Ref<Button> _accept;
    Ref<Button> _reject;
};

}  // namespace lh
