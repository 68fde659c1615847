/*
 * Passes the events of one action map on to listeners as method calls. A derived class first pairs
 * actions with methods through Expose; AddCallbacks then subscribes a listener to the pairs known
 * at that moment. The subscriptions are kept in the listener's entry and end when they are
 * destroyed.
 */
#pragma once

#include <list>
#include <stdexcept>

#include "engine/input/InputActionAsset.h"

namespace quendrel {

/// An action map, and the objects that listen to all of it through the interface `Callbacks`.
template <class Callbacks>
class ActionMapView {
public:
    InputActionMap& Get() const { return _map; }
    operator InputActionMap&() const { return _map; }

    void Enable() { _map.Enable(); }
    void Disable() { _map.Disable(); }
    bool enabled() const { return _map.IsEnabled(); }

    /// Ignores an empty reference, and one that is listed already.
    void AddCallbacks(Ref<Callbacks> instance) {
        if (!instance || std::ranges::count(_listeners, instance, &Listener::instance) > 0) return;
        Listener& listener = _listeners.emplace_back();
        listener.instance = instance;
        for (const auto& [action, method] : _handlers) {
            // The reference is captured by value because the handler outlives this call, and is
            // tested at each event in case the listener has gone.
            const auto handler = [instance, method = method](InputAction& sender) {
                if (instance) (*instance.*method)(sender);
            };
            // Three subscriptions for each pair, so a map with nine actions gives a listener 27.
            for (auto* event : {&action->OnStarted, &action->OnPerformed, &action->OnCanceled}) {
                event->Subscribe(&listener.subscriptions.emplace_back(), handler);
            }
        }
    }

    /// Silences it, but leaves it listed.
    void UnregisterCallbacks(Ref<Callbacks> instance) {
        // As the entry stays, AddCallbacks goes on ignoring this listener until RemoveCallbacks
        // has taken it out.
        const auto found = std::ranges::find(_listeners, instance, &Listener::instance);
        if (found != _listeners.end()) found->subscriptions.clear();
    }

    void RemoveCallbacks(Ref<Callbacks> instance) {
        _listeners.remove_if([&instance](const Listener& listener) { return listener.instance == instance; });
    }

    void SetCallbacks(Ref<Callbacks> instance) {
        // Drops all the listeners, not just an earlier entry of this one.
        _listeners.clear();
        AddCallbacks(instance);
    }

protected:
    using Method = void (Callbacks::*)(InputAction&);

    explicit ActionMapView(InputActionMap& map) : _map(map) {}

    InputAction& Expose(const std::string& name, Method method) {
        InputAction* action = _map.FindAction(name);
        // Derived classes call this from member initializers, so a wrong name stops their
        // construction.
        if (!action) throw std::invalid_argument("No action " + name + " in " + _map.Name());
        _handlers.emplace_back(action, method);
        return *action;
    }

private:
    struct Listener {
        Ref<Callbacks> instance;
        // A list, because Subscribe receives the address of each element, and those must not move
        // as more are added.
        std::list<Trackable> subscriptions;  ///< Each owns one, which ends with it.
    };

    InputActionMap& _map;
    std::vector<std::pair<InputAction*, Method>> _handlers;
    std::list<Listener> _listeners;
};

}  // namespace quendrel
