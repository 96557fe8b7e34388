#pragma once

#include "platform/model/OwnedCollection.hpp"

#include <memory>
#include <vector>

namespace qz::zero {

/// Works on an element collection without knowing its element class. Empty and destroyed elements are
/// ignored; one of another class is "not there" to a query and raises `CannotAddIncompatibleTypes`
/// from everything else.
class GenericCollectionInterface {
public:
    virtual ~GenericCollectionInterface();

    virtual unsigned long genericSize() const = 0;
    virtual void genericAdd(const ModelElement& element) = 0;
    virtual void genericEnsureAt(const ModelElement& element, unsigned long /*index*/) {
        genericAdd(element);
    }
    virtual void genericRemove(const ModelElement& element) = 0;
    virtual void genericClear() = 0;
    virtual void genericBasicClear() = 0;
    virtual bool genericContains(const ModelElement& element) const = 0;
    virtual bool isSequenceInterface() const { return false; }
    virtual bool isMapInterface() const { return false; }
    virtual bool isMultimapInterface() const { return false; }
};

class GenericSequenceInterface : public GenericCollectionInterface {
public:
    bool isSequenceInterface() const override { return true; }

    virtual ModelElement genericAt(unsigned long index) = 0;
    virtual void genericInsert(const ModelElement& element, unsigned long index) = 0;
    virtual void genericReplace(const ModelElement& element, unsigned long index) = 0;
    virtual void genericRemoveAt(unsigned long index) = 0;
    /// -1 when the element is not held.
    virtual int genericIndexOf(const ModelElement& element) const = 0;
};

/// A collection of elements. It owns one reference to each, and its generic interface.
///
/// The `basic` operations change only the collection; the others also keep the elements' opposite
/// ends or containers in step.
class ReferenceCollection : public AbstractOwnedCollection {
public:
    void copyContents(const AbstractOwnedCollection& other) override {
        basicCopyValues(requireSameClass<ReferenceCollection>(other));
    }
    virtual void genericAdd(const ModelElement& element) { interface_->genericAdd(element); }
    virtual void genericRemove(const ModelElement& element) { interface_->genericRemove(element); }
    virtual std::vector<ModelElement> getAllValues() const = 0;
    virtual std::vector<ModelElement> getAllValuesAndProxies() const { return getAllValues(); }
    virtual GenericCollectionInterface* getGenericInterface() const { return interface_.get(); }
    virtual void replaceProxy(const ModelElement& element, unsigned long index) = 0;
    virtual void resolveAll() = 0;
    /// Leaves the proxies of other models' elements alone.
    virtual void resolveLocal() = 0;
    virtual void basicAdd(const ModelElement& element) = 0;
    virtual void basicAddWithProxy(const ModelElement& element) { basicAdd(element); }
    virtual void basicRemove(const ModelElement& element) = 0;
    virtual void basicClear() = 0;
    virtual void basicCopyValues(const ReferenceCollection& other) = 0;
    /// Whether a held proxy stands for `element`, which then takes its place.
    virtual bool basicContainsProxyTo(const ModelElement& element) = 0;

    /// The other end of a two-way reference; empty unless it was set.
    const meta::Property& getOppositeProperty() const noexcept { return opposite_; }
    void setOppositeProperty(const meta::Property& opposite) { opposite_ = opposite; }

    bool isComposite() const { return getCollectionProperty()->isComposite(); }
    void checkCompatibleModel(const ModelElement::Impl* element) const;

    /// The element that the proxy stands for, or else the proxy itself.
    ModelElement resolveProxy(const ModelElement& proxy) const;
    ModelElement peekResolveProxy(const ModelElement& proxy) const { return resolveProxy(proxy); }

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;

    void setGenericInterface(std::unique_ptr<GenericCollectionInterface> interface) noexcept {
        interface_ = std::move(interface);
    }

private:
    meta::Property opposite_;
    std::unique_ptr<GenericCollectionInterface> interface_;
};

} // namespace qz::zero
