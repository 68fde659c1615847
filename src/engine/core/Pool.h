#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace quendrel {

/// Lends out things that the scene owns and that are cheaper to keep than to make again.
template <class T>
class Pool : public Trackable {
public:
    struct Rules {
        std::function<T&()> create;
        std::function<void(T&)> take;
        std::function<void(T&)> release;
        std::function<void(T&)> destroy;  ///< For what comes back while `maxIdle` are waiting already.
        int initialRoom = 0;
        int maxIdle = 0;
    };

    explicit Pool(Rules rules) : _rules(std::move(rules)) {
        _idle.reserve(static_cast<std::size_t>(std::max(0, std::min(_rules.initialRoom, _rules.maxIdle))));
    }

    T& Take() {
        std::erase_if(_idle, [](const Ref<T>& item) { return !item; });
        T& item = _idle.empty() ? _rules.create() : *_idle.back();
        if (!_idle.empty()) _idle.pop_back();
        _rules.take(item);
        return item;
    }

    void Release(T& item) {
        if (std::ranges::any_of(_idle, [&item](const Ref<T>& idle) { return idle.Get() == &item; })) {
            Log::Error(item, "Returned to its pool twice");
            return;
        }
        _rules.release(item);
        if (IdleCount() < _rules.maxIdle) {
            _idle.emplace_back(item);
        } else {
            _rules.destroy(item);
        }
    }

    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    Rules _rules;
    std::vector<Ref<T>> _idle;
};

}  // namespace quendrel
