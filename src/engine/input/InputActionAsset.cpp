/*
 * Builds maps, actions and bindings from JSON, and passes lookups, overrides and the frame's calls
 * on to the maps. Whatever changes what the bindings read, be it construction, a new filter or new
 * overrides, ends in `Resolve`, which rebuilds the sources of every action. The actions themselves
 * are made only in the constructor, so their values and event handlers outlast each rebuild.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quendrel {
namespace {

using Json = nlohmann::json;

InputAction::Type TypeNamed(const std::string& name) {
    const auto& names = kEnumNames<InputAction::Type>;
    const auto* found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) throw std::invalid_argument("Unknown type of action: " + name);
    // The place in the table becomes the enumerator, so the names must stand in the enum's order:
    // index 1 is `Button`.
    return static_cast<InputAction::Type>(found - names.begin());
}

// Fills the fields by position, so this order must follow the one in `InputBinding`. The two
// overrides stay unset. A missing key makes `at` throw.
InputBinding ReadBinding(const Json& text) {
    return {text.at("name"),   text.at("id"),     text.at("path"),        text.at("processors"),
            text.at("groups"), text.at("action"), text.at("isComposite"), text.at("isPartOfComposite")};
}

ControlScheme ReadScheme(const Json& text) {
    ControlScheme scheme{text.at("name"), text.at("bindingGroup"), {}};
    for (const Json& device : text.at("devices")) scheme.devices.push_back(device.at("devicePath"));
    return scheme;
}

/// An override may spell "leave it alone" as a missing key, as null, or as the text "null".
std::optional<std::string> OverrideOf(const Json& text, const char* key) {
    const auto found = text.find(key);
    // The test for a missing key comes first, because the end iterator must not be dereferenced.
    if (found == text.end() || found->is_null() || *found == "null") return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

// `Resolve` comes last because it looks up each binding's action by name. It throws for an unknown
// action or processor, so a description with such a binding yields no asset. Maps and actions live
// in deques, which leave earlier elements in place as they grow; `map` and the pointers given out
// later rely on that.
InputActionAsset::InputActionAsset(std::string_view description) {
    const Json text = Json::parse(description);
    for (const Json& mapText : text.at("maps")) {
        InputActionMap& map = _maps.emplace_back(mapText.at("name"));
        for (const Json& action : mapText.at("actions")) {
            map._actions.emplace_back(action.at("name"), action.at("id"), TypeNamed(action.at("type")),
                                      action.at("initialStateCheck"));
        }
        for (const Json& binding : mapText.at("bindings")) map._bindings.push_back(ReadBinding(binding));
    }
    for (const Json& scheme : text.at("controlSchemes")) _schemes.push_back(ReadScheme(scheme));
    Resolve();
}

InputActionMap& InputActionAsset::FindMap(std::string_view name) {
    const auto found = std::ranges::find(_maps, name, &InputActionMap::Name);
    if (found == _maps.end()) throw std::invalid_argument("No action map " + std::string(name));
    return *found;
}

// "UI/Submit" looks for "Submit" in maps called "UI" only. Without a slash all maps are searched
// in order, and the first match wins, even if a later map has an action of the same name.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) {
    const std::size_t slash = nameOrId.find('/');
    const bool namesMap = slash != std::string_view::npos;
    for (InputActionMap& map : _maps) {
        if (namesMap && map.Name() != nameOrId.substr(0, slash)) continue;
        if (InputAction* action = map.FindAction(namesMap ? nameOrId.substr(slash + 1) : nameOrId)) return action;
    }
    if (throwIfNotFound) throw std::invalid_argument("No action " + std::string(nameOrId));
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map._actions) actions.push_back(&action);
    }
    return actions;
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const InputActionMap& map : _maps) bindings.insert(bindings.end(), map._bindings.begin(), map._bindings.end());
    return bindings;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) {
    for (InputActionMap& map : _maps) {
        const auto found = std::ranges::find_if(map._bindings, [&mask](const auto& own) { return own.Matches(mask); });
        if (found == map._bindings.end()) continue;
        action = map.FindAction(found->action);
        // Counts the same action's bindings ahead of the match. With bindings for Move, Jump and
        // Move, a match on the third gives 1.
        return static_cast<int>(std::ranges::count(map._bindings.begin(), found, found->action, &InputBinding::action));
    }
    action = nullptr;
    return -1;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    const auto found = std::ranges::find(_schemes, name, &ControlScheme::name);
    if (found == _schemes.end()) throw std::invalid_argument("No control scheme " + std::string(name));
    return static_cast<int>(found - _schemes.begin());
}

void InputActionAsset::SetFilter(BindingFilter filter) {
    _filter = std::move(filter);
    Resolve();
}

// The old overrides go first, since reading touches only the bindings that the text names and
// would leave the others as they were.
bool InputActionAsset::LoadBindingOverrides(const std::string& json) {
    RemoveOverrides();
    try {
        ReadOverrides(json);
        // Part of the attempt, because an unknown processor in an override comes to light only
        // here.
        Resolve();
        return true;
    } catch (const std::exception&) {
        // The failure may have left some overrides set and some maps half rebuilt, so both steps
        // are repeated. This time the bindings use the description's own paths and processors,
        // which the constructor has already resolved once.
        RemoveOverrides();
        Resolve();
        return false;
    }
}

void InputActionAsset::ReadOverrides(const std::string& json) {
    const Json text = Json::parse(json);
    // `get_ref` throws unless this is an array. A plain loop would accept null as an empty list
    // and walk the values of an object.
    for (const Json& entry : text.at("bindings").get_ref<const Json::array_t&>()) {
        const std::string id = entry.at("id");
        for (InputActionMap& map : _maps) {
            const auto binding = std::ranges::find(map._bindings, id, &InputBinding::id);
            // An id that no map knows is passed over and does not make the text malformed.
            if (binding == map._bindings.end()) continue;
            binding->overridePath = OverrideOf(entry, "path");
            binding->overrideProcessors = OverrideOf(entry, "processors");
        }
    }
}

void InputActionAsset::RemoveOverrides() {
    for (InputActionMap& map : _maps) {
        for (InputBinding& binding : map._bindings) binding.overridePath = binding.overrideProcessors = std::nullopt;
    }
}

void InputActionAsset::Enable() { std::ranges::for_each(_maps, &InputActionMap::Enable); }

void InputActionAsset::Disable() { std::ranges::for_each(_maps, &InputActionMap::Disable); }

// Each enabled map also marks itself for evaluation, so a control that is already held takes
// effect under the new bindings without another event.
void InputActionAsset::Resolve() {
    for (InputActionMap& map : _maps) map.Resolve(_filter);
}

void InputActionAsset::BeginFrame() { std::ranges::for_each(_maps, &InputActionMap::BeginFrame); }

// One marked map is enough to make `Input` evaluate in a frame without events.
bool InputActionAsset::NeedsEvaluation() const { return std::ranges::any_of(_maps, &InputActionMap::_needsEvaluation); }

void InputActionAsset::Evaluate(const Controls& controls) {
    for (InputActionMap& map : _maps) map.Evaluate(controls);
}

}  // namespace quendrel
