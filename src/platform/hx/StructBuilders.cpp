/*
 * Fills model element builders from host structs. `createBuilderFromStruct` matches each field of
 * one record to the property of the same name; `toValue` converts ordinary fields by the
 * property's type, and composite ones are built by recursion from a nested struct. An unknown
 * field or an unsuitable value raises an error, and the partly filled builder is discarded.
 */
#include "platform/hx/StructBuilders.hpp"

#include "platform/foundation/Text.hpp"
#include "platform/hx/EmptyParentPackage.hpp"
#include "platform/hx/FrameworkClasses.hpp"
#include "platform/model/Boxing.hpp"
#include "platform/model/Messages.hpp"
#include "platform/model/Uuid.hpp"

namespace qz::zero::hx::detail {
namespace {

// Chooses the conversion by the declared type, not by what the array holds: the standard types
// first, then model classes, then whatever marshaler is registered for the type.
Value toValue(const zvArray* array, const meta::Type& type) {
    using Standard = meta::StandardTypes;
    if (type == Standard::booleanMeta)
        return Value::box(type, kelos::toLogical(array));
    if (type == Standard::integerMeta)
        return Value::box(type, kelos::toInt32(array));
    if (type == Standard::realMeta)
        return Value::box(type, kelos::toDouble(array));
    if (type == Standard::stringMeta)
        return Value::box(type, kelos::factory::extractString(array));
    if (type == Standard::stdstringMeta)
        return Value::box(type, fl::i18n::ustring_to_utf8(kelos::factory::extractString(array)));

    if (const auto elementClass = elementCast<meta::Class>(type)) {
        // Only the first object of the array is considered.
        ElementImpl* record = recordBehind(omGetArrayElement(array, 0).get(), elementClass);
        // An empty array means no element and yields an empty handle. A non-empty one without a
        // matching record is an error, so a wrong class is not mistaken for "none".
        if (!record && !zvIsEmpty(array))
            raiseNotOfHostClass(type->getInstanceClassName());
        return Value::box(type, ModelElement(static_cast<ModelElement::Impl*>(record)));
    }

    const auto marshaler = EmptyParentPackage::Registrar::getTypeMarshaler(type);
    if (!marshaler)
        reportException(qz0::messages::NoSuchType(type->getQualifiedName()));
    // As in an assignment: of several values the first counts, and no value is an enumeration's 0.
    const Value value = marshaler->fromZvArray(array);
    if (value.getKind() == ValueFlags::Sequence)
        return value.extract().at(0);
    // Only enumerations get the default here; for other types an Optional result is passed on
    // unchanged.
    const bool isZero = value.getKind() == ValueFlags::Optional && internal::isEnumType(type);
    return isZero ? Value(type, ValueFlags::Single) : value;
}

} // namespace

std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(const zvArray* structs, std::size_t index,
                                                               const Model& model, const meta::Class& type) {
    auto builder = type->instantiateBuilder(model);
    for (const auto& [name, field] : matrix::recordAt(structs, index)) {
        // A malformed field name is mended instead of rejected, so it can be reported as an
        // unknown property like any other misspelling.
        const meta::Property property = type->getProperty(fl::i18n::printable(name));
        if (!property)
            reportException(qz0::messages::NoSuchProperty(name, type->getQualifiedName()));

        if (!property->isComposite()) {
            // An empty composite field falls through both branches and leaves the property
            // untouched in the builder.
            builder->setOrAdd(property, toValue(field.get(), property->getType()));
        } else if (!zvIsEmpty(field.get())) {
            // A composite field supplies a single nested builder, so a struct array of three, say,
            // is refused instead of being cut down to its first record. The check also makes index
            // 0 valid for the recursion.
            if (zvGetClassID(field.get()) != zvSTRUCT_CLASS || field->size() != 1)
                kelos::raiseWrongValue("one struct for '" + name + "'", field.get());
            auto nested =
                createBuilderFromStruct(field.get(), 0, model, elementCast<meta::Class>(property->getType()));
            builder->setOrAdd(property, nested);
        }
    }
    return builder;
}

// An index past the end gives null instead of an error: with two structs, index 1 builds and index
// 2 returns null, as does index 0 of an empty array.
std::unique_ptr<ModelElement::Builder> createBuilderFromStructFirst(const zvArray* structs, std::size_t index,
                                                                    const Model& model,
                                                                    const meta::Class& type) {
    return index < zvGetNumberOfElements(structs) ? createBuilderFromStruct(structs, index, model, type)
                                                  : nullptr;
}

// Null and non-character arrays give none. Malformed UTF-16 is mended first, so the conversion
// itself does not throw over it and `parseUuid` judges the result.
ksboost::optional<ksboost::uuids::uuid> extractUuid(const zvArray* value) {
    if (!value || !zvIsChar(value))
        return ksboost::none;
    return parseUuid(fl::i18n::printable(matrix::get_ustring(value)));
}

} // namespace qz::zero::hx::detail
