#pragma once

#include "platform/model/Value.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qz::zero::meta {

/// Turns the values of one type into text and back.
class PropertySerializer {
public:
    virtual ~PropertySerializer();

    virtual ksboost::optional<std::u16string> serializeOptionalValue(const Value&) const { return {}; }
    virtual Value toOptionalValue(const Value& value) const { return value; }
    virtual std::u16string serializeValue(const Value& value) const = 0;
    virtual Value parseValue(const std::u16string& text, const Type& type) const = 0;
    virtual Value parseOptionalValue(const std::u16string& text, const Type& type) const = 0;
    virtual Value createEmptyOptionalValue(const Type& type) const = 0;
    virtual Value createDefaultValue(const Type& type) const = 0;
    virtual void releaseValue(Value&&, const Type&) const {}
    virtual Value combineAsUnmanagedSequenceValue(const Type& type,
                                                  const std::vector<Value>& values) const = 0;
    virtual Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& values) const = 0;
};

/// Reads and writes the fields of one datatype's boxed values.
class DatatypeSerializer {
public:
    virtual ~DatatypeSerializer();

    virtual ksboost::optional<Value> fromOptionalValue(const Value&) const { return {}; }
    virtual Value toOptionalValue(const Value& value) const { return value; }
    virtual Value getPropertyValue(const Value& value, const Property& property) const = 0;
    /// Returns a changed copy of `value`.
    virtual Value setPropertyValue(const Value& value, const Property& property,
                                   const Value& field) const = 0;
    virtual Value createEmptyOptionalValue() const = 0;
    virtual Value createDefaultValue() const = 0;
    virtual Value combineAsUnmanagedSequenceValue(const Type& type,
                                                  const std::vector<Value>& values) const = 0;
    virtual Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& values) const = 0;
};

/// Owns every registered serializer for the life of the process, so the first registration for a
/// type and key stands. Safe to use from several threads.
class PropertySerializerRegistry {
public:
    static PropertySerializerRegistry& getInstance();

    void registerPropertySerializer(const Type& type, std::unique_ptr<PropertySerializer> serializer,
                                    std::string_view key);
    void registerDatatypeSerializer(const Type& type, std::unique_ptr<DatatypeSerializer> serializer);

    /// Both answer null when nothing is registered.
    const PropertySerializer* getPropertySerializer(const Type& type, std::string_view key) const;
    const DatatypeSerializer* getDatatypeSerializer(const Type& type) const;

private:
    struct Entry {
        std::map<std::string, std::unique_ptr<PropertySerializer>, std::less<>> byKey;
        std::unique_ptr<DatatypeSerializer> fields;
    };

    mutable std::mutex mutex_;
    std::unordered_map<Type, Entry> entries_;
};

} // namespace qz::zero::meta
