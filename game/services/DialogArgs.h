#pragma once
// What goes into a dialog and what comes back: values under text keys.
#include <any>
#include <functional>
#include <map>
#include <string>

namespace lh {

using DialogArgs = std::map<std::string, std::any>;
// Receives the result of a closed dialog.
using DialogCallback = std::function<void(const DialogArgs&)>;

}  // namespace lh
