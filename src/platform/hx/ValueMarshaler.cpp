#include "platform/hx/ValueMarshaler.hpp"

#include "platform/classes/Objects.hpp"
#include "platform/model/Messages.hpp"

namespace qz::zero::hx {

using kelos::internal::makeInterned;

ValueMarshaler::~ValueMarshaler() = default;

zvArray* ValueMarshaler::fromCollection(const AbstractPrimitiveCollection& collection) const {
    return fromValueVector(collection.getAllValues());
}

zvArray* ValueMarshaler::fromValueVector(const std::vector<Value>& values) const {
    if (values.empty())
        return omCreateKELOSEmpty(makeInterned(getHostClassName()));
    std::vector<std::shared_ptr<matrix::Object>> objects;
    for (const Value& value : values) {
        const matrix::ArrayPtr single(toZvArrayScalar(value));
        if (zvIsEmpty(single.get()))
            raiseNotOfHostClass(getHostClassName());
        objects.push_back(omGetArrayElement(single.get(), 0));
    }
    return kelos::makeObjectArray(makeInterned(getHostClassName()), std::move(objects)).release();
}

zvArray* ValueMarshaler::toZvArray(const Value& value) const {
    if (value.getKind() <= ValueFlags::Single)
        return toZvArrayScalar(value);
    if (value.getType() != getType())
        raiseNotOfHostClass(getHostClassName());
    return fromValueVector(value.extract());
}

Value ValueMarshaler::fromZvArray(const zvArray* array) const {
    if (!isCorrectType(array))
        raiseNotOfHostClass(getHostClassName());
    return zvIsChar(array) || array->size() <= 1 ? fromZvArrayScalar(array) : toUnmanagedSequenceValue(array);
}

std::vector<Value> ValueMarshaler::toValueVector(const zvArray* array) const {
    if (!isCorrectType(array))
        raiseNotOfHostClass(getHostClassName());
    std::vector<Value> values;
    for (std::size_t i = 0; const auto object = omGetArrayElement(array, i); ++i)
        values.push_back(
            fromZvArrayScalar(kelos::makeObjectArray(makeInterned(getHostClassName()), {object}).get()));
    return values;
}

bool ValueMarshaler::isCorrectType(const zvArray* array) const {
    return array && (zvIsEmpty(array) || zvIsClass(array, getHostClassName()));
}

void raiseNotOfHostClass(std::string_view className) {
    reportException(qz0::messages::CannotCastIncompatibleTypes(className));
}

std::int32_t FromAnyAsStringTypeConverter::numberOf(const zvArray* text) const {
    if (!text || !zvIsChar(text))
        raiseNotOfHostClass(className_.view());
    const std::u16string name = matrix::get_ustring(text);
    const meta::EnumLiteral literal = enumeration_->getLiterals()[name];
    if (!literal)
        reportException(qz0::messages::NoSuchLiteral(name, className_.view()));
    return literal->getValue();
}

zvArray* FromAnyAsStringTypeConverter::convert(const zvArray* array) const {
    std::vector<std::int32_t> numbers;
    if (zvGetClassID(array) == zvCELL_CLASS)
        for (const matrix::ArrayPtr& text : matrix::elements<matrix::ArrayPtr>(array))
            numbers.push_back(numberOf(text.get()));
    else
        numbers.push_back(numberOf(array));
    return omCreateBuiltinBasedArrayFromUnderlyingArray(className_, matrix::make(std::move(numbers)).get());
}

} // namespace qz::zero::hx
