#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Names.h"

namespace quendrel {

/// The facilities of one engine, by type, so that a file includes only the ones it uses.
/// They are destroyed in the reverse of the order they were added in.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() {
        while (!_owned.empty()) _owned.pop_back();
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        if (_byType.size() <= IndexOf<T>()) _byType.resize(IndexOf<T>() + 1);
        _byType[IndexOf<T>()] = service.get();
        _owned.push_back(service);
        return *service;
    }

    template <class T>
    T& Use() const {
        const std::size_t index = IndexOf<T>();
        if (index >= _byType.size() || !_byType[index]) Missing(TypeName<T>());
        return *static_cast<T*>(_byType[index]);
    }

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = _typeCount++;
        return index;
    }

    [[noreturn]] static void Missing(std::string_view name) {
        throw std::logic_error("The engine has no " + std::string(name));
    }

    static inline std::size_t _typeCount = 0;

    std::vector<void*> _byType;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace quendrel
