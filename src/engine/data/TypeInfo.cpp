/*
 * Applies what a schema recorded about a type to actual instances, through the type-erased
 * functions of each field and rule. Reading and checking are separate calls, so a caller can put
 * off the rules until everything they look at has been read. A failure is reported at the value
 * concerned if the data has one, otherwise at the whole node.
 */
#include "engine/data/TypeInfo.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/data/DataNode.h"

namespace quendrel {
namespace {

// An empty text or an empty map still counts as given.
bool IsBlank(const DataNode* value) { return !value || value->IsNull() || (value->IsList() && value->Items().empty()); }

/// A rule that looks through an empty reference does not hold.
bool Holds(const CheckInfo& check, void* instance) {
    try {
        return check.holds(instance);
    } catch (const DeadReference&) {
        return false;
    }
}

std::string ListNames(const std::vector<FieldInfo>& fields) {
    std::string names;
    for (const FieldInfo& field : fields) names += fmt::format("{}{}", names.empty() ? "" : ", ", field.name);
    return names.empty() ? "it has none" : names;
}

}  // namespace

void TypeInfo::ReadFields(void* instance, const DataNode& node, const Reader& reader, std::string_view skipped) const {
    for (const auto& [key, value] : node.Entries()) {
        if (!skipped.empty() && key.Text() == skipped) continue;
        const auto field = std::ranges::find(fields, key.Text(), &FieldInfo::name);
        if (field == fields.end()) key.Expected(fmt::format("a field of {} ({})", name, ListNames(fields)));
        // Only fields that the data names are touched; the others keep the value the instance
        // already had.
        field->type.read(field->locate(instance), value, reader);
    }
    // A second pass is needed because the first one sees only the keys that are there.
    for (const FieldInfo& field : fields) {
        if (!field.isRequired) continue;
        if (const DataNode* value = node.Find(field.name); IsBlank(value)) {
            (value ? *value : node).Fail(fmt::format("expected a value for {}.{}", name, field.name));
        }
    }
}

// Rules run in the order they were described, and the first that does not hold ends the run, as
// `Fail` does not return.
void TypeInfo::RunChecks(void* instance, const DataNode& node) const {
    for (const CheckInfo& check : checks) {
        if (Holds(check, instance)) continue;
        const DataNode* value = node.Find(check.field);
        const std::string subject = check.field.empty() ? std::string(name) : fmt::format("{}.{}", name, check.field);
        (value ? *value : node).Fail(fmt::format("{}: expected {}", subject, check.expectation));
    }
}

void TypeInfo::CopyFields(const void* from, void* to, const CloneMap& copies) const {
    for (const FieldInfo& field : fields) {
        // `locate` takes a mutable pointer for either side. `from` and `to` may be one instance,
        // which is how `RelinkValue` uses this.
        field.type.copy(field.locate(const_cast<void*>(from)), field.locate(to), copies);
    }
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    const auto found = std::ranges::find(operations, operation, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

}  // namespace quendrel
