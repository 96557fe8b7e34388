#include "KovVisual/host/Marshalers.hpp"

#include "KovVisual/types/PrimitiveCollections.hpp"

namespace qz::zero::hx {
namespace {

using namespace KovVisual::hx;

bool isText(const zvArray* array) {
    return zvIsChar(array) || zvIsA(array, "string") || zvGetClassID(array) == zvCELL_CLASS;
}

/// What the class's registered conversion makes of a text; null for other arrays, or when it has none.
matrix::ArrayPtr convertText(const zvArray* array, const char* className) {
    if (!isText(array))
        return nullptr;
    const kelos::COSName name = makeInternedFromCString(className);
    kelos::COSClass::getClass(name); // the conversion is registered along with the class
    const auto conversion =
        kelos::COSTypeRepository::getConversion(makeInternedFromCString(kelos::types::any), name);
    return matrix::ArrayPtr(conversion ? conversion->convert(array) : nullptr);
}

template <class Container>
std::vector<std::int32_t> numbersIn(const Container& values) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(values.size());
    for (const auto value : values)
        numbers.push_back(static_cast<std::int32_t>(value));
    return numbers;
}

} // namespace

template <class T>
zvArray* PolicyBasedValueMarshaler<T>::toZvArrayScalar(const Value& value) const {
    if (value.getKind() != ValueFlags::Optional)
        return HostValue<T>::toHost(value.getValue<T>()).array();
    value.checkCompatible<ksboost::optional<T>>();
    static const kelos::COSName className =
        makeInternedFromCString(classNameOfType(HostValue<T>::type()).c_str());
    return createEmptyHostValue(className);
}

template <class T>
Value PolicyBasedValueMarshaler<T>::fromZvArrayScalar(const zvArray* const& array) const {
    return zvIsEmpty(array) ? Value(metaType_)
                            : Value::box(metaType_, HostValue<T>::fromHost(COSValue(array)));
}

template <class T>
Value PolicyBasedValueMarshaler<T>::toUnmanagedSetValue(const zvArray* array) const {
    return Value::combine<std::set<T>>(metaType_, this->toValueVector(array));
}

template <class T>
const char* PolicyBasedValueMarshaler<T>::getHostClassName() const {
    return classNameOverride_.empty() ? HostValue<T>::type() : classNameOverride_.c_str();
}

template <class E>
zvArray*
PolicyBasedEnumValueMarshaler<E>::fromCollection(const AbstractPrimitiveCollection& collection) const {
    if (const auto* set = dynamic_cast<const PrimitiveSet<E>*>(&collection))
        return createEnumArray(this->getHostClassName(), numbersIn(set->values()));
    if (const auto* sequence = dynamic_cast<const PrimitiveSequence<E>*>(&collection))
        return createEnumArray(this->getHostClassName(), numbersIn(sequence->values()));
    return fromValueVector(collection.getAllValues()); // refuses the first value that is no E
}

template <class E>
zvArray* PolicyBasedEnumValueMarshaler<E>::fromValueVector(const std::vector<Value>& values) const {
    std::vector<std::int32_t> numbers;
    numbers.reserve(values.size());
    for (const Value& value : values)
        numbers.push_back(static_cast<std::int32_t>(value.getValue<E>()));
    return createEnumArray(this->getHostClassName(), std::move(numbers));
}

template <class E>
Value PolicyBasedEnumValueMarshaler<E>::fromZvArrayScalar(const zvArray* const& array) const {
    const matrix::ArrayPtr converted = convertText(array, this->getHostClassName());
    const zvArray* given = converted ? converted.get() : array;
    if (omGetNumberOfElementsInUnderlyingArray(given) > 1)
        raiseNotOfHostClass(this->getHostClassName());
    return PolicyBasedValueMarshaler<E>::fromZvArrayScalar(given);
}

template <class E>
std::vector<Value> PolicyBasedEnumValueMarshaler<E>::toValueVector(const zvArray* array) const {
    const char* className = this->getHostClassName();
    if (!isCorrectType(array))
        raiseNotOfHostClass(className);
    const matrix::ArrayPtr converted = convertText(array, className);
    const zvArray* given = converted ? converted.get() : array;
    if (zvIsEmpty(given))
        return {};
    const auto numbers = numbersOf(given, className);
    if (!numbers)
        raiseNotOfHostClass(className);

    std::vector<Value> values;
    values.reserve(numbers->size());
    for (const std::int32_t number : *numbers)
        values.push_back(Value::box(this->getType(), static_cast<E>(number)));
    return values;
}

template <class E>
bool PolicyBasedEnumValueMarshaler<E>::isCorrectType(const zvArray* array) const {
    return array && (ValueMarshaler::isCorrectType(array) || isText(array));
}

#define INSTANTIATE(T) template class PolicyBasedValueMarshaler<KovVisual::T>;
#define INSTANTIATE_ENUM(E) template class PolicyBasedEnumValueMarshaler<KovVisual::E>;
KOVVISUAL_VALUE_TYPES(INSTANTIATE)
KOVVISUAL_ENUMERATIONS(INSTANTIATE_ENUM)

} // namespace qz::zero::hx
