/*
 * Declares typed collections of values that can also be used through boxed values and plain
 * indexes. The common base holds the container and exposes it for reading only, so changes have to
 * go through the methods, which announce them. A set adds lookup by order, and a sequence adds
 * index-based positions and an adapter for generic callers. The bodies are compiled elsewhere,
 * once for each listed type, and other users link to them.
 */
#pragma once

#include "KovVisual/package/Factories.hpp"
#include "KovVisual/types/Boxing.hpp"
#include "platform/model/OwnedCollection.hpp"
#include "platform/model/SequencePosition.hpp"

#include <memory>
#include <set>
#include <vector>

namespace qz::zero {

/// What sets and sequences of an enumeration or datatype T share. A boxed value that is not a single
/// T raises `CannotCastIncompatibleTypes` before any change is announced.
template <class T, class Container>
class PrimitiveCollection : public WithContents<AbstractPrimitiveCollection, Container> {
    using Base = WithContents<AbstractPrimitiveCollection, Container>;

public:
    meta::Type getCollectionType() const override;
    bool empty() const override { return values_.empty(); }
    void copyContents(const AbstractOwnedCollection& other) override;
    void clear() override;
    std::size_t size() const override { return values_.size(); }
    std::vector<Value> getAllValues() const override;

    // Refers to the live container, so a later change may invalidate iterators and references
    // taken from it.
    const Container& values() const noexcept { return values_; }

protected:
    PrimitiveCollection(const ModelElement& owner, const meta::Property& property) : Base(owner, property) {}

    using Base::change;
    using Base::values_;
};

/// Every changing operation of a set is announced, also one that turns out to change nothing.
template <class T, class Container>
class PrimitiveSetBase : public PrimitiveCollection<T, Container> {
public:
    void genericAdd(const Value& value) override;
    void genericRemove(const Value& value) override;
    AbstractPrimitiveCollection::Kind getKind() const override { return this->SET; }

    void erase(const T& value);

protected:
    using PrimitiveCollection<T, Container>::PrimitiveCollection;
};

// The `<` of T decides both the order of the members and which values count as duplicates.
template <class T>
class PrimitiveSet final : public PrimitiveSetBase<T, std::set<T>> {
public:
    PrimitiveSet(const ModelElement& owner, const meta::Property& property)
        : PrimitiveSetBase<T, std::set<T>>(owner, property) {}
};

// Declared early because the iterator's base names the sequence, which in turn uses the iterator.
template <class T>
class PrimitiveSequence;

namespace internal {

// Holds an index, not a pointer, so it survives reallocation but not a shift of the contents:
// index 1 of a, b denotes b, and after an insertion at 0 it denotes a. Access is read-only
// whatever `Const` says.
template <class T, bool Const>
class SequenceIteratorPrimitive
    : public SequencePosition<SequenceIteratorPrimitive<T, Const>, const PrimitiveSequence<T>> {
public:
    using SequenceIteratorPrimitive::SequencePosition::SequencePosition;
    // at() checks the index on each access, so dereferencing end() raises.
    const T& operator*() const { return this->sequence().values().at(this->index()); }
};

} // namespace internal

/// For a unique property, storing a value that is already held does nothing and announces nothing.
/// A position outside the sequence raises `std::out_of_range`.
template <class T>
class PrimitiveSequence final : public PrimitiveCollection<T, std::vector<T>> {
public:
    using iterator = internal::SequenceIteratorPrimitive<T, false>;

    // Serves callers that know only boxed values and indexes. It refers to its sequence and must
    // not outlive it; being nested, it can reach the private `find` and `unique_`.
    class SequenceInterface final : public GenericPrimitiveSequenceInterface {
    public:
        explicit SequenceInterface(PrimitiveSequence& sequence) noexcept : sequence_(sequence) {}

        Value genericAt(unsigned long index) override;
        void genericInsert(const Value& value, unsigned long index) override;
        void genericReplace(const Value& value, unsigned long index) override;
        void genericRemoveAt(unsigned long index) override;
        int genericIndexOf(const Value& value) const override;

    private:
        PrimitiveSequence& sequence_;
    };

    PrimitiveSequence(const ModelElement& owner, const meta::Property& property);

    void genericAdd(const Value& value) override;
    void genericRemove(const Value& value) override;
    // The sequence keeps ownership. The interface can change the contents even when obtained from
    // a const sequence.
    SequenceInterface* getGenericInterface() const override { return interface_.get(); }
    AbstractPrimitiveCollection::Kind getKind() const override { return this->SEQUENCE; }

    iterator begin() const noexcept { return {*this, 0}; }
    // Fixed at the size of the moment: the end of two values has index 2, and after a push_back it
    // denotes the new value.
    iterator end() const noexcept { return {*this, this->size()}; }

    // Goes through insert and therefore keeps the rule for unique properties.
    void push_back(const T& value) { insert(end(), value); }
    /// Returns the position of the new value, or of the held one.
    iterator insert(const iterator& position, const T& value);
    iterator erase(const iterator& position);

private:
    // The first equal value, or end().
    iterator find(const T& value) const;

    std::unique_ptr<SequenceInterface> interface_;
    // Read from the property once, at construction.
    bool unique_;
};

// Shared by the declarations here and the definitions, so the two lists cannot drift apart. The
// bases are listed too, because explicitly instantiating a class does not instantiate the members
// of its bases.
#define KOVVISUAL_PRIMITIVE_COLLECTIONS(keyword, T)                                                          \
    keyword class PrimitiveCollection<T, std::set<T>>;                                                       \
    keyword class PrimitiveCollection<T, std::vector<T>>;                                                    \
    keyword class PrimitiveSetBase<T, std::set<T>>;                                                          \
    keyword class PrimitiveSet<T>;                                                                           \
    keyword class PrimitiveSequence<T>;

// A type outside the list still compiles but finds no definitions when linking.
#define KOVVISUAL_DECLARE(T) KOVVISUAL_PRIMITIVE_COLLECTIONS(extern template, KovVisual::T)
KOVVISUAL_VALUE_TYPES(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace qz::zero
