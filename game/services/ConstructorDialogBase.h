#pragma once
// Base of the modal dialogs: fades its panel in and out on unscaled time (so it works while
// a level is frozen) and reports to the caller how it was closed. On a desktop the open dialog
// shown last answers the keys: Escape presses its close button (cancels), Enter its default
// button, which also takes a game controller's focus when the dialog opens.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/IConstructorDialog.h"

namespace lh {

class Button;
class Scene;
class CanvasGroup;
class FieldReader;

class ConstructorDialogBase : public Component, public IConstructorDialog {
public:
    // Result keys of the base.
    static constexpr const char* IsOkKey = "isOk";
    static constexpr const char* IsCancelKey = "isCancel";

    const std::string& DialogName() const override { return _dialogName; }
    void SetDialogName(std::string name) { _dialogName = std::move(name); }
    void SetCloseButton(Button* button);
    void SetShowHideDuration(float seconds) { _showHideDuration = seconds; }

    // Activates, remembers the callback and fades in.
    void Show(const DialogArgs& args, DialogCallback closeResult) override;
    // Calls back with the result, then fades out and deactivates.
    void Close(bool isCanceled) override;

    // True from Show until Close (also while it fades in; no longer while it fades out).
    bool IsOpen() const;
    // The open dialog of the scene that was shown last, or null.
    static ConstructorDialogBase* TopOpen(const Scene& scene);

    // The value under the key when present and of type T, else T's default.
    template <class T>
    static T GetValue(const DialogArgs& args, const std::string& key);

    // Prefab fields: "closeButton", "dialogName", "showHideDuration".
    void ReadTemplate(const FieldReader& f);

protected:
    // Finds the fade group, wires the close button and hides at once.
    void Awake() override;
    // Calls back (when a callback is set) with the result, then hides.
    void Finish(const DialogArgs& result);
    void Hide();
    // The button Enter presses: the close button unless a dialog has a confirming one.
    virtual Button* DefaultButton() const;
    void Update() override;
    void OnDestroy() override;

private:
    void Fade(float alpha, bool deactivateAtEnd);

    Ref<Button> _closeButton;
    std::string _dialogName;
    float _showHideDuration = 0.5f;
    DialogCallback _closeResultCallBack;
    Ref<CanvasGroup> _canvasGroup;
    bool _open = false;
};

template <class T>
T ConstructorDialogBase::GetValue(const DialogArgs& args, const std::string& key) {
    auto it = args.find(key);
    if (it == args.end()) return T{};
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    return T{};
}

}  // namespace lh
