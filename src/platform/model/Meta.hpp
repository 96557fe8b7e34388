#pragma once

#include "platform/model/ModelElement.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Meta objects are elements of the meta registry's model, and each is contained by its owner. That model
// is frozen except while a package is built, so any thread may read them. Their setters take no snapshots:
// they are meant for objects created in the open transaction, which a roll-back discards whole.

namespace qz::zero {

/// The kind of a value, and the multiplicity of a property.
enum class ValueFlags : std::int32_t { Optional = 0, Single = 1, Sequence = 2, Set = 3 };

/// Returns a new collection, which the caller owns.
using CollectionFactory = AbstractOwnedCollection* (*)(const ModelElement& owner,
                                                       const meta::Property& property);
using BuilderFactory = std::unique_ptr<ModelElement::Builder> (*)(const Model& model);

/// A read-only map of elements in which a missing key gives an empty handle.
template <class Map>
class ElementMapBase {
public:
    typename Map::mapped_type operator[](const typename Map::key_type& key) const {
        const auto found = map_.find(key);
        return found == map_.end() ? typename Map::mapped_type() : found->second;
    }
    auto begin() const noexcept { return map_.begin(); }
    auto end() const noexcept { return map_.end(); }

private:
    friend class meta::EnumLiteral::Impl;
    Map map_;
};

namespace meta {

class NamedElement::Impl : public ModelElement::Impl {
public:
    Impl(const Model& model, const ksboost::uuids::uuid& id) : ModelElement::Impl(model, id) {}

    const std::u16string& getName() const noexcept { return name_; }
    void setName(std::u16string name) { assign(name_, std::move(name)); }

    /// The names of the owners and the object's own, joined by dots.
    std::u16string getQualifiedName() const;

protected:
    template <class T>
    void assign(T& field, std::type_identity_t<T> value) {
        requireEditable();
        field = std::move(value);
    }

private:
    void requireEditable() const;

    std::u16string name_;
};

/// Gives a concrete kind of meta object its class.
template <class Self, class Base>
class MetaRecord : public Base::Impl {
public:
    MetaRecord(const Model& model, const ksboost::uuids::uuid& id) : Base::Impl(model, id) {}
    const Class& getMetaClass() const override { return Self::metaClass(); }
};

class Package::Impl final : public MetaRecord<Package, NamedElement> {
public:
    using MetaRecord::MetaRecord;

    const std::u16string& getUri() const noexcept { return uri_; }
    void setUri(std::u16string uri) { assign(uri_, std::move(uri)); }

    void setParentPackage(const Package& parent) { parent->_setContainedByThis(this, {}); }

private:
    std::u16string uri_;
};

class Type::Impl : public MetaRecord<Type, NamedElement> {
public:
    using MetaRecord::MetaRecord;

    void setOwningPackage(const Package& package) { package->_setContainedByThis(this, {}); }

    /// The name by which the host knows the type; empty when it was given none.
    const std::string& getInstanceClassName() const noexcept { return instanceClassName_; }
    void setInstanceClassName(std::string name) { assign(instanceClassName_, std::move(name)); }

    /// Null until the type is registered.
    CollectionFactory getCollectionFactory() const noexcept { return collectionFactory_; }
    BuilderFactory getBuilderFactory() const noexcept { return builderFactory_; }

private:
    friend class MetaRegistry;

    std::string instanceClassName_;
    CollectionFactory collectionFactory_ = nullptr;
    BuilderFactory builderFactory_ = nullptr;
};

class PrimitiveType::Impl final : public MetaRecord<PrimitiveType, Type> {
public:
    using MetaRecord::MetaRecord;
};

class Enum::Impl final : public MetaRecord<Enum, Type> {
public:
    using Literals = ElementMapBase<std::map<std::u16string, EnumLiteral>>;
    using MetaRecord::MetaRecord;

    const Literals& getLiterals() const noexcept { return literals_; }
    /// The first literal in name order that has the value, or an empty handle.
    EnumLiteral getLiteralByValue(std::int32_t value) const;
    /// A literal without a public identifier is found by its name.
    virtual EnumLiteral getLiteralByPublicId(const std::u16string& id) const;

    const PrimitiveType& getUnderlyingType() const noexcept { return underlyingType_; }
    void setUnderlyingType(const PrimitiveType& type) { assign(underlyingType_, type); }

private:
    friend class EnumLiteral::Impl;

    Literals literals_;
    PrimitiveType underlyingType_;
};

class EnumLiteral::Impl final : public MetaRecord<EnumLiteral, NamedElement> {
public:
    using MetaRecord::MetaRecord;

    std::int32_t getValue() const noexcept { return value_; }
    void setValue(std::int32_t value) { assign(value_, value); }

    const std::u16string& getPublicIdOrName() const noexcept { return publicId_ ? *publicId_ : getName(); }
    void setPublicId(std::u16string id) { assign(publicId_, std::move(id)); }

    void setParentEnum(const Enum& parent);

private:
    std::int32_t value_ = 0;
    ksboost::optional<std::u16string> publicId_;
};

class StructuredType::Impl : public MetaRecord<StructuredType, Type> {
public:
    using MetaRecord::MetaRecord;

    /// In declaration order, inherited ones first.
    virtual std::vector<Property> getProperties() const;
    /// An empty handle when there is none of that name.
    Property getProperty(std::u16string_view name) const;

    [[noreturn]] void raiseNoSuchProperty(const Property& property) const;
};

class DataType::Impl final : public MetaRecord<DataType, StructuredType> {
public:
    using MetaRecord::MetaRecord;
};

class Class::Impl final : public MetaRecord<Class, StructuredType> {
public:
    using MetaRecord::MetaRecord;

    const Class& getSuperclass() const noexcept { return superclass_; }
    void setSuperclass(const Class& superclass) { assign(superclass_, superclass); }

    bool isAbstract() const noexcept { return abstract_; }
    void setIsAbstract(bool abstract) { assign(abstract_, abstract); }

    /// Whether this is `type` or one of its subclasses.
    virtual bool conformsTo(const Type& type) const noexcept;

    std::vector<Property> getProperties() const override;
    bool hasProperty(const Property& property) const;

    /// Raises `NoSuchType` for a class without a registered builder factory.
    std::unique_ptr<ModelElement::Builder> instantiateBuilder(const Model& model) const;

private:
    Class superclass_;
    bool abstract_ = false;
};

class TypedElement::Impl : public MetaRecord<TypedElement, NamedElement> {
public:
    using MetaRecord::MetaRecord;

    const Type& getType() const noexcept { return type_; }
    void setType(const Type& type) { assign(type_, type); }

    ValueFlags getMultiplicity() const noexcept { return multiplicity_; }
    void setMultiplicity(ValueFlags multiplicity) { assign(multiplicity_, multiplicity); }

    bool isOrdered() const noexcept { return ordered_; }
    void setIsOrdered(bool ordered) { assign(ordered_, ordered); }

private:
    Type type_;
    ValueFlags multiplicity_ = ValueFlags::Single;
    bool ordered_ = false;
};

class Property::Impl final : public MetaRecord<Property, TypedElement> {
public:
    using DefaultValue = ksboost::optional<std::u16string>;
    using MetaRecord::MetaRecord;

    void setOwningType(const StructuredType& owner) { owner->_setContainedByThis(this, {}); }

    /// Counted from 1 within a class, inherited properties first; 0 when it has none.
    std::size_t getIndex() const noexcept { return index_; }
    void setIndex(std::size_t index) { assign(index_, index); }

    /// Absent when no default was ever set, which differs from a default of "no value".
    const ksboost::optional<DefaultValue>& getDefaultValue() const noexcept { return default_; }
    void setDefaultValue(const DefaultValue& value) { assign(default_, ksboost::make_optional(value)); }

    bool isComposite() const noexcept { return composite_; }
    void setIsComposite(bool composite) { assign(composite_, composite); }

    bool isUnique() const noexcept { return unique_; }
    void setIsUnique(bool unique) { assign(unique_, unique); }

    bool isQualificationUnique() const noexcept { return qualificationUnique_; }
    void setIsQualificationUnique(bool unique) { assign(qualificationUnique_, unique); }

    /// Whether proxies of other models' elements are refused.
    bool isRestrictedToModel() const noexcept { return restrictedToModel_; }
    void setIsRestrictedToModel(bool restricted) { assign(restrictedToModel_, restricted); }

private:
    std::size_t index_ = 0;
    ksboost::optional<DefaultValue> default_;
    bool composite_ = false;
    bool unique_ = false;
    bool qualificationUnique_ = false;
    bool restrictedToModel_ = false;
};

} // namespace meta

namespace internal {
bool isEnumType(const meta::Type& type);
} // namespace internal

} // namespace qz::zero
