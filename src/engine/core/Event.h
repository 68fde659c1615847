#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace quendrel {

using Action = std::function<void()>;

/// Calls its subscribers in the order they came; the first argument is by custom the sender.
///
/// A subscription ends with its owner. A handler may leave out leading arguments that it has no use for.
/// Whoever subscribes during a dispatch is called from the next one on; whoever is dropped, never again.
template <class... Args>
class Event {
public:
    /// `handler` is a method of `owner`, or any callable.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->owner; });
        auto subscriber = std::make_shared<Subscriber>();
        subscriber->owner = Ref<const Trackable>(*owner);
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscriber->method = KeyOf(handler);
            subscriber->call = [bound = std::bind_front(handler, owner)](Args... args) { Call(bound, args...); };
        } else {
            subscriber->call = [handler](Args... args) mutable { Call(handler, args...); };
        }
        _subscribers.push_back(std::move(subscriber));
    }

    /// Drops the oldest subscription of this method.
    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        const auto found = std::ranges::find_if(_subscribers, [owner, key = KeyOf(method)](const auto& subscriber) {
            return subscriber->owner.Get() == owner && subscriber->method == key;
        });
        if (found == _subscribers.end()) return;
        (*found)->owner = nullptr;
        _subscribers.erase(found);
    }

    void Clear() {
        for (const auto& subscriber : _subscribers) subscriber->owner = nullptr;
        _subscribers.clear();
    }

    void Raise(Args... args) const {
        for (const auto snapshot = _subscribers; const auto& subscriber : snapshot) {
            if (subscriber->owner) Guarded(*subscriber->owner, [&] { subscriber->call(args...); });
        }
    }

private:
    using MethodKey = std::array<std::byte, sizeof(&Trackable::Label)>;

    struct Subscriber {
        Ref<const Trackable> owner;
        MethodKey method{};
        std::function<void(Args...)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    template <class Handler>
    static void Call(Handler& handler) {
        handler();
    }

    template <class Handler, class First, class... Rest>
    static void Call(Handler& handler, First& first, Rest&... rest) {
        if constexpr (std::is_invocable_v<Handler&, First&, Rest&...>) {
            handler(first, rest...);
        } else {
            Call(handler, rest...);
        }
    }

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
};

}  // namespace quendrel
