#pragma once
// An observable value: every assignment raises OnValueChanged, also when the value is unchanged.
// Only the value is saved (as {"_defaultValue": value}).
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace lh {

template <class T>
class ReactField {
public:
    // Starts with `value`; `onValueChanged`, when given, is the first listener.
    explicit ReactField(T value = T{}, std::function<void(T)> onValueChanged = nullptr)
        : _defaultValue(value) {
        if (onValueChanged) OnValueChanged.Add(std::move(onValueChanged));
    }

    const T& Value() const { return _defaultValue; }
    // Assigns and raises OnValueChanged with the new value.
    void SetValue(T value) {
        _defaultValue = value;
        OnValueChanged(value);
    }
    // Assigns without raising; reading a save uses it.
    void SetSilently(T value) { _defaultValue = value; }

    // Listeners add and remove themselves here.
    Event<T> OnValueChanged;

private:
    T _defaultValue;
};

}  // namespace lh
