/*
 * Reads calls from data, binds each to a target and an operation, and later carries them out in
 * order. `ReadCall` settles every name and argument while loading, so `Invoke` has no text left to
 * look up. `CallChain` keeps its counts in statics shared by all lists, which is how it notices
 * lists that set each other off.
 */
#include "engine/scene/EventList.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace quendrel {
namespace {

/// Counts the calls that one call of an event list sets off through other lists, while it lasts.
class CallChain {
public:
    CallChain() {
        // Only an outermost call starts a new count; nested ones add to it.
        if (_depth++ == 0) _calls = 0;
    }
    CallChain(const CallChain&) = delete;
    CallChain& operator=(const CallChain&) = delete;
    ~CallChain() { --_depth; }

    bool Admits(const Trackable& target) const {
        // The 200th call is logged and refused. Later ones in the same chain are refused without
        // another message, so a circle unwinds instead of filling the stack.
        if (++_calls == kTooManyCalls) Log::Error(target, "Event lists call each other in a circle");
        return _calls < kTooManyCalls;
    }

private:
    static constexpr int kTooManyCalls = 200;
    static inline int _depth = 0;
    static inline int _calls = 0;
};

const OperationInfo& SetEnabledOperation() {
    // Built once and kept for good, since each `Call` holds a bare pointer to its operation.
    static const TypeInfo common = [] {
        TypeInfo type;
        Schema<Component>(type).Operation("SetEnabled", &Component::SetEnabled);
        return type;
    }();
    return common.operations.front();
}

Component* FindComponent(const PathTarget& target, std::string_view typeName) {
    for (const auto& component : target.object->Components()) {
        const bool isMeant = target.nickname.empty() || component->Nickname() == target.nickname;
        // The type's name must match exactly: a component of a derived type is not found by the
        // name of its base.
        if (isMeant && component->Type().name == typeName) return component.get();
    }
    return nullptr;
}

}  // namespace

void EventList::Invoke() const {
    for (const Call& call : _calls) {
        const CallChain chain;
        // A target that is gone is passed over before it counts towards the chain.
        if (!call.target || !chain.Admits(*call.target)) continue;
        Guarded(*call.target, [&call] { call.operation->call(*call.target, call.argument); });
    }
}

void EventList::Read(const DataNode& node, const Reader& reader) {
    _calls.clear();
    for (const DataNode& call : node.Items()) _calls.push_back(ReadCall(call, reader));
}

void EventList::Relink(const CloneMap& copies) {
    for (Call& call : _calls) {
        RelinkValue(call.target, copies);
        // An argument may itself refer to something that was copied, so it needs the same
        // treatment as the target.
        if (call.operation->relinkArgument) call.operation->relinkArgument(call.argument, copies);
    }
}

EventList::Call EventList::ReadCall(const DataNode& node, const Reader& reader) {
    const DataNode* path = node.Find("target");
    const DataNode* name = node.Find("call");
    const DataNode* argument = node.Find("with");
    // The count of entries also catches misspelt or surplus keys: two without `with`, three with
    // it.
    if (!path || !name || node.Entries().size() != (argument ? 3U : 2U)) {
        node.Fail("expected `target`, `call` and at most a `with`");
    }
    const PathTarget target(*path, reader);
    const std::size_t dot = name->Text().find('.');
    const std::string typeName = name->Text().substr(0, dot);
    // `StoreManager.DeliverOrders` splits at the first dot. Without a dot, `npos + 1` wraps to 0
    // and both halves are the whole text.
    const std::string operation = name->Text().substr(dot + 1);

    Call call;
    if (typeName == TypeName<SceneObject>()) {
        call = {target.object, TypeOf<SceneObject>().FindOperation(operation), {}};
    } else if (Component* component = FindComponent(target, typeName)) {
        // `SetEnabled` belongs to no single type's list, so it is matched before the component's
        // own operations.
        const bool isCommon = operation == SetEnabledOperation().name;
        call = {component, isCommon ? &SetEnabledOperation() : component->Type().FindOperation(operation), {}};
    } else {
        name->Expected("Component.Operation, for a component of " + target.object->Label());
    }
    if (!call.operation) name->Expected("an operation that " + typeName + " offers");
    // Both must be there or both missing: an operation that takes an argument needs `with`, and
    // one that takes none refuses it.
    if (!call.operation->readArgument != !argument) {
        node.Fail(fmt::format("expected {} `with` for {}", argument ? "no" : "a", name->Text()));
    }
    if (argument) call.argument = call.operation->readArgument(*argument, reader);
    return call;
}

}  // namespace quendrel
