#include "KovVisual/collections/UnorderedElementSet.hpp"

#include "platform/model/Messages.hpp"

#include <stdexcept>

namespace qz::zero {
namespace {

/// A proxy without an identity is filed under its own UUID, which no element will ever have.
ProxyId keyOf(const ModelElement& proxy) {
    const auto id = proxy->getProxyId();
    return id ? *id : proxy->getPersistentProxyId(true);
}

[[noreturn]] void raiseOutside() {
    throw std::out_of_range("The position is outside the set.");
}

} // namespace

// Proxies

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::addProxy(const T& proxy) {
    if (this->getCollectionProperty()->isRestrictedToModel() && this->isExternal(proxy))
        reportException(qz0::messages::CannotCreateCrossModelAssociation());
    ProxyId key = keyOf(proxy);
    if (!proxies_)
        proxies_ = std::make_unique<ProxyMap>();
    this->change([&] { proxies_->emplace(std::move(key), proxy); });
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::removeProxy(const T& proxy) {
    if (!proxies_)
        return;
    const ProxyId key = keyOf(proxy);
    this->change([&] { proxies_->erase(key); });
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::basicAddWithProxy(const ModelElement& element) {
    if (const T added = this->typed(element); added->isProxy())
        addProxy(added);
    else
        this->basicAdd(added);
}

template <class T, class Container>
template <class Resolver>
bool TypedReferenceCollectionWithProxies<T, Container>::convertProxies(Resolver resolve, Walk walk) {
    if (!proxies_)
        return false;
    bool converted = false;
    for (auto entry = proxies_->begin(); entry != proxies_->end();) {
        const ModelElement element = resolve(entry->second);
        if (element && basicAddResolved(elementCast<T>(element))) {
            entry = proxies_->erase(entry);
            converted = true;
            if (walk == Walk::UntilFirst)
                break;
        } else {
            ++entry;
        }
    }
    return converted;
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::resolveAll() {
    convertProxies(
        [&](const T& proxy) {
            const ModelElement element = this->resolved(proxy);
            return element && this->refersBack(element) ? element : ModelElement();
        },
        Walk::Whole);
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::resolveLocal() {
    convertProxies(
        [&](const T& proxy) { return this->isExternal(proxy) ? ModelElement() : this->resolved(proxy); },
        Walk::Whole);
}

template <class T, class Container>
bool TypedReferenceCollectionWithProxies<T, Container>::basicContainsProxyTo(const ModelElement& element) {
    return convertProxies(
        [&](const T& proxy) { return this->standsFor(proxy, element) ? element : ModelElement(); },
        Walk::UntilFirst);
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::replaceProxy(const ModelElement& element,
                                                                     unsigned long) {
    const T replacement = this->typed(element);
    if (!proxies_)
        return;
    const auto entry = proxies_->find(replacement->getPersistentProxyId(true));
    if (entry == proxies_->end() || !basicAddResolved(replacement))
        return;
    proxies_->erase(entry);
    this->link(replacement);
}

template <class T, class Container>
std::vector<ModelElement> TypedReferenceCollectionWithProxies<T, Container>::getAllValuesAndProxies() const {
    std::vector<ModelElement> elements = this->getAllValues();
    if (proxies_) {
        elements.reserve(elements.size() + proxies_->size());
        for (const auto& [id, proxy] : *proxies_)
            elements.push_back(proxy);
    }
    return elements;
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::basicCopyValues(const ReferenceCollection& other) {
    auto copy = this->template requireSameClass<TypedReferenceCollectionWithProxies>(other).copyOfProxies();
    TypedReferenceCollection<T, Container>::basicCopyValues(other);
    proxies_ = std::move(copy);
}

template <class T, class Container>
auto TypedReferenceCollectionWithProxies<T, Container>::copyOfProxies() const -> std::unique_ptr<ProxyMap> {
    return proxies_ ? std::make_unique<ProxyMap>(*proxies_) : nullptr;
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::saveContents() {
    TypedReferenceCollection<T, Container>::saveContents();
    savedProxies_ = copyOfProxies();
}

template <class T, class Container>
void TypedReferenceCollectionWithProxies<T, Container>::settleContents(bool restore) noexcept {
    TypedReferenceCollection<T, Container>::settleContents(restore);
    if (restore)
        proxies_.swap(savedProxies_);
    savedProxies_.reset();
}

// The set

template <class T>
UnorderedElementSet<T>::UnorderedElementSet(const ModelElement& owner, const meta::Property& property)
    : TypedReferenceCollectionWithProxies<T, std::unordered_set<T>>(owner, property) {
    this->setGenericInterface(std::make_unique<WrapperInterface<UnorderedElementSet>>(*this));
}

template <class T>
std::vector<ModelElement> UnorderedElementSet<T>::getAllValues() const {
    return {begin(), end()};
}

template <class T>
void UnorderedElementSet<T>::basicAdd(const ModelElement& element) {
    const T added = this->typed(element);
    this->change([&] { this->values_.insert(added); });
}

template <class T>
void UnorderedElementSet<T>::basicRemove(const ModelElement& element) {
    this->change([&] { this->values_.erase(elementCast<T>(element)); });
}

template <class T>
bool UnorderedElementSet<T>::basicAddResolved(const T& element) {
    const T added = this->typed(element);
    this->keepForRollback();
    return this->values_.insert(added).second;
}

template <class T>
auto UnorderedElementSet<T>::insert(const T& element) -> std::pair<iterator, bool> {
    const T added = element; // `element` may belong to a collection that is about to lose it
    if (!added)
        return {end(), false};
    this->checkCompatibleModel(added.get());
    if (added->isProxy()) {
        this->addProxy(added);
        return {end(), false};
    }
    iterator position = this->values_.find(added);
    if (position != end())
        return {position, false};
    this->change([&] {
        position = this->values_.insert(added).first;
        this->link(added);
    });
    return {position, true};
}

template <class T>
auto UnorderedElementSet<T>::erase(iterator position) -> iterator {
    if (position == end())
        raiseOutside();
    const iterator next = std::next(position);
    erase(position, next);
    return next;
}

template <class T>
void UnorderedElementSet<T>::erase(iterator first, iterator last) {
    for (iterator position = first; position != last; ++position)
        if (position == end() || this->values_.find(*position) != position)
            raiseOutside();
    this->change([&] {
        if (this->getOppositeProperty())
            std::for_each(first, last, [&](const T& element) { this->unlink(element); });
        else if (this->isComposite())
            detachAll(first, last);
        this->values_.erase(first, last);
    });
}

template <class T>
void UnorderedElementSet<T>::detachAll(iterator first, iterator last) {
    std::for_each(first, last, [&](const T& element) { this->detach(element); });
}

// The generic interface

template <class Set>
unsigned long WrapperInterface<Set>::genericSize() const {
    return set_.values_.size();
}

template <class Set>
void WrapperInterface<Set>::genericAdd(const ModelElement& element) {
    if (set_.admits(element))
        set_.insert(set_.typed(element));
}

template <class Set>
void WrapperInterface<Set>::genericRemove(const ModelElement& element) {
    if (!set_.admits(element))
        return;
    if (const auto removed = set_.typed(element); removed->isProxy())
        set_.removeProxy(removed);
    else if (const auto position = set_.values_.find(removed); position != set_.end())
        set_.erase(position);
}

template <class Set>
void WrapperInterface<Set>::genericClear() {
    set_.erase(set_.begin(), set_.end());
    if (set_.proxies_)
        set_.proxies_->clear();
}

template <class Set>
void WrapperInterface<Set>::genericBasicClear() {
    set_.basicClear();
}

template <class Set>
bool WrapperInterface<Set>::genericContains(const ModelElement& element) const {
    return element && set_.values_.contains(elementCast<typename Set::value_type>(element));
}

#define INSTANTIATE(T) KOVVISUAL_ELEMENT_SET(template, KovVisual::T)
KOVVISUAL_ELEMENT_CLASSES(INSTANTIATE)

} // namespace qz::zero
