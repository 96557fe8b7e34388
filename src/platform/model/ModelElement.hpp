#pragma once

#include "platform/model/Handles.hpp"
#include "platform/model/ProxyId.hpp"
#include "platform/model/Transaction.hpp"

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace qz::zero {

class AbstractOwnedCollection;
class Value;

namespace internal {

class ElementTable;

/// A node of a circular list. A lone node, and the head of an empty list, point to themselves.
struct ListNode {
    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    bool isAlone() const noexcept { return next == this; }

    void moveAfter(ListNode& node) noexcept {
        unlink();
        previous = &node;
        next = node.next;
        next->previous = node.next = this;
    }
    void unlink() noexcept {
        previous->next = next;
        next->previous = previous;
        previous = next = this;
    }

    ListNode* previous = this;
    ListNode* next = this;
};

/// The weak link from records to their model, which clears it on its way out.
struct ModelLink : ksboost::intrusive_ref_counter<ModelLink> {
    Model::Impl* model = nullptr;
};

} // namespace internal

/// The record of one element. Its model holds a reference from its creation until its destruction
/// is committed; the record's own links, to model and container, own nothing.
///
/// Subclasses answer for the properties they declare and pass the rest up to this class, which
/// raises `NoSuchProperty`.
class ModelElement::Impl : public ElementImpl, private internal::ListNode {
public:
    class Changes;
    class Storage;

    /// How a reflective call treats proxies. Tags are told apart by identity.
    class ReflectionPrivateTag {
    public:
        static const ReflectionPrivateTag PUBLIC_ACCESS, IN_MEMORY_ONLY, NO_PROXY_RESOLVE;

        ReflectionPrivateTag(const ReflectionPrivateTag&) = delete;
        bool resolvesProxies() const noexcept { return this != &IN_MEMORY_ONLY && this != &NO_PROXY_RESOLVE; }

    private:
        constexpr ReflectionPrivateTag() = default;
    };

    static constexpr std::size_t NO_INDEX = static_cast<std::size_t>(-1);

    ~Impl() override;

    Model getModel() const override;

protected:
    /// Also takes the record out of its container, or off the model's lists.
    void invalidate() noexcept override;

public:
    virtual bool hasPropertyValue(const meta::Property& property, const ReflectionPrivateTag& tag) const;
    virtual Value getPropertyValue(const meta::Property& property, const ReflectionPrivateTag& tag) const;
    virtual void setPropertyValue(const meta::Property& property, const Value& value,
                                  const ReflectionPrivateTag& tag);
    virtual Value invoke(std::u16string_view operation, const std::vector<Value>& arguments);
    virtual const ksboost::uuids::uuid& identifier() const noexcept { return id_; }

    /// The last step of `destroyRecursively`: destroys what is still contained and leaves the model.
    virtual void doDestroy(bool announce, bool disassociate);

    /// This end of an association follows a change that was made at the other end.
    virtual void inverseAdd(const ModelElement& other, const meta::Property& property);
    virtual void inverseRemove(const ModelElement& other, const meta::Property& property);
    virtual bool inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const;

    virtual void notifyDestroying();
    /// Clears the element's references through their setters.
    virtual void disassociateIncoming() {}
    virtual void convertReferencesToProxies(bool /*recursive*/, ksboost::optional<ProxyId>& /*id*/) {}
    virtual void aboutToDestroy() {}
    virtual void didCreate() {}
    /// Lets go of every other element, silently. Must not throw.
    virtual void basicDisassociateAll() {}
    /// Makes an element without children stand for another. Without an `id` it never resolves.
    virtual void convertToProxy(ksboost::optional<ProxyId> id);

    virtual std::unique_ptr<Changes> createChanges() const;
    virtual std::unique_ptr<Storage> createStorage() const;
    virtual void copyValue(Storage* storage, std::size_t index) const;
    /// Must not throw: it is how a transaction is rolled back.
    virtual void copyStateFromStorage(Storage* /*storage*/) {}
    virtual meta::Property getPropertyByIndex(std::size_t index) const;

    // Life cycle

    /// Enters a constructed record into its model. `notifyCreated` does this if it has not happened.
    void joinModel();
    void notifyCreated();
    /// Destroys the element and everything it contains, and takes it from its container.
    void destroy() { destroyRecursively(true, true, true); }
    void destroyRecursively(bool announce, bool leaveContainer, bool disassociate);

    // Changing

    /// Raises unless this is a live element that is no proxy.
    void requireModifiable() const {
        if (!isValid() || isProxy()) [[unlikely]]
            raiseUnmodifiable();
    }
    /// Opens a transaction on the element's model; raises for an element that is no longer valid.
    Transaction beginChange() const;
    /// To be called before a property changes: saves its old value and tells the observer.
    void notifyModifying(std::size_t index);
    /// To be called before a property's proxy is silently replaced by `resolved`; says whether it may be.
    /// A containment adopts the element, and refuses one that is in another model or another container;
    /// an owner that is a proxy, or whose model is frozen, adopts nothing and refuses.
    [[nodiscard]] bool acceptResolved(const meta::Property& property, Impl& resolved);

    /// Raises unless `target`, which may be null, may become this element's value of the property.
    void checkCompatibleModel(const Impl* target, const meta::Property& property) const;
    /// Also answers for records whose model is gone.
    bool sharesModelWith(const Impl& other) const noexcept { return link_ == other.link_; }
    /// Destroyed in a transaction of its model that is still open, whose abandoning would bring it back.
    bool isDestructionPending() const noexcept { return destroyedInTransaction_; }

    // Proxies

    bool isProxy() const noexcept { return proxy_; }
    ksboost::optional<ProxyId> getProxyId() const;
    /// The identity by which a proxy names this element: from within its model, or from outside.
    ProxyId getPersistentProxyId(bool local) const;

    // Containment. An element has at most one container, and a proxy has none.

    ModelElement getContainer() const { return ModelElement(container_); }
    const meta::Property& getContainingProperty() const noexcept { return containingProperty_; }
    /// The directly contained elements, in the order in which they arrived.
    std::vector<ModelElement> getContents() const { return elementsOf(children_); }

    /// Adopts `child`, taking it out of its former container's property.
    void _setContainedByThis(Impl* child, const meta::Property& property);
    /// Makes a child of this element top-level. The property that held it is the caller's business.
    void _basicSetUncontained(Impl* child);
    /// Records the container and nothing else. Positions in a collection are not kept.
    void basicSetContainer(Impl* container, const meta::Property& property, std::size_t index);

    // Two-way references

    /// Makes `other` refer to this element through `opposite`. Unless `keepFormer` is set, the element
    /// it referred to before drops it from its collection.
    void _inverseAddThis(Impl* other, const meta::Property& opposite, bool keepFormer);
    bool _inverseContainsThis(const Impl* other, const meta::Property& opposite);

protected:
    /// A nil `id` gets a fresh one; one that is taken raises `DuplicateIdentifier`. Until `joinModel`
    /// the model keeps nothing of the record, so a subclass's constructor is free to throw.
    Impl(const Model& model, const ksboost::uuids::uuid& id);
    Impl(const Builder& builder, const ksboost::uuids::uuid& id);

private:
    friend class AbstractOwnedCollection;
    friend class Model::Impl;
    friend class internal::ElementTable;
    friend class internal::Journal;

    /// What only few elements need.
    struct Extras {
        ksboost::optional<ProxyId> proxyId;
        std::vector<AbstractOwnedCollection*> collections;
    };

    static std::vector<ModelElement> elementsOf(const internal::ListNode& list);
    [[noreturn]] void raiseUnmodifiable() const;
    Model::Impl& liveModel() const;
    Extras& extras();
    bool isWithin(const Impl& other) const noexcept;
    void requireNotWithin(const Impl& child) const;
    void leaveContainingProperty();

    bool proxy_ = false;
    bool joined_ = false;
    bool createdInTransaction_ = false;
    bool destroyedInTransaction_ = false;
    ksboost::uuids::uuid id_;
    ksboost::intrusive_ptr<internal::ModelLink> link_;
    Impl* nextInTable_ = nullptr;
    Impl* container_ = nullptr;
    meta::Property containingProperty_;
    internal::ListNode children_;
    std::unique_ptr<Storage> snapshot_;
    std::unique_ptr<Extras> extras_;
};

using ReflectionTag = ModelElement::Impl::ReflectionPrivateTag;

/// Which properties of one element a transaction changed. Properties are numbered from 1.
class ModelElement::Impl::Changes {
public:
    /// Holds no reference to the class, which its package keeps: every thread would contend for that count.
    Changes(const ksboost::uuids::uuid& id, Model model, const meta::Class& type, std::size_t propertyCount);
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    virtual ~Changes();

    const ksboost::uuids::uuid& identifier() const noexcept { return id_; }
    const Model& getModel() const noexcept { return model_; }
    meta::Class getMetaClass() const noexcept;

    bool isChanged(std::size_t index) const noexcept {
        return index <= propertyCount_ && (mask_ >> index & 1);
    }
    bool anyChanged() const noexcept { return mask_ != 0; }
    void setChanged(std::size_t index, bool changed);

private:
    friend class internal::Journal;
    std::uint64_t bitOf(std::size_t index) const;

    ksboost::uuids::uuid id_;
    Model model_;
    meta::Class::Impl* type_;
    std::size_t propertyCount_;
    std::uint64_t mask_ = 0;
    std::uint64_t savedMask_ = 0; ///< what a roll-back restores, whether or not it counts as changed
};

/// A change record that also keeps the old values, in its subclasses.
class ModelElement::Impl::Storage : public Changes {
public:
    /// `bits` counts the unused bit 0 too.
    Storage(const ksboost::uuids::uuid& id, Model model, const meta::Class& type, std::size_t bits)
        : Changes(id, std::move(model), type, bits - 1) {}

    virtual void setOldContainer(const ModelElement& container, const meta::Property& property);
    /// Forgets the changes that came back to where they started.
    virtual void revertUnchanged(ModelElement::Impl* current);
    /// A property that did not change answers with the element's present value.
    virtual Value getOldValue(const meta::Property& property, const ReflectionPrivateTag& tag) const;

    /// Present when the element moved; an empty handle if it was top-level.
    const ksboost::optional<ModelElement>& getOldContainer() const noexcept { return oldContainer_; }

private:
    ksboost::optional<ModelElement> oldContainer_;
    meta::Property oldContainingProperty_;
};

namespace internal {
/// Raises `CannotCreateWithoutModel` for an empty handle.
Transaction beginCreation(const Model& model);
} // namespace internal

/// Constructs an element and announces it, in one transaction.
template <ElementHandle H>
H createElement(const Model& model, const ksboost::uuids::uuid& id) {
    Transaction transaction = internal::beginCreation(model);
    H element = ElementImpl::construct<H>(model, id);
    element->notifyCreated();
    transaction.commit();
    return element;
}

} // namespace qz::zero
