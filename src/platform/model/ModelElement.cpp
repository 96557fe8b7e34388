/*
 * Implements what the records of elements have in common: life cycle, containment, two-way
 * references, proxies and change records. A structural change is checked first, then made inside a
 * transaction by the model's journal, so that abandoning the transaction can undo it. A record is
 * constructed, then joined to its model, then announced; destruction runs from the announcement
 * through the container and the references down to the children. The reflective methods here are
 * the end of the line for properties that no subclass claimed.
 */
#include "platform/model/ModelElement.hpp"

#include "platform/foundation/Text.hpp"
#include "platform/model/Boxing.hpp"
#include "platform/model/Builder.hpp"
#include "platform/model/Messages.hpp"
#include "platform/model/Model.hpp"
#include "platform/model/ReferenceCollection.hpp"
#include "platform/model/Uuid.hpp"

#include <algorithm>
#include <stdexcept>

namespace qz::zero {
namespace {

namespace messages = qz0::messages;
using Record = ModelElement::Impl;

[[noreturn]] void raiseNoSuchIndex(const Record& record, std::size_t index) {
    reportException(messages::NoSuchProperty(index, record.getMetaClass()->getQualifiedName()));
}

/// Takes every occurrence of `element` out of each collection that `matches`.
template <class Predicate>
void removeFromCollections(const std::vector<AbstractOwnedCollection*>& collections,
                           const ModelElement& element, Predicate matches) {
    for (AbstractOwnedCollection* candidate : collections) {
        auto* collection = dynamic_cast<ReferenceCollection*>(candidate);
        if (!collection || !matches(*collection))
            continue;
        // Counts before removing, since each removal changes what is counted: an element held
        // twice takes two calls. Proxies are counted as they stand, without being resolved.
        for (auto held = std::ranges::count(collection->getAllValuesAndProxies(), element); held > 0; --held)
            collection->basicRemove(element);
    }
}

// Reads the property without resolving a proxy, so that a look at the old value changes nothing.
ModelElement storedIn(const Record& record, const meta::Property& property) {
    return record.getPropertyValue(property, ReflectionTag::IN_MEMORY_ONLY).getValue<ModelElement>();
}

} // namespace

void Handle::raiseEmpty() {
    reportException(messages::EmptyHandle());
}

const meta::Class& ModelElement::metaClass() {
    return meta::builtInClass(meta::BuiltIn::ModelElement);
}

std::size_t ModelElement::identifierHash() const noexcept {
    return get() ? UuidHasher{}(get()->identifier()) : 0;
}

bool isInstanceOf(const ModelElement& element, const meta::Class& type) {
    return element.get() && element->getMetaClass()->conformsTo(type);
}

constinit const ReflectionTag ReflectionTag::PUBLIC_ACCESS;
constinit const ReflectionTag ReflectionTag::IN_MEMORY_ONLY;
constinit const ReflectionTag ReflectionTag::NO_PROXY_RESOLVE;

// Life cycle

ModelElement::Impl::Impl(const Model& model, const ksboost::uuids::uuid& id)
    : id_(id.is_nil() ? generateNewUuid() : id) {
    if (!model)
        reportException(messages::CannotCreateWithoutModel());
    // Only an id given by the caller is looked up; a fresh one is taken as unique. The model has
    // not been touched yet, so raising here leaves nothing to undo.
    if (!id.is_nil() && model->elements_.find(id))
        reportException(messages::DuplicateIdentifier(formatUuid(id)));
    link_ = model->link_;
}

ModelElement::Impl::Impl(const Builder& builder, const ksboost::uuids::uuid& id)
    : Impl(builder.getModel(), id) {}

// A collection may outlive the record that owned it. Clearing its back pointer keeps it from
// reaching into freed memory.
ModelElement::Impl::~Impl() {
    if (extras_)
        for (AbstractOwnedCollection* collection : extras_->collections)
            collection->owner_ = nullptr;
}

Model ModelElement::Impl::getModel() const {
    return Model(link_->model);
}

// Takes the record off whichever list holds it, but leaves the container's property value alone.
// The link to the model stays, so `sharesModelWith` still works afterwards.
void ModelElement::Impl::invalidate() noexcept {
    ElementImpl::invalidate();
    unlink();
    container_ = nullptr;
    containingProperty_ = {};
}

void ModelElement::Impl::joinModel() {
    if (joined_)
        return;
    Transaction transaction = beginChange();
    liveModel().journal_.add(*this);
    transaction.commit();
}

// Joining comes first, so `didCreate` and the observer meet an element that its model already
// knows. If either throws, `createElement` does not reach its commit.
void ModelElement::Impl::notifyCreated() {
    joinModel();
    didCreate();
    if (ModelObserver* observer = liveModel().observer_)
        observer->created(*this);
}

void ModelElement::Impl::notifyDestroying() {
    if (ModelObserver* observer = liveModel().observer_)
        observer->destroying(*this);
}

// The observer is told while the element still has its container, references and children. The
// order matters after that too: leaving the container reads `container_` and
// `containingProperty_`, which must still be set.
void ModelElement::Impl::destroyRecursively(bool announce, bool leaveContainer, bool disassociate) {
    Transaction transaction = beginChange();
    if (announce)
        notifyDestroying();
    aboutToDestroy();
    if (leaveContainer)
        leaveContainingProperty();
    // A proxy may not be modified, so its references are not cleared through the setters.
    if (disassociate && !isProxy())
        disassociateIncoming();
    doDestroy(announce, disassociate);
    transaction.commit(); // may free this record
}

void ModelElement::Impl::doDestroy(bool announce, bool disassociate) {
    Transaction transaction = beginChange();
    // Children need not leave the container's property, as the container goes too. The loop ends
    // only because `journal_.remove` at the end of each child's `doDestroy` takes it off this
    // list; an override must therefore end up here.
    while (!children_.isAlone())
        static_cast<Impl*>(children_.next)->destroyRecursively(announce, false, disassociate);
    liveModel().journal_.remove(*this);
    transaction.commit();
}

// Changing

void ModelElement::Impl::raiseUnmodifiable() const {
    // Callers come here for an invalid record, a lost model or a proxy. With the first two ruled
    // out, only the proxy is left.
    if (isValid() && link_->model)
        reportException(messages::CannotModifyProxy());
    reportException(messages::CannotModifyDestroyed(getMetaClass()->getQualifiedName()));
}

Model::Impl& ModelElement::Impl::liveModel() const {
    if (!isValid() || !link_->model) [[unlikely]]
        raiseUnmodifiable();
    return *link_->model;
}

// Raises for a frozen model as well, through `beginTransaction`.
Transaction ModelElement::Impl::beginChange() const {
    return liveModel().beginTransaction(false);
}

void ModelElement::Impl::notifyModifying(std::size_t index) {
    Model::Impl& model = liveModel();
    // Saved before the observer is asked, and counted only after it has agreed, since it may
    // throw. A record that has not joined yet has nothing to restore, but the observer still hears
    // of its setters.
    if (joined_)
        model.journal_.saveValue(*this, index, true);
    if (model.observer_)
        model.observer_->modifying(*this, index);
    if (joined_)
        model.journal_.countChange();
}

bool ModelElement::Impl::acceptResolved(const meta::Property& property, Impl& resolved) {
    if (!isValid())
        return false;
    Model::Impl& model = liveModel();
    // A proxy adopts nothing: it may not be changed, and it has no children to hand back.
    const bool adopts = property->isComposite() && resolved.container_ != this;
    // A frozen model would raise when the transaction below begins, so this refuses quietly and
    // the proxy stays. `isWithin` keeps an owner from adopting itself or one of its ancestors. A
    // plain reference, or a child already held here, skips these tests and is accepted even when
    // frozen.
    if (adopts && (isProxy() || !sharesModelWith(resolved) || resolved.container_ || isWithin(resolved) ||
                   model.isFrozen()))
        return false;
    // Saved so that a roll-back restores the proxy, but not counted as a change: to the user the
    // property still has the same value.
    if (joined_)
        model.journal_.saveValue(*this, property->getIndex(), false);
    if (adopts) {
        Transaction silent = model.beginTransaction(true);
        resolved.basicSetContainer(this, property, NO_INDEX);
        silent.commit();
    }
    return true;
}

void ModelElement::Impl::checkCompatibleModel(const Impl* target, const meta::Property& property) const {
    // Called for its check alone: it raises when this element is destroyed or its model is gone,
    // even if `target` is null.
    liveModel();
    if (!target)
        return;
    if (!target->isValid())
        reportException(messages::CannotAddNonExistentObject());
    if (!sharesModelWith(*target))
        reportException(messages::CannotCreateCrossModelAssociation());
    if (property && property->isComposite())
        requireNotWithin(*target);
}

// What no subclass declares

bool ModelElement::Impl::hasPropertyValue(const meta::Property& property, const ReflectionTag&) const {
    getMetaClass()->raiseNoSuchProperty(property);
}

Value ModelElement::Impl::getPropertyValue(const meta::Property& property, const ReflectionTag&) const {
    getMetaClass()->raiseNoSuchProperty(property);
}

void ModelElement::Impl::setPropertyValue(const meta::Property& property, const Value&,
                                          const ReflectionTag&) {
    getMetaClass()->raiseNoSuchProperty(property);
}

Value ModelElement::Impl::invoke(std::u16string_view operation, const std::vector<Value>&) {
    reportException(messages::NoSuchOperation(operation, getMetaClass()->getQualifiedName()));
}

void ModelElement::Impl::inverseAdd(const ModelElement&, const meta::Property& property) {
    getMetaClass()->raiseNoSuchProperty(property);
}

void ModelElement::Impl::inverseRemove(const ModelElement&, const meta::Property& property) {
    getMetaClass()->raiseNoSuchProperty(property);
}

bool ModelElement::Impl::inverseContainsProxyTo(const ModelElement&, const meta::Property& property) const {
    // A declared property that reaches this class simply holds no such proxy; only an undeclared
    // one is an error.
    if (!getMetaClass()->hasProperty(property))
        getMetaClass()->raiseNoSuchProperty(property);
    return false;
}

std::unique_ptr<Record::Changes> ModelElement::Impl::createChanges() const {
    return std::make_unique<Changes>(id_, getModel(), getMetaClass(), 0);
}

// `Storage` counts the unused bit 0, so 1 means no properties, like the 0 in `createChanges`.
// Passing 0 would wrap `bits - 1` around to the largest size and raise the length error.
std::unique_ptr<Record::Storage> ModelElement::Impl::createStorage() const {
    return std::make_unique<Storage>(id_, getModel(), getMetaClass(), 1);
}

void ModelElement::Impl::copyValue(Storage*, std::size_t index) const {
    raiseNoSuchIndex(*this, index);
}

meta::Property ModelElement::Impl::getPropertyByIndex(std::size_t index) const {
    raiseNoSuchIndex(*this, index);
}

// Proxies

ModelElement::Impl::Extras& ModelElement::Impl::extras() {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

void ModelElement::Impl::convertToProxy(ksboost::optional<ProxyId> id) {
    // Raises for a proxy too, so an element is converted at most once.
    requireModifiable();
    if (!children_.isAlone())
        reportException(messages::InvalidValue());
    Transaction transaction = beginChange();
    internal::Journal& journal = liveModel().journal_;
    // Every property is saved while it still has its old value, because the steps below let go of
    // references.
    for (const meta::Property& property : getMetaClass()->getProperties())
        journal.saveValue(*this, property->getIndex(), true);
    // Must precede `makeProxy`: `getProxyId` reads `extras_` unchecked as soon as the record is a
    // proxy. The argument is moved from here, so the stored id is what gets passed on below.
    extras().proxyId = std::move(id);
    journal.makeProxy(*this);
    convertReferencesToProxies(false, extras_->proxyId);
    transaction.commit();
}

ksboost::optional<ProxyId> ModelElement::Impl::getProxyId() const {
    return proxy_ ? extras_->proxyId : ksboost::none;
}

// A local id has no external part, which `resolveProxy` takes to mean the owner's own model. The
// other form names the model as well, and raises if that is gone.
ProxyId ModelElement::Impl::getPersistentProxyId(bool local) const {
    ProxyId id{{fl::i18n::utf8_to_ustring(formatUuid(id_)), getMetaClass()->getQualifiedName()}, {}};
    if (!local)
        id.external = fl::i18n::utf8_to_ustring(formatUuid(liveModel().identifier()));
    return id;
}

// Containment

std::vector<ModelElement> ModelElement::Impl::elementsOf(const internal::ListNode& list) {
    std::vector<ModelElement> elements;
    // Starts behind the head, which is no element and must not be cast to one.
    for (internal::ListNode* node = list.next; node != &list; node = node->next)
        elements.emplace_back(static_cast<Impl*>(node));
    return elements;
}

// An element counts as within itself. If A contains B and B contains C, C is within A by way of C,
// B, A, while A is not within C. The walk ends because `basicSetContainer` refuses cycles.
bool ModelElement::Impl::isWithin(const Impl& other) const noexcept {
    const Impl* ancestor = this;
    while (ancestor && ancestor != &other)
        ancestor = ancestor->container_;
    return ancestor != nullptr;
}

void ModelElement::Impl::requireNotWithin(const Impl& child) const {
    if (isWithin(child))
        reportException(messages::CannotContainAncestor(getMetaClass()->getQualifiedName()));
}

// Clears only the value in the container's property. It does not set `container_` itself; the
// callers see to that next.
void ModelElement::Impl::leaveContainingProperty() {
    if (!container_ || !containingProperty_)
        return;
    // Keeps the record alive while the values that refer to it are dropped.
    const ModelElement self(this);
    if (container_->extras_)
        removeFromCollections(container_->extras_->collections, self, [&](const auto& collection) {
            return collection.getCollectionProperty() == containingProperty_;
        });
    // The class is asked first because reading an undeclared property raises. The value is removed
    // only if it is still this element, as it may have been replaced already.
    if (container_->getMetaClass()->hasProperty(containingProperty_) &&
        storedIn(*container_, containingProperty_) == self)
        container_->inverseRemove(self, containingProperty_);
}

void ModelElement::Impl::_setContainedByThis(Impl* child, const meta::Property& property) {
    checkCompatibleModel(child, property);
    if (!child || (child->container_ == this && child->containingProperty_ == property))
        return;
    Transaction transaction = beginChange();
    // Has to come before `basicSetContainer`, which overwrites the former container that this step
    // needs to know.
    child->leaveContainingProperty();
    child->basicSetContainer(this, property, NO_INDEX);
    transaction.commit();
}

// A child that has moved to another container in the meantime is left there.
void ModelElement::Impl::_basicSetUncontained(Impl* child) {
    if (child && child->container_ == this)
        child->basicSetContainer(nullptr, {}, NO_INDEX);
}

void ModelElement::Impl::basicSetContainer(Impl* container, const meta::Property& property, std::size_t) {
    if (isProxy() || (!container && !container_))
        return;
    if (container) {
        container->requireModifiable();
        // The empty property limits this to validity and model. The cycle check follows
        // separately, so it applies whatever the property is.
        container->checkCompatibleModel(this, {});
        container->requireNotWithin(*this);
    }
    Transaction transaction = beginChange();
    liveModel().journal_.move(*this, container, property);
    transaction.commit();
}

// Two-way references

void ModelElement::Impl::_inverseAddThis(Impl* other, const meta::Property& opposite, bool keepFormer) {
    if (!other || other->isProxy())
        return;
    Transaction transaction = beginChange();
    // Read before `inverseAdd` overwrites it. If `other` referred to A and this is B, `other` now
    // refers to B and A's collection must drop it. When the former is this element itself, removal
    // would undo the addition.
    const ModelElement former = storedIn(*other, opposite);
    other->inverseAdd(ModelElement(this), opposite);
    if (!keepFormer && former && former.get() != this && former->extras_)
        removeFromCollections(former->extras_->collections, ModelElement(other), [&](const auto& collection) {
            return collection.getOppositeProperty() == opposite;
        });
    transaction.commit();
}

bool ModelElement::Impl::_inverseContainsThis(const Impl* other, const meta::Property& opposite) {
    return other && other->inverseContainsProxyTo(ModelElement(this), opposite);
}

// Change records

Record::Changes::Changes(const ksboost::uuids::uuid& id, Model model, const meta::Class& type,
                         std::size_t propertyCount)
    : id_(id), model_(std::move(model)), type_(&*type), propertyCount_(propertyCount) {
    // The mask has 64 bits and bit 0 is unused, so 63 properties take bits 1 to 63; a 64th would
    // need a shift by 64, which is undefined.
    if (propertyCount >= 8 * sizeof mask_)
        throw std::length_error("A change record holds at most 63 properties.");
}

Record::Changes::~Changes() = default;

meta::Class Record::Changes::getMetaClass() const noexcept {
    return meta::Class(type_);
}

// Index 3 gives 1 << 3, or 8. Index 0 and those beyond the count raise, so bit 0 stays clear.
std::uint64_t Record::Changes::bitOf(std::size_t index) const {
    if (index == 0 || index > propertyCount_)
        reportException(messages::NoSuchProperty(index, type_->getQualifiedName()));
    return std::uint64_t{1} << index;
}

void Record::Changes::setChanged(std::size_t index, bool changed) {
    mask_ = changed ? mask_ | bitOf(index) : mask_ & ~bitOf(index);
}

// An empty `container` is still stored as a present value: it says that the element was top-level,
// whereas `none` says that it did not move.
void Record::Storage::setOldContainer(const ModelElement& container, const meta::Property& property) {
    oldContainer_ = container;
    oldContainingProperty_ = property;
}

// An element moved from A to B and back no longer counts as moved. Both parts must match, so going
// to another property of the same container remains a move.
void Record::Storage::revertUnchanged(Record* current) {
    if (oldContainer_ && oldContainer_->get() == current->container_ &&
        oldContainingProperty_ == current->containingProperty_)
        oldContainer_ = ksboost::none;
}

// Finds the element by id, since the record of changes keeps no pointer to it, and includes
// proxies because the element may have been converted. Subclasses must answer for changed
// properties themselves; this returns the present value.
Value Record::Storage::getOldValue(const meta::Property& property, const ReflectionTag& tag) const {
    const ModelElement element =
        getModel() ? getModel()->findElement(identifier(), FindElementBehavior::IncludeProxies)
                   : ModelElement();
    if (!element)
        reportException(messages::CannotModifyDestroyed(getMetaClass()->getQualifiedName()));
    return element->getPropertyValue(property, tag);
}

} // namespace qz::zero
