/*
 * Expands objects written with `template` and `include` into plain ones that carry everything
 * themselves. `Expand` and `ExpandList` call each other down through the children, and `Descend`
 * guards each step with limits on depth and number. The merge functions lay changes over a base,
 * and whatever is laid on last wins.
 */
#include "engine/scene/ObjectText.h"

#include <algorithm>
#include <cctype>

namespace quendrel {
namespace {

constexpr int kDeepest = 64;
constexpr int kMostObjects = 100'000;

DataNode MergeObjects(const DataNode& base, const DataNode& changes);

template <class Combine>
DataNode MergeMaps(const DataNode& base, const DataNode& changes, Combine combine) {
    // Base entries keep their order and new keys follow. A changed entry takes the key node of the
    // change as well as the combined value.
    std::vector<DataEntry> entries = base.Entries();
    for (const DataEntry& change : changes.Entries()) {
        const std::string& key = change.key.Text();
        const auto old = std::ranges::find_if(entries, [&](const DataEntry& entry) { return entry.key.Text() == key; });
        if (old == entries.end()) {
            entries.push_back(change);
        } else {
            *old = {change.key, combine(key, old->value, change.value)};
        }
    }
    return changes.WithEntries(std::move(entries));
}

/// A child that bears the name of one of the template's changes that one; any other is added.
DataNode MergeChildren(const DataNode& base, const DataNode& changes) {
    std::vector<DataNode> children = base.Items();
    for (const DataNode& change : changes.Items()) {
        const DataNode* name = change.Find("name");
        // Worked out anew each time, as `push_back` may move the items. The search ends here so
        // that added children never merge with each other: a base with `Wheel` and changes
        // `Wheel`, `Lamp`, `Lamp` give three children.
        const auto inherited = children.begin() + std::ssize(base.Items());
        const auto old = std::find_if(children.begin(), inherited, [name](const DataNode& child) {
            return name && child.Find("name") && child.Find("name")->Text() == name->Text();
        });
        if (old == inherited) {
            children.push_back(change);
        } else {
            *old = MergeObjects(*old, change);
        }
    }
    return changes.WithItems(std::move(children));
}

DataNode MergeObjects(const DataNode& base, const DataNode& changes) {
    return MergeMaps(base, changes, [](const std::string& key, const DataNode& old, const DataNode& change) {
        if (key == "children") return MergeChildren(old, change);
        const bool isComponent = std::isupper(static_cast<unsigned char>(key[0])) != 0;
        // A key with a capital first letter is a component and merges field by field, so a change
        // may give a single field. Anything else, such as `position`, is replaced whole.
        return isComponent ? MergeMaps(old, change, [](auto&, auto&, const DataNode& field) { return field; }) : change;
    });
}

}  // namespace

template <class Step>
auto ObjectText::Descend(const DataNode& blamed, Step expand) {
    // Depth falls again on the way out, but the object count only grows, so it also bounds text
    // that is wide rather than deep.
    if (++_depth > kDeepest) blamed.Fail("expected an end to the nesting: does this file take itself in?");
    if (++_objectCount > kMostObjects) blamed.Fail("expected fewer objects");
    auto expanded = expand();
    --_depth;
    return expanded;
}

std::vector<DataNode> ObjectText::ExpandList(const DataNode& objects) {
    std::vector<DataNode> expanded;
    for (const DataNode& object : objects.Items()) {
        const DataNode* file = object.Find("include");
        if (!file) {
            expanded.push_back(Descend(object, [&] { return Expand(object); }));
            continue;
        }
        if (object.Entries().size() != 1) object.Fail("expected nothing beside `include`");
        // The included objects take the place of the `include` entry, in order, and may include
        // further files.
        std::ranges::move(Descend(*file, [&] { return ExpandList(_files.Yaml("scenes", *file)); }),
                          std::back_inserter(expanded));
    }
    return expanded;
}

DataNode ObjectText::Expand(const DataNode& object) {
    std::vector<DataEntry> entries;
    for (const auto& [key, value] : object.Entries()) {
        if (key.Text() == "template") continue;
        // Children are expanded before the merge, so templates of their own are already worked in
        // when they meet the inherited ones.
        entries.push_back({key, key.Text() == "children" ? value.WithItems(ExpandList(value)) : value});
    }
    DataNode expanded = object.WithEntries(std::move(entries));
    // The object's own entries are the changes, so they win over its templates.
    if (const DataNode* names = object.Find("template")) return MergeObjects(ExpandTemplates(*names), expanded);
    return expanded;
}

DataNode ObjectText::ExpandTemplates(const DataNode& names) {
    DataNode merged = names.WithEntries({});
    for (const DataNode& name : names.IsList() ? names.Items() : std::vector{names}) {
        // Later templates override earlier ones: with `[A, B]`, a `tag` in both comes from `B`.
        merged = MergeObjects(merged, Descend(name, [&] { return Expand(_files.Yaml("templates", name)); }));
    }
    return merged;
}

}  // namespace quendrel
