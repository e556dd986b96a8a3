#pragma once
// The process-wide bus of named events of the level's scene objects. Dispatch is synchronous,
// in subscription order; subscribing and unsubscribing replace the list (copy on write), so a
// running dispatch walks the list as it was when it began.
#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "game/base/EventCallback.h"
#include "game/base/EventObj.h"

namespace lh {

class EventManager {
public:
    using dfnObj = EventCallback;

    // Lists the pair at the end of the call order (an earlier listing of it is removed first).
    static void Subscribe(std::string_view name, const dfnObj& cbfn);
    // Removes the pair; does nothing before the list exists.
    static void Unsubscribe(std::string_view name, const dfnObj& cbfn);
    // Calls every present callback listed under the name with the argument.
    static void SetEvent(std::string_view name, const std::any& arg = {});
    // Empties the list in place (never during a dispatch).
    static void Clear();
    // The current list, or null before the first Subscribe or Clear.
    static const std::vector<EventObj>* Subscribers();

private:
    static std::shared_ptr<std::vector<EventObj>>& List();
};

}  // namespace lh
