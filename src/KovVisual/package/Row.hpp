#pragma once

#include <cstdint>
#include <string_view>

namespace KovVisual::metamodel {

enum class Kind { RootPackage, Package, DataType, Class, Property, Primitive, Enum, Literal };

/// One meta object. A property or literal belongs to the nearest type above it in the table.
struct Row {
    Kind kind;
    std::string_view name;
    std::string_view uuid{};
    std::string_view type{};           ///< a property's type, or a class's superclass
    std::string_view defaultLiteral{}; ///< of a property whose type is an enumeration
    bool containment = false;
    std::int32_t value = 0; ///< of a literal

    constexpr bool isMember() const { return kind == Kind::Property || kind == Kind::Literal; }
    constexpr bool isPackageType() const {
        return kind == Kind::DataType || kind == Kind::Class || kind == Kind::Enum;
    }
};

/// The words in which the table is written.
namespace vocabulary {

using Text = std::string_view;

consteval Row rootPackage(Text uuid) {
    return {Kind::RootPackage, "", uuid};
}
consteval Row package(Text name) {
    return {Kind::Package, name};
}
consteval Row datatype(Text name, Text uuid) {
    return {Kind::DataType, name, uuid};
}
consteval Row elementClass(Text name, Text uuid, Text superclass = {}) {
    return {Kind::Class, name, uuid, superclass};
}
consteval Row property(Text name, Text type, Text uuid, Text defaultLiteral = {}) {
    return {Kind::Property, name, uuid, type, defaultLiteral};
}
consteval Row containment(Text name, Text type, Text uuid) {
    return {Kind::Property, name, uuid, type, {}, true};
}
consteval Row primitive(Text name) {
    return {Kind::Primitive, name};
}
consteval Row enumeration(Text name, Text uuid) {
    return {Kind::Enum, name, uuid};
}
consteval Row literal(Text name, std::int32_t value, Text uuid) {
    return {Kind::Literal, name, uuid, {}, {}, false, value};
}

} // namespace vocabulary
} // namespace KovVisual::metamodel
