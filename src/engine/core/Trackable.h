#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quendrel {

/// Names one life of one slot. It stays safe to ask after that life, or the whole engine, has ended.
class Lifetime {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    bool WasEverAlive() const { return _generation != 0; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;

    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Whatever a `Ref` can point at, and whatever can own a subscription, a tween or a routine.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Lifetime GetLifetime() const { return _lifetime; }

    /// How the log names this thing.
    virtual std::string Label() const;

private:
    Lifetime _lifetime;
};

}  // namespace quendrel
