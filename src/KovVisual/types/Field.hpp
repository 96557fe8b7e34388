#pragma once

#include "KovVisual/package/Types.hpp"

#include <tuple>

namespace KovVisual {

/// The two halves of a pointer to a data member.
template <class Pointer>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
    using Class = C;
    using Type = T;
};

/// Calls `visit` with each member of a list of fields or properties, in order.
template <class List, class Visitor>
constexpr void forEach(const List& list, Visitor visit) {
    std::apply([&](const auto&... member) { (visit(member), ...); }, list);
}

/// The same, but stops at the first member for which `visit` answers true, and says whether there was one.
template <class List, class Visitor>
constexpr bool anyOf(const List& list, Visitor visit) {
    return std::apply([&](const auto&... member) { return (visit(member) || ...); }, list);
}

/// Describes one field of a datatype. A datatype's `fields()` drives its equality, order and hash, its
/// serializer and its host class.
template <auto Member, auto Setter>
struct Field {
    using Owner = typename MemberTraits<decltype(Member)>::Class;
    using Type = typename MemberTraits<decltype(Member)>::Type;

    consteval Field(std::string_view name) : info(metamodel::nameOf<Owner>, name) {
        info.require(metamodel::nameOf<Type>, false);
    }

    static const Type& get(const Owner& owner) { return owner.*Member; }
    static void set(Owner& owner, const Type& value) { (owner.*Setter)(value); }

    metamodel::PropertyInfo info;
};

template <class D>
inline constexpr auto fieldsOf = D::fields();

} // namespace KovVisual
