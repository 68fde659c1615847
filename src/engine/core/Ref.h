#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/core/Names.h"
#include "engine/core/Trackable.h"

namespace quendrel {

/// Thrown by using an empty or dead `Ref`, and caught by `Guarded` around the callback that did.
class DeadReference final : public std::logic_error {
public:
    DeadReference(std::string_view typeName, bool wasEverAlive);
};

/// Points at something owned elsewhere, and tests false once that is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _lifetime(target.GetLifetime()) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}

    /// For an interface, which lives as long as the thing that implements it.
    Ref(T& target, Lifetime lifetime) : _target(&target), _lifetime(lifetime) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// Null when empty or dead. Never keep the pointer beyond the present callback.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) throw DeadReference(TypeName<T>(), _lifetime.WasEverAlive());
        return *_target;
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(*target, _lifetime) : Ref<U>();
    }

    Lifetime GetLifetime() const { return _lifetime; }

    /// Dead references equal empty ones.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

void ReportAbandonedCallback(const Trackable* owner, const DeadReference& cause);

/// Runs one callback on behalf of `owner`. A dead reference abandons that callback and nothing else.
template <class Callback>
void Guarded(const Trackable& owner, Callback&& callback) {
    const Lifetime lifetime = owner.GetLifetime();
    try {
        callback();
    } catch (const DeadReference& cause) {
        ReportAbandonedCallback(lifetime.IsAlive() ? &owner : nullptr, cause);
    }
}

}  // namespace quendrel
