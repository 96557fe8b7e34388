#pragma once

#include "platform/classes/Classes.hpp"
#include "platform/model/OwnedCollection.hpp"

#include <vector>

namespace qz::zero::hx {

/// Converts the values of one type between a model and host arrays. An array that it returns belongs to
/// the caller; one that it is given is only read.
class ValueMarshaler {
public:
    virtual ~ValueMarshaler();

    virtual void initializeDependencies() {}
    virtual zvArray* fromCollection(const AbstractPrimitiveCollection& collection) const;
    virtual zvArray* fromValueVector(const std::vector<Value>& values) const;
    virtual zvArray* toZvArrayScalar(const Value& value) const = 0;
    /// A value of any kind.
    virtual zvArray* toZvArray(const Value& value) const;
    virtual void destroyZvArray(zvArray*& array, const kelos::COSClient* client) const = 0;
    virtual Value fromZvArrayScalar(const zvArray* const& array) const = 0;
    /// An unset or single value, or a sequence when the array holds several.
    virtual Value fromZvArray(const zvArray* array) const;
    virtual std::vector<Value> toValueVector(const zvArray* array) const;
    virtual Value toUnmanagedSequenceValue(const zvArray* array) const = 0;
    virtual Value toUnmanagedSetValue(const zvArray* array) const = 0;
    virtual const char* getHostClassName() const = 0;
    /// True for arrays of the host class and for every empty array.
    virtual bool isCorrectType(const zvArray* array) const;
    virtual meta::Type getType() const = 0;
};

/// Raises `CannotCastIncompatibleTypes` for a host value that does not fit the named host class.
[[noreturn]] void raiseNotOfHostClass(std::string_view className);

/// Makes enumeration values of a literal's name, or of a cell of names.
class FromAnyAsStringTypeConverter final : public kelos::COSTypeConversion {
public:
    FromAnyAsStringTypeConverter(const kelos::COSClass& hostClass, meta::Enum enumeration)
        : className_(hostClass.getInternedName()), enumeration_(std::move(enumeration)) {}

    zvArray* convert(const zvArray* array) const override;

private:
    std::int32_t numberOf(const zvArray* text) const;

    kelos::COSName className_;
    meta::Enum enumeration_;
};

} // namespace qz::zero::hx
