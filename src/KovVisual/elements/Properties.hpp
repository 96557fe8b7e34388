#pragma once

#include "KovVisual/types/Boxing.hpp"

// The three kinds of property, each with its rules. A descriptor ties a row of the metamodel to a member
// of its class's `Fields`; the element, its builder, its snapshot and its host class all work from it.

namespace KovVisual {

using qz::zero::Model;
using qz::zero::ModelElement;
using qz::zero::ReflectionTag;
using Identifier = ksboost::uuids::uuid;

template <auto Member, bool Contains>
struct PropertyDescriptor {
    using Fields = typename MemberTraits<decltype(Member)>::Class;
    using Type = typename MemberTraits<decltype(Member)>::Type;
    static constexpr bool isLink = qz::zero::ElementHandle<Type>;
    static constexpr bool isContainment = Contains;

    consteval PropertyDescriptor(metamodel::PropertyInfo row) : info(row) {
        info.require(metamodel::nameOf<Type>, Contains);
    }

    static Type& in(Fields& fields) noexcept { return fields.*Member; }
    static const Type& in(const Fields& fields) noexcept { return fields.*Member; }

    const meta::Property& property() const { return metamodel::propertyOf(info); }

    /// What a new element starts with.
    Type initial() const {
        if constexpr (std::is_enum_v<Type>)
            return static_cast<Type>(info.defaultValue);
        else
            return Type();
    }

    metamodel::PropertyInfo info;
};

/// A property that holds a number, a text, an enumeration or a datatype.
template <auto Member>
struct Attribute : PropertyDescriptor<Member, false> {
    using Descriptor = PropertyDescriptor<Member, false>;
    using typename Descriptor::Fields;
    using typename Descriptor::Type;
    using Result = const Type&;

    consteval Attribute(metamodel::PropertyInfo row) : Descriptor(row) {}

    Result get(const ModelElement::Impl&, const Fields& fields) const { return this->in(fields); }
    bool has(const Fields&) const { return true; }

    void set(ModelElement::Impl& owner, Fields& fields, const Type& value) const {
        owner.requireModifiable();
        if (this->in(fields) == value)
            return;
        qz::zero::Transaction transaction = owner.beginChange();
        owner.notifyModifying(this->info.index);
        this->in(fields) = value;
        transaction.commit();
    }

    Value box(const meta::Property& property, const Type& value) const {
        return Value::box(property->getType(), value);
    }
    Value getBoxed(const ModelElement::Impl&, const Fields& fields, const meta::Property& property,
                   const ReflectionTag&) const {
        return box(property, this->in(fields));
    }
    void setBoxed(ModelElement::Impl& owner, Fields& fields, const Value& value, const ReflectionTag&) const {
        set(owner, fields, value.getValue<Type>());
    }
};

/// One element's reference or containment, seen without its C++ type so that its rules are compiled once.
/// Whatever it puts into `field` conforms to the property's type.
struct LinkField {
    ModelElement::Impl& owner;
    ModelElement& field;
    const metamodel::PropertyInfo& info;

    /// Drops a stale element of another model once its destruction is committed (until then it is kept, as
    /// one of the owner's own model is), and resolves a proxy; both without a notice.
    void refresh() const;
    void set(const ModelElement& target, bool resolveFirst) const;
    void setReflectively(const ModelElement& target, const ReflectionTag& tag) const;

    void inverseAdd(const ModelElement& other) const;
    void inverseRemove() const;
    bool containsProxyTo(const ModelElement& other) const;
    void destroyChild(bool announce, bool disassociate) const;

private:
    bool holdsProxy() const { return field && field->isProxy(); }
    bool fits(const ModelElement& element) const;
    bool replaceProxy(const ModelElement& resolved) const;
};

/// What references and containments share.
template <auto Member, bool Contains>
struct Link : PropertyDescriptor<Member, Contains> {
    using Descriptor = PropertyDescriptor<Member, Contains>;
    using typename Descriptor::Fields;
    using typename Descriptor::Type;
    using Result = Type;

    consteval Link(metamodel::PropertyInfo row) : Descriptor(row) {}

    /// Reading a link may refresh it, which is why a const owner will do.
    LinkField at(const ModelElement::Impl& owner, Fields& fields) const {
        return {const_cast<ModelElement::Impl&>(owner), this->in(fields), this->info};
    }

    Result get(const ModelElement::Impl& owner, Fields& fields) const {
        at(owner, fields).refresh();
        return this->in(fields);
    }
    bool has(const Fields& fields) const { return static_cast<bool>(this->in(fields)); }
    void set(ModelElement::Impl& owner, Fields& fields, const Type& target) const {
        at(owner, fields).set(target, true);
    }

    /// Under the element's own class while it is valid, else under the property's declared type: an empty
    /// or stale handle is still boxed as a single value holding that handle, never as an empty value.
    Value box(const meta::Property& property, const Type& target) const {
        return Value::box(target ? target->getMetaClass() : property->getType(), target);
    }
    Value getBoxed(const ModelElement::Impl& owner, Fields& fields, const meta::Property& property,
                   const ReflectionTag& tag) const {
        if (tag.resolvesProxies())
            at(owner, fields).refresh();
        return box(property, this->in(fields));
    }
    void setBoxed(ModelElement::Impl& owner, Fields& fields, const Value& value,
                  const ReflectionTag& tag) const {
        at(owner, fields).setReflectively(value.getValue<Type>(), tag);
    }
};

/// Names an element, which knows nothing of it and outlives the owner. The setter takes only one of the
/// owner's model; one of another model arrives through a proxy, which a read replaces by that element.
template <auto Member>
using Reference = Link<Member, false>;

/// Holds a child, which is destroyed with the owner. A replaced child stays in the model, top-level.
template <auto Member>
using Containment = Link<Member, true>;

} // namespace KovVisual
