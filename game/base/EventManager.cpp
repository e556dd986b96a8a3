#include "game/base/EventManager.h"

namespace lh {

std::shared_ptr<std::vector<EventObj>>& EventManager::List() {
    static std::shared_ptr<std::vector<EventObj>> subscribers;
    return subscribers;
}

void EventManager::Subscribe(std::string_view name, const dfnObj& cbfn) {
    Unsubscribe(name, cbfn);
    auto& list = List();
    if (!list) list = std::make_shared<std::vector<EventObj>>();
    // The list is a fresh copy here (or brand new), so no running dispatch sees this append.
    list->push_back({std::string(name), cbfn});
}

void EventManager::Unsubscribe(std::string_view name, const dfnObj& cbfn) {
    auto& list = List();
    if (!list) return;
    auto fresh = std::make_shared<std::vector<EventObj>>();
    fresh->reserve(list->size() + 1);
    for (const EventObj& e : *list)
        if (!(e.name == name && e.cbfn == cbfn)) fresh->push_back(e);
    list = std::move(fresh);
}

void EventManager::SetEvent(std::string_view name, const std::any& arg) {
    // Holding the list keeps it alive and unchanged even if a listener replaces it.
    std::shared_ptr<const std::vector<EventObj>> current = List();
    if (!current) return;
    for (const EventObj& e : *current)
        if (e.name == name && e.cbfn.IsPresent()) e.cbfn(arg);
}

void EventManager::Clear() {
    auto& list = List();
    if (!list) list = std::make_shared<std::vector<EventObj>>();
    list->clear();
}

const std::vector<EventObj>* EventManager::Subscribers() {
    return List().get();
}

}  // namespace lh
