#pragma once

#include "platform/model/Value.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace qz::zero {

/// Holds the values of one multi-valued property. It belongs to whoever called its factory and does
/// not keep its owner element alive: once that record is freed, it is a collection without an owner.
///
/// Its first change inside a transaction copies its contents, for a roll-back to restore. A change outside
/// any transaction is spared that cost, and stays if it fails after the contents were changed.
class AbstractOwnedCollection {
public:
    /// The bracket around a change: a transaction on the owner's model, if there is an owner.
    class [[nodiscard]] Operation {
    public:
        explicit Operation(AbstractOwnedCollection& collection);
        Operation(const Operation&) = delete;
        ~Operation();
        void commit();

    private:
        AbstractOwnedCollection& collection_;
        bool wasStandingAlone_;
        std::optional<Transaction> transaction_;
    };

    AbstractOwnedCollection(const AbstractOwnedCollection&) = delete;
    AbstractOwnedCollection& operator=(const AbstractOwnedCollection&) = delete;
    virtual ~AbstractOwnedCollection();

    virtual meta::Type getCollectionType() const = 0;
    virtual bool empty() const = 0;
    virtual void copyContents(const AbstractOwnedCollection& other) = 0;

    ModelElement::Impl* getOwner() const noexcept { return owner_; }
    const meta::Property& getCollectionProperty() const noexcept { return property_; }

    /// Announces the change that is about to be made.
    void modifying();

protected:
    AbstractOwnedCollection(const ModelElement& owner, const meta::Property& property);

    /// To be called before a silent change, so that a roll-back takes it back too. `modifying` does.
    void keepForRollback() const;
    virtual void saveContents() = 0;
    /// Drops what `saveContents` kept, after putting it back if `restore` is set.
    virtual void settleContents(bool restore) noexcept = 0;

    /// Runs `body` as one announced change in a bracket of its own.
    template <class Body>
    void change(Body body) {
        Operation operation(*this);
        modifying();
        body();
        operation.commit();
    }

    /// `other` as a collection of class C; raises `CannotCastIncompatibleTypes` when it is none.
    template <class C>
    static const C& requireSameClass(const AbstractOwnedCollection& other) {
        if (const auto* same = dynamic_cast<const C*>(&other))
            return *same;
        other.raiseIncompatible();
    }

private:
    friend class ModelElement::Impl;
    friend class internal::Journal;
    [[noreturn]] void raiseIncompatible() const;

    ModelElement::Impl* owner_;
    meta::Property property_;
    internal::Journal* savedIn_ = nullptr;
    bool standsAlone_ = false; ///< the outermost transaction is a bracket of this collection
};

/// Adds a container of values to a collection, and its copy for a roll-back.
template <class Base, class Container>
class WithContents : public Base {
protected:
    using Base::Base;

    void saveContents() override { saved_ = std::make_unique<Container>(values_); }
    void settleContents(bool restore) noexcept override {
        if (restore)
            values_.swap(*saved_);
        saved_.reset();
    }

    mutable Container values_; // reading may resolve a proxy in place

private:
    std::unique_ptr<Container> saved_;
};

class GenericPrimitiveInterface {
public:
    virtual ~GenericPrimitiveInterface();
};

/// Access to a primitive sequence by position, with boxed values.
class GenericPrimitiveSequenceInterface : public GenericPrimitiveInterface {
public:
    virtual Value genericAt(unsigned long index) = 0;
    virtual void genericInsert(const Value& value, unsigned long index) = 0;
    virtual void genericReplace(const Value& value, unsigned long index) = 0;
    virtual void genericRemoveAt(unsigned long index) = 0;
    /// -1 when the value is not held.
    virtual int genericIndexOf(const Value& value) const = 0;
};

/// A collection of enumeration or datatype values.
class AbstractPrimitiveCollection : public AbstractOwnedCollection {
public:
    enum Kind : std::int32_t { SET = 0, SEQUENCE = 1 };

    virtual void clear() = 0;
    virtual std::size_t size() const = 0;
    virtual std::vector<Value> getAllValues() const = 0;
    virtual void genericAdd(const Value& value) = 0;
    virtual void genericRemove(const Value& value) = 0;
    /// Owned by the collection.
    virtual GenericPrimitiveInterface* getGenericInterface() const { return nullptr; }
    virtual Kind getKind() const = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

} // namespace qz::zero
