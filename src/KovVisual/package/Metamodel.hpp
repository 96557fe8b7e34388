#pragma once

#include "KovVisual/package/Table.hpp"

#include <iterator>
#include <span>
#include <stdexcept>

// Questions to the table. Asked at compile time, a name that is not there does not compile.

namespace KovVisual::metamodel {

inline constexpr std::size_t slotCount = std::size(rows);
inline constexpr std::size_t rootSlot = 0;
inline constexpr std::size_t packageSlot = 1;
inline constexpr std::string_view packageName = rows[packageSlot].name;

/// The slot of one of the package's own types, or `slotCount` for any other name.
constexpr std::size_t findType(std::string_view name) {
    std::size_t slot = 0;
    while (slot < slotCount && !(rows[slot].isPackageType() && rows[slot].name == name))
        ++slot;
    return slot;
}

constexpr std::size_t typeSlot(std::string_view name) {
    const std::size_t slot = findType(name);
    return slot < slotCount ? slot : throw std::logic_error("The package has no such type.");
}

/// The properties or literals that a type declares itself.
constexpr std::span<const Row> membersOf(std::size_t type) {
    std::size_t end = type + 1;
    while (end < slotCount && rows[end].isMember())
        ++end;
    return {rows + type + 1, rows + end};
}

constexpr std::size_t memberSlot(std::size_t type, std::string_view name) {
    for (const Row& member : membersOf(type))
        if (member.name == name)
            return &member - rows;
    throw std::logic_error("The type has no such member.");
}

constexpr std::size_t ownerOf(std::size_t member) {
    while (rows[member].isMember())
        --member;
    return member;
}

/// Inherited properties included.
constexpr std::size_t propertyCount(std::size_t type) {
    const std::string_view superclass = rows[type].type;
    return membersOf(type).size() + (superclass.empty() ? 0 : propertyCount(typeSlot(superclass)));
}

/// Counted from 1, inherited properties first.
constexpr std::size_t propertyIndex(std::size_t property) {
    const std::size_t owner = ownerOf(property);
    return propertyCount(owner) - membersOf(owner).size() + (property - owner);
}

/// What the table knows about one property.
struct PropertyInfo {
    consteval PropertyInfo(std::string_view owner, std::string_view property)
        : slot(memberSlot(typeSlot(owner), property)), index(propertyIndex(slot)) {
        if (const Row& row = rows[slot]; !row.defaultLiteral.empty())
            defaultValue = rows[memberSlot(typeSlot(row.type), row.defaultLiteral)].value;
    }

    constexpr const Row& row() const { return rows[slot]; }

    /// Holds a field's C++ type and its kind to what the table says.
    consteval void require(std::string_view type, bool containment) const {
        if (row().type != type || row().containment != containment)
            throw std::logic_error("The field does not match its row in the table.");
    }

    std::size_t slot;
    std::size_t index;
    std::int32_t defaultValue = 0; ///< the number of its default literal, if it has one
};

} // namespace KovVisual::metamodel
