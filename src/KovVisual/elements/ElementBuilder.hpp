#pragma once

#include "KovVisual/elements/Record.hpp"

#include <array>
#include <concepts>
#include <memory>

namespace KovVisual {

/// What the builder pieces of a shape are stacked on.
template <class Shape, bool = isRootShape<Shape>>
struct BuilderParent {
    using Part = ModelElement::Builder;
    template <class Concrete>
    using Layer = ModelElement::Builder;
};
template <class Shape>
struct BuilderParent<Shape, false> {
    using Part = BuilderPart<typename Shape::Base::Shape>;
    template <class Concrete>
    using Layer = BuilderLayer<typename Shape::Base::Shape, Concrete>;
};

/// The values collected for one class's own properties. It owns the builders of the children. A value
/// counts only once the builder has marked its property as set.
template <class Shape>
class BuilderPart {
public:
    using Parent = typename BuilderParent<Shape>::Part;
    using NestedBuilder = std::unique_ptr<ModelElement::Builder>;
    static constexpr unsigned long NOT_TAKEN = static_cast<unsigned long>(-1);

    explicit BuilderPart(Parent& parent);
    BuilderPart(const BuilderPart&) = delete;
    virtual ~BuilderPart();

    /// Both store what they are given and answer the property's index, or else `NOT_TAKEN`. A containment
    /// is taken only as the builder of a conforming class, anything else only as a value.
    unsigned long doSetOrAdd(const meta::Property& property, const Value& value);
    unsigned long doSetOrAdd(const meta::Property& property, NestedBuilder& nested);

    Parent& parent() const noexcept { return parent_; }
    ModelElement::Builder& builder() const noexcept {
        if constexpr (isRootShape<Shape>)
            return parent_;
        else
            return parent_.builder();
    }

    template <class P>
    void store(const P& property, const typename P::Type& value) {
        property.in(values_) = value;
    }
    template <class P>
    void storeNested(const P& property, NestedBuilder nested) {
        nested_[containmentsBefore(property.info.index)] = std::move(nested);
    }

    /// The collected value, or else the default.
    template <class P>
    typename P::Type collected(const P& property) const {
        return builder().isSet(property.info.index) ? property.in(values_) : property.initial();
    }
    /// Creates the child from its nested builder; an empty handle when there is none.
    template <class P>
    typename P::Type createChild(const P& property) const {
        const NestedBuilder& nested = nested_[containmentsBefore(property.info.index)];
        return qz::zero::elementCast<typename P::Type>(nested ? builder().createNested(*nested)
                                                              : ModelElement());
    }

private:
    static constexpr std::size_t containmentsBefore(std::size_t index) {
        std::size_t count = 0;
        forEach(Shape::properties, [&](const auto& p) { count += p.isContainment && p.info.index < index; });
        return count;
    }

    Parent& parent_;
    typename Shape::Fields values_{};
    std::array<NestedBuilder, containmentsBefore(propertyCountOf<Shape> + 1)> nested_;
};

/// Adds one class's part to the builder of its base class.
template <class Shape, class Concrete>
class BuilderLayer : public BuilderParent<Shape>::template Layer<Concrete>,
                     protected Shape::Element::Impl::BuilderImpl {
    using Parent = typename BuilderParent<Shape>::template Layer<Concrete>;
    using Part = typename Shape::Element::Impl::BuilderImpl;

public:
    void setOrAdd(const meta::Property& property, const Value& value) override { offer(property, value); }
    void setOrAdd(const meta::Property& property, std::unique_ptr<ModelElement::Builder>& nested) override {
        offer(property, nested);
    }

    ModelElement doCreate(bool defer, const Identifier& id) override {
        if (const auto* orchestrator = this->getOrchestrator()) {
            const ModelElement existing = orchestrator->getCreatedElement(this);
            return existing ? existing : construct(defer, id);
        }
        ModelElement::Builder::Orchestrator orchestrator(this);
        ModelElement element = construct(defer, id);
        orchestrator.commit();
        return element;
    }

protected:
    BuilderLayer(const Model& model, std::size_t bits) : Parent(model, bits), Part(partOf(*this)) {}
    explicit BuilderLayer(std::size_t bits) : Parent(bits), Part(partOf(*this)) {}

private:
    static typename BuilderParent<Shape>::Part& partOf(Parent& parent) noexcept { return parent; }

    template <class Given>
    void offer(const meta::Property& property, Given& given) {
        const unsigned long index = Part::doSetOrAdd(property, given);
        if (index == Part::NOT_TAKEN)
            Parent::setOrAdd(property, given);
        else
            this->markSet(index);
    }

    ModelElement construct(bool defer, const Identifier& id) {
        BuilderPart<Shape>& part = *this;
        auto element = qz::zero::ElementImpl::construct<typename Shape::Element>(part, id);
        element->joinModel();
        if (!defer) {
            element->notifyCreated();
            element->cascadeCreation(part);
        }
        return element;
    }
};

/// `X::Builder`.
template <class Shape>
class ElementBuilder final : public BuilderLayer<Shape, ElementBuilder<Shape>> {
public:
    /// Needs `setModel` before it can create.
    ElementBuilder();
    /// For a kind of visualization this also presets the plug-in name.
    explicit ElementBuilder(const Model& model);
    ~ElementBuilder() override;

    const meta::Class& getMetaClass() const override;
};

/// `X::BuilderWrapper`: lends, for the length of one call, a builder of class Child or a subclass.
template <class Child>
class ChildBuilder {
public:
    template <class Shape>
    ChildBuilder(ElementBuilder<Shape>& lent) noexcept : builder(lent) {
        static_assert(std::derived_from<typename Shape::Element, Child>, "builds the wrong class");
    }
    template <class Shape>
    ChildBuilder(ElementBuilder<Shape>&& lent) noexcept : ChildBuilder(lent) {}

    ModelElement::Builder& builder;
};

} // namespace KovVisual
