#pragma once

#include "platform/foundation/Hash.hpp"
#include "platform/model/MetaRegistry.hpp"
#include "platform/model/Value.hpp"

#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace qz::zero {

/// A package specialises this for each of its enumerations and datatypes, with a constant `value`:
/// the UTF-16 name under which the type is registered.
template <class T>
struct RegisteredName;

namespace internal {

template <class T>
inline constexpr ValueFlags kindOf = ValueFlags::Single;
template <class T>
inline constexpr ValueFlags kindOf<ksboost::optional<T>> = ValueFlags::Optional;
template <class T>
inline constexpr ValueFlags kindOf<std::vector<T>> = ValueFlags::Sequence;
template <class T>
inline constexpr ValueFlags kindOf<std::set<T>> = ValueFlags::Set;

template <class T>
inline constexpr bool isContainer = kindOf<T> > ValueFlags::Single;

template <class T>
using PayloadOf = std::conditional_t<std::is_enum_v<T>, unsigned long, T>;

} // namespace internal

template <class T>
Value::Value(const meta::Type& type, const T& value, ValueFlags kind)
    : ValueMeta(type, kind, std::is_same_v<T, ReflectiveDataType>) {
    using Payload = internal::PayloadOf<T>;
    if constexpr (std::is_enum_v<T>)
        payload_ = new Payload(static_cast<Payload>(static_cast<std::int64_t>(value)));
    else
        payload_ = new Payload(value);
    deleter_ = &genericDeleter<Payload>;
    cloner_ = &genericCloner<Payload>;
    comparator_ = &genericComparator<Payload>;
    hasher_ = &genericHasher<Payload>;
}

template <class T>
Value Value::box(const meta::Type& type, const T& value) {
    Value boxed(type, value, internal::kindOf<T>);
    if constexpr (internal::isContainer<T>) {
        boxed.setUnmanaged();
        boxed.extractor_ = &typeMapperBasedExtractor<T>;
    }
    // `int` may be read from an enumeration, but an enumeration's payload is wider than an `int`.
    if constexpr (std::is_same_v<T, int>)
        boxed.checkPrimitive(meta::StandardTypes::integerMeta, u"Integer", false);
    else
        boxed.checkCompatible<T>();
    return boxed;
}

template <class Container>
Value Value::combine(const meta::Type& type, const std::vector<Value>& values) {
    Container members;
    if constexpr (internal::kindOf<Container> == ValueFlags::Sequence)
        members.reserve(values.size());
    for (const Value& value : values)
        members.insert(members.end(), value.getValue<typename Container::value_type>());
    return box(type, members);
}

template <class T>
void Value::checkCompatible() const {
    using Standard = meta::StandardTypes;
    if constexpr (std::is_same_v<T, bool>)
        checkPrimitive(Standard::booleanMeta, u"Boolean", false);
    else if constexpr (std::is_same_v<T, int>)
        checkPrimitive(Standard::integerMeta, u"Integer", true);
    else if constexpr (std::is_same_v<T, double>)
        checkPrimitive(Standard::realMeta, u"Real", false);
    else if constexpr (std::is_same_v<T, std::string>)
        checkPrimitive(Standard::stdstringMeta, u"StdString", false);
    else if constexpr (std::is_same_v<T, std::u16string>)
        checkPrimitive(Standard::stringMeta, u"String", false);
    else if constexpr (ElementHandle<T>)
        checkElement(T::metaClass());
    else if constexpr (internal::kindOf<T> == ValueFlags::Optional)
        checkRegistered(RegisteredName<typename T::value_type>::value, ValueFlags::Single, true);
    else if constexpr (internal::isContainer<T>)
        checkRegistered(RegisteredName<typename T::value_type>::value, internal::kindOf<T>, false);
    else
        checkRegistered(RegisteredName<T>::value, ValueFlags::Single, false);
}

template <class T>
T Value::getValue() const {
    checkCompatible<T>();
    if (!payload_)
        return T{};
    if constexpr (internal::kindOf<T> == ValueFlags::Optional) {
        if (getKind() != ValueFlags::Single)
            return ksboost::none;
        return getValueFromPayload<typename T::value_type>(payload_, *this);
    } else {
        return getValueFromPayload<T>(payload_, *this);
    }
}

template <class T>
T Value::getValueFromPayload(const void* payload, const ValueMeta& meta) {
    if (meta.isReflective())
        return toNative(payload).getValue<T>();

    const auto number = [&] {
        return static_cast<std::int32_t>(*static_cast<const unsigned long*>(payload));
    };
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(number());
    } else if constexpr (std::is_same_v<T, int>) {
        return meta.getType() == meta::StandardTypes::integerMeta ? *static_cast<const int*>(payload)
                                                                  : number();
    } else if constexpr (ElementHandle<T>) {
        // Every element handle is a ModelElement at the same address, whichever class was boxed.
        const auto& element = *static_cast<const ModelElement*>(payload);
        T typed = elementCast<T>(element);
        if (typed != element)
            raiseIncompatible(element->getMetaClass());
        return typed;
    } else {
        return *static_cast<const T*>(payload);
    }
}

template <class T>
void Value::genericDeleter(void* payload) noexcept {
    delete static_cast<T*>(payload);
}

template <class T>
void* Value::genericCloner(const void* payload) {
    return payload ? new T(*static_cast<const T*>(payload)) : nullptr;
}

template <class T>
bool Value::genericComparator(const void* a, const void* b) {
    return a && b ? *static_cast<const T*>(a) == *static_cast<const T*>(b) : a == b;
}

template <class T>
unsigned long Value::genericHasher(const void* payload) {
    if (!payload)
        return 0;
    const T& value = *static_cast<const T*>(payload);
    if constexpr (internal::isContainer<T>) {
        std::uint64_t seed = 0;
        for (const auto& member : value)
            seed = foundation::combineHash(seed, foundation::hashOf(member));
        return seed;
    } else {
        return foundation::hashOf(value);
    }
}

template <class Container>
std::vector<Value> Value::typeMapperBasedExtractor(const Value& collection) {
    std::vector<Value> values;
    if (const auto* members = static_cast<const Container*>(collection.payload_)) {
        values.reserve(members->size());
        for (const auto& member : *members)
            values.push_back(box(collection.getType(), member));
    }
    return values;
}

} // namespace qz::zero
