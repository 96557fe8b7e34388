#pragma once

#include "KovVisual/types/Boxing.hpp"
#include "platform/classes/Objects.hpp"
#include "platform/hx/FrameworkClasses.hpp"
#include "platform/hx/ValueMarshaler.hpp"

#include <span>
#include <string>

// One conversion per kind of value, for the marshalers, the property adapters and the method invokers.

namespace KovVisual::hx {

using kelos::COSValue;

/// A missing or empty text gives the null name.
kelos::COSName makeInternedFromCString(const char* text);
std::size_t zvElementCount(const zvArray* array);
/// What stands for an unset value of a type.
zvArray* createEmptyHostValue(kelos::COSName className);
/// "int32 scalar" becomes "int32".
std::string classNameOfType(std::string_view typeText);

/// The numbers in an array of the enumeration class; nothing for an array of any other class.
ksboost::optional<std::span<const std::int32_t>> numbersOf(const zvArray* array, const char* className);
/// A new array of the enumeration class.
zvArray* createEnumArray(const char* className, std::vector<std::int32_t> numbers);

/// The native value behind the array's first object; null when that is not of the datatype class.
void* nativeValueOf(const zvArray* array, const char* className);

/// The element behind a host object of class C or a subclass, or else an empty handle.
template <class C>
C elementFromHostObject(const kelos::COSInterface* object) {
    return C(static_cast<typename C::Impl*>(qz::zero::hx::recordBehind(object, C::metaClass())));
}

/// The same for the first object of an array.
template <class C>
C elementFromHostArray(const zvArray* array) {
    return elementFromHostObject<C>(omGetArrayElement(array, 0).get());
}

/// How a T crosses to the host and back. An array that `toHost` makes belongs to the caller; of an array of
/// several values, `fromHost` reads the first.
template <class T>
struct HostValue;

template <class T, const char* TypeText, T (COSValue::*Read)() const noexcept>
struct HostScalar {
    static constexpr bool isArray = false;
    static const char* type() { return TypeText; }
    static COSValue toHost(T value) { return COSValue::of(value); }
    static T fromHost(COSValue slot) { return (slot.*Read)(); }
};

template <>
struct HostValue<bool> : HostScalar<bool, kelos::types::logical, &COSValue::logical> {};
template <>
struct HostValue<int> : HostScalar<int, kelos::types::int32, &COSValue::integer> {};
template <>
struct HostValue<double> : HostScalar<double, kelos::types::real, &COSValue::real> {};

struct HostArray {
    static constexpr bool isArray = true;
};

/// Both kinds of text reach the host only up to their first NUL.
template <>
struct HostValue<std::string> : HostArray {
    static const char* type() { return kelos::types::characters; }
    static COSValue toHost(const std::string& text) { return COSValue(zvCreateString_UTF8(text.c_str())); }
    static std::string fromHost(COSValue slot);
};

template <>
struct HostValue<std::u16string> : HostArray {
    static const char* type() { return kelos::types::text; }
    static COSValue toHost(const std::u16string& text) {
        return COSValue(zvCreateString_UTF16(text.c_str()));
    }
    static std::u16string fromHost(COSValue slot) { return kelos::factory::extractString(slot.array()); }
};

template <metamodel::ValueType T>
struct HostValue<T> : HostArray {
    static const char* type() { return metamodel::dottedName<T>.data(); }

    static COSValue toHost(const T& value) {
        using namespace kelos::factory;
        if constexpr (std::is_enum_v<T>)
            return COSValue(createEnumArray(type(), {static_cast<std::int32_t>(value)}));
        else
            return COSValue(basic::BindingRegistry::announceWithoutStoring(
                &value, makeInternedFromCString(type()), &Marshaler<DataTypePolicy>::copier<T>));
    }

    /// An empty array gives an enumeration's 0, but no datatype.
    static T fromHost(COSValue slot) {
        if constexpr (std::is_enum_v<T>) {
            if (zvElementCount(slot.array()) == 0)
                return T{};
            if (const auto numbers = numbersOf(slot.array(), type()))
                return static_cast<T>(numbers->front());
        } else if (const void* native = nativeValueOf(slot.array(), type())) {
            return *static_cast<const T*>(native);
        }
        qz::zero::hx::raiseNotOfHostClass(type());
    }
};

template <qz::zero::ElementHandle C>
struct HostValue<C> : HostArray {
    static const char* type() { return C::metaClass()->getInstanceClassName().c_str(); }
    static COSValue toHost(const C& element) {
        return COSValue(qz::zero::hx::toHostObject(element, C::metaClass()));
    }

    /// An empty array gives an empty handle.
    static C fromHost(COSValue slot) {
        C element = elementFromHostArray<C>(slot.array());
        if (!element.get() && zvElementCount(slot.array()) > 0)
            qz::zero::hx::raiseNotOfHostClass(type());
        return element;
    }
};

/// Stores a method's one result, and counts it even if the caller asked for none.
template <class T>
void setResult(const T& result, int& outputCount, COSValue* outputs) {
    if (outputs)
        outputs[0] = HostValue<T>::toHost(result);
    if (outputCount == 0)
        outputCount = 1;
}

} // namespace KovVisual::hx
