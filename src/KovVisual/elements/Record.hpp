#pragma once

#include "KovVisual/elements/Properties.hpp"
#include "platform/model/Builder.hpp"

#include <memory>

// A *shape* describes one element class:
//
//     struct TYShape {
//         using Element = TY;
//         using Base = Visualization;       // or ModelElement
//         struct Fields { ... };            // one member per own property
//         static constexpr Attribute<&Fields::normalize> normalize{{"TY", "normalize"}};
//         static constexpr std::tuple properties{normalize, ...};     // in the table's order
//         static constexpr auto pluginName = u"timeplotplugin";       // kinds of visualization only
//     };
//
// The templates of this folder make a handle, a record, a snapshot and a builder out of it. Their
// out-of-line members are instantiated once for all classes, in Record.cpp.

namespace KovVisual {

template <class Shape>
inline constexpr bool isRootShape = std::is_same_v<typename Shape::Base, ModelElement>;

template <class Shape>
inline constexpr std::size_t
    propertyCountOf = metamodel::propertyCount(metamodel::slotOf<typename Shape::Element>);

template <class Shape>
class BuilderPart;
template <class Shape, class Concrete>
class BuilderLayer;
template <class Child>
class ChildBuilder;
template <class Shape>
class Snapshot;

/// The record of an element: it holds the shape's fields, answers for its properties and passes
/// everything else to the record of its base class.
template <class Shape>
class Record : public Shape::Base::Impl {
    using Parent = typename Shape::Base::Impl;
    using Element = typename Shape::Element;
    using Changes = ModelElement::Impl::Changes;

public:
    using Storage = Snapshot<Shape>;
    template <class Concrete>
    using BuilderBase = BuilderLayer<Shape, Concrete>;

    Record(const Model& model, const Identifier& id);
    Record(BuilderPart<Shape>& part, const Identifier& id);
    ~Record() override;

    /// The part of construction that goes through setters. An observer may look at the element there, so it
    /// waits until the record is an object of its final class.
    void finishConstruction(const Model& model, const Identifier& id);
    void finishConstruction(BuilderPart<Shape>& part, const Identifier& id);

    const meta::Class& getMetaClass() const override;
    bool hasPropertyValue(const meta::Property& property, const ReflectionTag& tag) const override;
    Value getPropertyValue(const meta::Property& property, const ReflectionTag& tag) const override;
    void setPropertyValue(const meta::Property& property, const Value& value,
                          const ReflectionTag& tag) override;
    void doDestroy(bool announce, bool disassociate) override;
    void inverseAdd(const ModelElement& other, const meta::Property& property) override;
    void inverseRemove(const ModelElement& other, const meta::Property& property) override;
    bool inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const override;
    void disassociateIncoming() override;
    void convertReferencesToProxies(bool recursive, ksboost::optional<qz::zero::ProxyId>& id) override;
    void basicDisassociateAll() override;
    std::unique_ptr<Changes> createChanges() const override;
    std::unique_ptr<ModelElement::Impl::Storage> createStorage() const override;
    void copyValue(ModelElement::Impl::Storage* storage, std::size_t index) const override;
    void copyStateFromStorage(ModelElement::Impl::Storage* storage) override;
    meta::Property getPropertyByIndex(std::size_t index) const override;

    Element This() const;

    /// Creates the children whose builders the part has collected.
    void cascadeCreation(BuilderPart<Shape>& part);

    /// Access by descriptor, on which the named getters and setters rest.
    template <class P>
    typename P::Result get(const P& property) const {
        return property.get(*this, fields_);
    }
    template <class P>
    void set(const P& property, const typename P::Type& value) {
        property.set(*this, fields_, value);
    }

protected:
    template <class P>
    bool has(const P& property) const {
        return property.has(fields_);
    }

    /// Stores a link with no check, no notice and no bookkeeping.
    template <class P>
    void basicSet(const P& property, const typename P::Type& target) {
        property.in(fields_) = target;
    }

    template <class P, class Child = typename P::Type>
    Child createInto(const P& property, ChildBuilder<Child> wrapper, const Identifier& id) {
        this->requireModifiable();
        wrapper.builder.setModel(this->getModel());
        qz::zero::Transaction transaction = this->beginChange();
        const auto child = qz::zero::elementCast<Child>(wrapper.builder.create(id));
        set(property, child);
        transaction.commit();
        return child;
    }

private:
    friend Storage;

    mutable typename Shape::Fields fields_{}; // reading a link may resolve it
};

/// The values that an element had before a transaction. A field means something only while its
/// property is marked as changed.
template <class Shape>
class Snapshot : public Shape::Base::Impl::Storage {
    using Parent = typename Shape::Base::Impl::Storage;

public:
    using Parent::Parent;

    void revertUnchanged(ModelElement::Impl* current) override;
    Value getOldValue(const meta::Property& property, const ReflectionTag& tag) const override;

private:
    friend Record<Shape>;

    typename Shape::Fields saved_{};
};

} // namespace KovVisual
