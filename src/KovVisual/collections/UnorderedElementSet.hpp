#pragma once

#include "KovVisual/collections/TypedReferenceCollection.hpp"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace qz::zero {

/// Keeps proxies apart from its elements, by their identity, until they resolve. They do not count
/// towards its size and survive `basicClear`.
template <class T, class Container>
class TypedReferenceCollectionWithProxies : public TypedReferenceCollection<T, Container> {
public:
    std::vector<ModelElement> getAllValuesAndProxies() const override;
    /// The element is matched to its proxy by identity; a set has no positions.
    void replaceProxy(const ModelElement& element, unsigned long index) override;
    void resolveAll() override;
    void resolveLocal() override;
    void basicAddWithProxy(const ModelElement& element) override;
    void basicCopyValues(const ReferenceCollection& other) override;
    bool basicContainsProxyTo(const ModelElement& element) override;

    /// Stores an element without a notice and says whether it was new.
    virtual bool basicAddResolved(const T& element) = 0;

    /// Of two proxies with one identity, the first stays.
    void addProxy(const T& proxy);
    void removeProxy(const T& proxy);

protected:
    using ProxyMap = std::unordered_map<ProxyId, T>;
    using TypedReferenceCollection<T, Container>::TypedReferenceCollection;

    void saveContents() override;
    void settleContents(bool restore) noexcept override;

    std::unique_ptr<ProxyMap> proxies_; // null until the first proxy arrives

private:
    std::unique_ptr<ProxyMap> copyOfProxies() const;

    enum class Walk { Whole, UntilFirst };

    /// Turns each proxy for which `resolve` gives an element into that element, unless it is held already.
    /// Says whether one was turned.
    template <class Resolver>
    bool convertProxies(Resolver resolve, Walk walk);

    std::unique_ptr<ProxyMap> savedProxies_;
};

/// The generic interface of a set.
template <class Set>
class WrapperInterface final : public GenericCollectionInterface {
public:
    explicit WrapperInterface(Set& set) noexcept : set_(set) {}

    unsigned long genericSize() const override;
    void genericAdd(const ModelElement& element) override;
    void genericRemove(const ModelElement& element) override;
    void genericClear() override;
    void genericBasicClear() override;
    bool genericContains(const ModelElement& element) const override;

private:
    Set& set_;
};

/// Elements of class T, each once, in no particular order.
template <class T>
class UnorderedElementSet final : public TypedReferenceCollectionWithProxies<T, std::unordered_set<T>> {
public:
    using value_type = T;
    using iterator = typename std::unordered_set<T>::const_iterator;

    UnorderedElementSet(const ModelElement& owner, const meta::Property& property);

    std::vector<ModelElement> getAllValues() const override;
    void basicAdd(const ModelElement& element) override;
    void basicRemove(const ModelElement& element) override;
    bool basicAddResolved(const T& element) override;

    iterator begin() const noexcept { return this->values_.begin(); }
    iterator end() const noexcept { return this->values_.end(); }

    /// A proxy goes to `addProxy` and gives the end position.
    std::pair<iterator, bool> insert(const T& element);
    /// A position that is not this set's raises `std::out_of_range`.
    iterator erase(iterator position);
    void erase(iterator first, iterator last);

private:
    friend WrapperInterface<UnorderedElementSet>;

    void detachAll(iterator first, iterator last);
};

#define KOVVISUAL_ELEMENT_SET(keyword, T)                                                                    \
    keyword class TypedReferenceCollectionWithProxies<T, std::unordered_set<T>>;                             \
    keyword class UnorderedElementSet<T>;                                                                    \
    keyword class WrapperInterface<UnorderedElementSet<T>>;

#define KOVVISUAL_DECLARE(T) KOVVISUAL_ELEMENT_SET(extern template, KovVisual::T)
KOVVISUAL_ELEMENT_CLASSES(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace qz::zero
