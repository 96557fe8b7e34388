#pragma once

#include "platform/model/Meta.hpp"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace qz::zero {

/// What a boxed value says about itself, apart from its payload.
class ValueMeta {
public:
    const meta::Type& getType() const noexcept { return type_; }
    ValueFlags getKind() const noexcept { return kind_; }
    /// Whether the payload is a `ReflectiveDataType` in place of the native datatype.
    bool isReflective() const noexcept { return reflective_; }
    bool isManaged() const noexcept { return managed_; }
    void setUnmanaged() noexcept { managed_ = false; }

protected:
    ValueMeta() = default;
    ValueMeta(const meta::Type& type, ValueFlags kind, bool reflective) noexcept
        : type_(type), kind_(kind), reflective_(reflective) {}

private:
    meta::Type type_;
    ValueFlags kind_ = ValueFlags::Optional;
    bool reflective_ = false;
    bool managed_ = true;
};

/// A value of any metamodel type. It owns a heap copy of the native value, its payload, and carries
/// the functions that handle it. The member templates are defined in Boxing.hpp.
///
/// A single enumeration value's payload is an `unsigned long` holding the sign-extended number.
class Value : public ValueMeta {
public:
    Value() = default;
    /// A value without a payload; by default an empty optional.
    explicit Value(const meta::Type& type, ValueFlags kind = ValueFlags::Optional) noexcept
        : ValueMeta(type, kind, false) {}
    /// Unchecked: `value` must be the native form of `type`. Prefer `box`.
    template <class T>
    Value(const meta::Type& type, const T& value, ValueFlags kind);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (payload_)
            deleter_(payload_);
    }

    /// A checked value: unmanaged for a `std::vector` or `std::set`, otherwise single.
    template <class T>
    static Value box(const meta::Type& type, const T& value);
    /// One checked sequence or set made of single values.
    template <class Container>
    static Value combine(const meta::Type& type, const std::vector<Value>& values);

    /// Raises `CannotCastIncompatibleTypes`, naming this value's own type, unless it fits T.
    template <class T>
    void checkCompatible() const;
    /// A checked copy. Without a payload it is the zero value of T.
    template <class T>
    T getValue() const;
    template <class D>
    static D getValueFromPayload(const void* payload, const ValueMeta& meta);

    const void* getPayload() const noexcept { return payload_; }
    /// The members of a sequence or set as single values.
    std::vector<Value> extract() const { return extractor_ ? extractor_(*this) : std::vector<Value>(); }
    /// 0 without a payload.
    unsigned long hash() const { return payload_ ? hasher_(payload_) : 0; }
    bool operator==(const Value& other) const;

    template <class T>
    static void genericDeleter(void* payload) noexcept;
    template <class T>
    static void* genericCloner(const void* payload);
    template <class T>
    static bool genericComparator(const void* a, const void* b);
    template <class T>
    static unsigned long genericHasher(const void* payload);
    template <class Container>
    static std::vector<Value> typeMapperBasedExtractor(const Value& collection);

private:
    [[noreturn]] static void raiseIncompatible(const meta::Type& type);
    static Value toNative(const void* reflectivePayload);

    void checkRegistered(std::u16string_view name, ValueFlags kind, bool orEmpty) const;
    void checkPrimitive(meta::PrimitiveType& standard, std::u16string_view name, bool orEnumeration) const;
    void checkElement(const meta::Class& expected) const;

    void* payload_ = nullptr;
    void (*deleter_)(void*) = nullptr;
    void* (*cloner_)(const void*) = nullptr;
    bool (*comparator_)(const void*, const void*) = nullptr;
    std::vector<Value> (*extractor_)(const Value&) = nullptr;
    unsigned long (*hasher_)(const void*) = nullptr;
};

/// A datatype value in generic form, for code that does not know the native class.
struct ReflectiveDataType {
    meta::DataType type;
    std::unordered_map<meta::Property, Value> fields;

    /// Converts through the registered serializer; nothing when there is none. Missing fields are zero.
    ksboost::optional<Value> toNonReflectiveDataTypeValue() const;

    bool operator==(const ReflectiveDataType&) const = default;
};

} // namespace qz::zero

template <>
struct std::hash<qz::zero::ReflectiveDataType> {
    std::size_t operator()(const qz::zero::ReflectiveDataType& value) const;
};
