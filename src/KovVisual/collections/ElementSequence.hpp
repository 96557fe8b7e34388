#pragma once

#include "KovVisual/collections/TypedReferenceCollection.hpp"
#include "platform/model/SaturatedBloomFilter.hpp"
#include "platform/model/SequencePosition.hpp"

#include <memory>
#include <vector>

namespace qz::zero {

template <class T>
class ElementSequence;

namespace internal {

template <class T>
class SequenceIterator : public SequencePosition<SequenceIterator<T>, const ElementSequence<T>> {
public:
    using SequenceIterator::SequencePosition::SequencePosition;

    /// Resolves a proxy in place, if it can.
    const T& operator*() const { return this->sequence().at(*this); }
};

} // namespace internal

/// Elements of class T in order. A proxy keeps its slot until it is read and resolves. A position or
/// index outside the sequence raises `std::out_of_range` before anything changes.
template <class T>
class ElementSequence final : public TypedReferenceCollection<T, std::vector<T>> {
public:
    using iterator = internal::SequenceIterator<T>;
    using Slot = typename std::vector<T>::iterator;

    class GenericSequence final : public GenericSequenceInterface {
    public:
        explicit GenericSequence(ElementSequence& sequence) noexcept : sequence_(sequence) {}

        unsigned long genericSize() const override;
        void genericAdd(const ModelElement& element) override;
        /// Inserts the element; if a unique sequence holds it already, exchanges it with the one at `index`.
        void genericEnsureAt(const ModelElement& element, unsigned long index) override;
        void genericRemove(const ModelElement& element) override;
        void genericClear() override;
        void genericBasicClear() override;
        bool genericContains(const ModelElement& element) const override;
        ModelElement genericAt(unsigned long index) override;
        void genericInsert(const ModelElement& element, unsigned long index) override;
        void genericReplace(const ModelElement& element, unsigned long index) override;
        void genericRemoveAt(unsigned long index) override;
        int genericIndexOf(const ModelElement& element) const override;

    private:
        ElementSequence& sequence_;
    };

    ElementSequence(const ModelElement& owner, const meta::Property& property);

    /// Resolves what it can and leaves the remaining proxies out.
    std::vector<ModelElement> getAllValues() const override;
    std::vector<ModelElement> getAllValuesAndProxies() const override;
    void replaceProxy(const ModelElement& element, unsigned long index) override;
    void resolveAll() override;
    void resolveLocal() override;
    void basicAdd(const ModelElement& element) override;
    void basicRemove(const ModelElement& element) override;
    bool basicContainsProxyTo(const ModelElement& element) override;

    iterator begin() const noexcept { return {*this, 0}; }
    iterator end() const noexcept { return {*this, this->values_.size()}; }

    /// Never true of a proxy. With a single-valued opposite property, the element's own end decides.
    bool contains(const T& element) const;
    /// A unique sequence passes over an element that `contains` finds.
    void add(const T& element);
    /// A unique sequence returns the position of the very same handle, if it holds it.
    iterator insert(const iterator& position, const T& element);
    void setAt(const iterator& position, const T& element);
    iterator erase(const iterator& position);
    void erase(const iterator& first, const iterator& last);

    /// Lets `contains` deny an element without a search. The elements held so far are recorded.
    void setBloomFilter(std::unique_ptr<SaturatedBloomFilter> filter);

private:
    friend iterator;

    virtual void basicReplace(Slot slot, const T& element);
    void contentsReplaced() noexcept override;

    Slot slotAt(const iterator& position) const;
    const T& at(const iterator& position) const;
    iterator find(const ModelElement& element) const;
    void resolveProxyAt(Slot slot) const;
    void store(Slot slot, const T& element) const;
    void remember(const T& element) const;
    void forget(const T& element) const;

    bool unique_;
    std::unique_ptr<SaturatedBloomFilter> filter_;
};

#define KOVVISUAL_DECLARE(T) extern template class ElementSequence<KovVisual::T>;
KOVVISUAL_ELEMENT_CLASSES(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace qz::zero
