#pragma once

#include "engine/data/TypeInfo.h"
#include "engine/data/Values.h"

namespace quendrel {

/// Where a type lists, once, what data may set on it and call. The list drives loading, cloning and event lists.
template <class T>
class Schema {
public:
    template <class F>
    class FieldRules {
    public:
        FieldRules(Schema& schema, F T::*member) : _schema(schema), _member(member) {}

        /// The data must give it, and a list may not be empty.
        FieldRules& Required() {
            _schema._type.fields.back().isRequired = true;
            return *this;
        }

        /// Refuses the data unless `holds(value)`, with "expected " and `expectation`.
        template <class Predicate>
        FieldRules& Must(std::string expectation, Predicate holds) {
            _schema.Check(_schema._type.fields.back().name, std::move(expectation),
                          [member = _member, holds](const T& instance) { return holds(instance.*member); });
            return *this;
        }

        FieldRules& Positive() {
            return Must("a number above 0", [](F value) { return value > 0; });
        }

        FieldRules& Within(F min, F max) {
            return Must(fmt::format("a number from {} to {}", min, max),
                        [min, max](F value) { return value >= min && value <= max; });
        }

    private:
        Schema& _schema;
        F T::*_member;
    };

    explicit Schema(TypeInfo& type) : _type(type) {}

    template <class F, class Owner>
    FieldRules<F> Field(std::string_view name, F Owner::*member) {
        _type.fields.push_back({name, kValueType<F>, [member](void* self) -> void* { return &(Self(self).*member); }});
        return {*this, member};
    }

    template <class Result, class Owner>
    void Operation(std::string_view name, Result (Owner::*method)()) {
        _type.operations.push_back(
            {name, [method](Trackable& target, const std::any&) { (static_cast<Owner&>(target).*method)(); }});
    }

    template <class Result, class Owner, class Parameter>
    void Operation(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Argument = std::remove_cvref_t<Parameter>;
        _type.operations.push_back({
            name,
            [method](Trackable& target, const std::any& argument) {
                (static_cast<Owner&>(target).*method)(std::any_cast<const Argument&>(argument));
            },
            [](const DataNode& node, const Reader& reader) {
                Argument argument{};
                ReadValue(argument, node, reader);
                return std::any(std::move(argument));
            },
            [](std::any& argument, const CloneMap& copies) { RelinkValue(std::any_cast<Argument&>(argument), copies); },
        });
    }

    /// A rule over several fields, reported at the line of `field`. A component's rules are tried once every
    /// object of its scene or template has been read.
    template <class Predicate>
    void Check(std::string_view field, std::string expectation, Predicate holds) {
        _type.checks.push_back({field, std::move(expectation),
                                [holds](void* self) { return static_cast<bool>(std::invoke(holds, Self(self))); }});
    }

    /// Components that must stand on the same object.
    template <class... Siblings>
    void Needs() {
        (Check({}, fmt::format("a {} on the same object", TypeName<Siblings>()),
               [](const T& component) { return component.template Get<Siblings>(); }),
         ...);
    }

    /// Everything that `Base` describes. A class without a `Describe` of its own needn't say so.
    template <class Base>
    void Inherit() {
        const TypeInfo& base = TypeOf<Base>();
        const auto upcast = [](void* self) -> void* { return static_cast<Base*>(&Self(self)); };
        for (FieldInfo field : base.fields) {
            field.locate = [upcast, locate = field.locate](void* self) { return locate(upcast(self)); };
            _type.fields.push_back(std::move(field));
        }
        for (CheckInfo check : base.checks) {
            check.holds = [upcast, holds = check.holds](void* self) { return holds(upcast(self)); };
            _type.checks.push_back(std::move(check));
        }
        _type.operations.insert(_type.operations.end(), base.operations.begin(), base.operations.end());
    }

    template <class Described>
    void Apply(void (*describe)(Schema<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Inherit<Described>();
        }
    }

private:
    static T& Self(void* instance) { return *static_cast<T*>(instance); }

    TypeInfo& _type;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo type;
        type.name = TypeName<T>();
        type.isComponent = std::is_base_of_v<Component, T>;
        if constexpr (requires { &T::Describe; }) Schema<T>(type).Apply(&T::Describe);
        if constexpr (std::is_base_of_v<Trackable, T> && std::is_default_constructible_v<T>) {
            type.create = []() -> std::unique_ptr<Trackable> { return std::unique_ptr<Trackable>(new T()); };
        }
        return type;
    }();
    return info;
}

}  // namespace quendrel
