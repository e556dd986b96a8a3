#pragma once
// A modal dialog: shown with arguments, closed with a result for the caller.
#include <string>

#include "game/services/DialogArgs.h"

namespace lh {

class IConstructorDialog {
public:
    virtual ~IConstructorDialog() = default;
    // The name a dialog host finds it by.
    virtual const std::string& DialogName() const = 0;
    virtual void Show(const DialogArgs& args, DialogCallback closeResult) = 0;
    // Reports "isCancel" (cancelled) or "isOk" (confirmed) and hides.
    virtual void Close(bool isCanceled) = 0;
};

}  // namespace lh
