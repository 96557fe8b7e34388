#pragma once

#include "KovVisual/elements/Elements.hpp"
#include "KovVisual/package/Factories.hpp"
#include "platform/model/ReferenceCollection.hpp"

namespace qz::zero {

/// The rules of the element collections that do not depend on the C++ type of their elements.
class CheckedReferenceCollection : public ReferenceCollection {
protected:
    CheckedReferenceCollection(const ModelElement& owner, const meta::Property& property)
        : ReferenceCollection(owner, property) {}

    /// Whether the handle holds a record of the collection's class.
    bool conforms(const ModelElement& element) const;
    /// Raises unless it does.
    void requireConforming(const ModelElement& element) const;
    /// The test of the generic operations: false for an empty or dead element, an error for another class.
    bool admits(const ModelElement& element) const;

    /// The live element of the collection's class that a proxy stands for, or else an empty handle.
    ModelElement resolved(const ModelElement& proxy) const;
    /// Whether a held proxy of the collection's class stands for `element`.
    bool standsFor(const ModelElement& proxy, const ModelElement& element) const;
    static bool isExternal(const ModelElement& proxy);
    /// Whether the element's opposite end, if there is one, leads back to the owner.
    bool refersBack(const ModelElement& element) const;

    /// Whether elements have an opposite end or a container to keep in step.
    bool linksElements() const { return getOppositeProperty() || isComposite(); }
    /// After an element was stored: makes it refer to the owner, or the owner contain it.
    void link(const ModelElement& element) const;
    /// Before an element is released: the reverse.
    void unlink(const ModelElement& element) const;
    /// Takes the element from its container.
    void detach(const ModelElement& element) const;
};

template <class T, class Container>
class TypedReferenceCollection : public WithContents<CheckedReferenceCollection, Container> {
    using Base = WithContents<CheckedReferenceCollection, Container>;

public:
    meta::Type getCollectionType() const override { return T::metaClass(); }
    bool empty() const override { return values_.empty(); }

    /// Announced, but in no bracket of its own.
    void basicClear() override {
        this->modifying();
        values_.clear();
    }

    void basicCopyValues(const ReferenceCollection& other) override {
        Container copy = Base::template requireSameClass<TypedReferenceCollection>(other).values_;
        this->change([&] {
            values_.swap(copy);
            contentsReplaced();
        });
    }

protected:
    using Base::Base;
    using Base::values_;

    void settleContents(bool restore) noexcept override {
        Base::settleContents(restore);
        if (restore)
            contentsReplaced();
    }
    virtual void contentsReplaced() noexcept {}

    /// Raises for an empty element and for one of another class.
    T typed(const ModelElement& element) const {
        this->requireConforming(element);
        return elementCast<T>(element);
    }
};

} // namespace qz::zero
