#pragma once
// A widget's value event: listeners added by code, each run inside the exception boundary.

#include <functional>
#include <vector>

#include "platform/core/Guard.h"

namespace eng {

template <class T>
class ValueEvent {
public:
    void AddListener(std::function<void(T)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(const T& value) {
        // A listener may add or remove listeners; run the ones present now.
        auto listeners = listeners_;
        for (auto& l : listeners) Guarded("widget value listener", [&] { l(value); });
    }

private:
    std::vector<std::function<void(T)>> listeners_;
};

}  // namespace eng
