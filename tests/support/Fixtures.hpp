#pragma once

#include <KovVisual/KovVisual.hpp>

#include "platform/model/Uuid.hpp"

#include <string>
#include <vector>

/// What the tests, the fault drivers and the fuzzer share.
namespace test {

using namespace KovVisual;
using matrix::ArrayPtr;
using qz::zero::elementCast;
using qz::zero::Transaction;
using qz::zero::ValueFlags;
namespace script = kelos::script;

inline const ReflectionTag& publicAccess = ReflectionTag::PUBLIC_ACCESS;

inline std::string narrow(std::u16string_view text) {
    return fl::i18n::printable(text);
}

template <class T>
meta::Property property(std::u16string_view name) {
    return elementCast<meta::StructuredType>(metamodel::typeOf<T>())->getProperty(name);
}

/// The package's meta objects of one kind, in slot order.
template <class H>
std::vector<H> allOf() {
    std::vector<H> found;
    for (const auto& slot : MetaPackageVop_preferences::getInstance().slots())
        if (const H* handle = std::get_if<H>(&slot))
            found.push_back(*handle);
    return found;
}

const meta::DatatypeSerializer& serializerOf(const meta::Type& type);

/// A value of the type that differs from every default: for a class, a new element of `model`. Another
/// `variant` gives another such value where the type has one (a two-valued type may give its default); a
/// datatype's fields of one type take variants 0, 1 and so on.
Value sampleValue(const meta::Type& type, const Model& model, int variant = 0);

/// Everything in a model as text: identifiers, order, containment and values.
std::string dump(const Model& model);
/// An array as text, so that two can be compared and a difference can be read.
std::string dump(const ArrayPtr& array);

/// The struct with these name and value pairs set: a field it has keeps its place, a new one goes last.
template <class... Rest>
ArrayPtr with(ArrayPtr object, const char* name, ArrayPtr value, Rest... rest) {
    zvSetProperty(object.get(), 0, name, std::move(value));
    if constexpr (sizeof...(rest) > 0)
        return with(std::move(object), std::move(rest)...);
    else
        return object;
}

/// A struct of name and value pairs.
template <class... Rest>
ArrayPtr record(const char* name, ArrayPtr value, Rest... rest) {
    return with(matrix::record(), name, std::move(value), std::move(rest)...);
}

ArrayPtr cell(std::initializer_list<const char*> texts);
/// The record block's text for a key, as an array.
ArrayPtr text(const char* key);
/// A host colour whose components survive the trip through eight bits.
ArrayPtr color(int red, int green, int blue);

// Complete preference objects. Every field differs from the metamodel's default and from the other fields
// of its type, so that a field that is not read, or is read from its neighbour, shows; only a type with two
// values cannot keep all of its fields apart in one object (see the round trip).
ArrayPtr timePlotPreferences();
ArrayPtr xyPreferences();
ArrayPtr sparklinePreferences();

/// A proxy of class H that stands for `target`, in `model`.
template <class H>
H proxyOf(const Model& model, const ModelElement& target) {
    return elementCast<H>(
        model->createProxy(H::metaClass(), target->getPersistentProxyId(target->getModel() == model)));
}

} // namespace test
