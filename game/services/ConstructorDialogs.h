#pragma once
// The scene's dialog host: finds its dialogs by name.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/DialogArgs.h"

namespace lh {

class ConstructorDialogBase;
class FieldReader;

class ConstructorDialogs : public Component {
public:
    // The dialogs this host serves; registered under their names when the host is created.
    void SetDialogList(std::vector<Ref<ConstructorDialogBase>> dialogs) { _dialogList = std::move(dialogs); }

    bool HasDialog(const std::string& name) const;
    // The dialog of that name, or null.
    ConstructorDialogBase* GetDialog(const std::string& name) const;
    // Shows the named dialog, which the host must hold (a missing one is a programmer's mistake).
    ConstructorDialogBase* ShowDialog(const std::string& name, const DialogArgs& args,
                                      DialogCallback callback);

    // Prefab fields: "dialogList" (object paths).
    void ReadTemplate(const FieldReader& f);

protected:
    void Awake() override;

private:
    std::vector<Ref<ConstructorDialogBase>> _dialogList;
    std::map<std::string, Ref<ConstructorDialogBase>> _dialogs;
};

}  // namespace lh
