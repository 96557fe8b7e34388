/*
 * Keeps the elements of an ordered property in a vector and, as it changes, keeps the other end of
 * each reference and an optional bloom filter in step with it. The public calls check an element
 * first, then alter the vector and use `link` and `unlink` of the base class for the other end;
 * `basicAdd` and `basicRemove` leave that end alone. Reading through an iterator goes to `at`,
 * which may put an element in the place of its proxy, so even const access can write.
 * `GenericSequence` offers the same operations by index for handles whose class is known only at
 * run time.
 */
#include "KovVisual/collections/ElementSequence.hpp"

#include "platform/model/Messages.hpp"

#include <algorithm>

namespace qz::zero {

// `unique_` is read once and kept. The generic interface refers back to this object, so the
// sequence must not change its address.
template <class T>
ElementSequence<T>::ElementSequence(const ModelElement& owner, const meta::Property& property)
    : TypedReferenceCollection<T, std::vector<T>>(owner, property), unique_(property->isUnique()) {
    this->setGenericInterface(std::make_unique<GenericSequence>(*this));
}

// Slots

template <class T>
auto ElementSequence<T>::slotAt(const iterator& position) const -> Slot {
    // The size is the limit, so `end()` has no slot: of three elements 0 to 2 pass and 3 raises.
    return this->values_.begin() + position.indexIn(*this, this->values_.size());
}

template <class T>
const T& ElementSequence<T>::at(const iterator& position) const {
    const Slot slot = slotAt(position);
    resolveProxyAt(slot);
    return *slot;
}

// Compares the handles as they are held and resolves nothing, so a proxy for the element is not
// found.
template <class T>
auto ElementSequence<T>::find(const ModelElement& element) const -> iterator {
    return begin() + (std::find(this->values_.begin(), this->values_.end(), element) - this->values_.begin());
}

template <class T>
void ElementSequence<T>::store(Slot slot, const T& element) const {
    // Before the write, since it has to see the old content.
    this->keepForRollback();
    forget(*slot);
    remember(element);
    *slot = element;
}

// The bloom filter. Whether a proxy was recorded depends on how it came in, so none is ever taken out:
// a stale entry costs a search, while a missing one would deny an element that is there.

template <class T>
void ElementSequence<T>::setBloomFilter(std::unique_ptr<SaturatedBloomFilter> filter) {
    filter_ = std::move(filter);
    contentsReplaced();
}

template <class T>
void ElementSequence<T>::remember(const T& element) const {
    if (filter_ && !element->isProxy())
        filter_->add(element->identifier());
}

template <class T>
void ElementSequence<T>::forget(const T& element) const {
    if (filter_ && element && !element->isProxy())
        filter_->remove(element->identifier());
}

template <class T>
void ElementSequence<T>::contentsReplaced() noexcept {
    if (!filter_)
        return;
    *filter_ = {};
    // Over `values_` and not `*this`, whose iterators would resolve proxies and so write to the
    // slots during the rebuild.
    for (const T& element : this->values_)
        remember(element);
}

// Proxies

template <class T>
void ElementSequence<T>::resolveProxyAt(Slot slot) const {
    if (!(*slot)->isProxy())
        return;
    // The proxy stays if nothing fitting is found, or if the element does not name this owner at
    // its other end. A composite skips the second test.
    const ModelElement element = this->resolved(*slot);
    if (element && (this->isComposite() || this->refersBack(element)))
        store(slot, elementCast<T>(element));
}

template <class T>
void ElementSequence<T>::resolveAll() {
    for (Slot slot = this->values_.begin(); slot != this->values_.end(); ++slot)
        resolveProxyAt(slot);
}

template <class T>
void ElementSequence<T>::resolveLocal() {
    for (Slot slot = this->values_.begin(); slot != this->values_.end(); ++slot)
        if (!this->isExternal(*slot))
            resolveProxyAt(slot);
}

template <class T>
std::vector<ModelElement> ElementSequence<T>::getAllValues() const {
    std::vector<ModelElement> elements;
    elements.reserve(this->values_.size());
    for (const T& element : *this)
        if (!element->isProxy())
            elements.push_back(element);
    return elements;
}

template <class T>
std::vector<ModelElement> ElementSequence<T>::getAllValuesAndProxies() const {
    return {this->values_.begin(), this->values_.end()};
}

template <class T>
void ElementSequence<T>::replaceProxy(const ModelElement& element, unsigned long index) {
    const Slot slot = slotAt(begin() + index);
    const T replacement = this->typed(element);
    store(slot, replacement);
    this->link(replacement);
}

template <class T>
bool ElementSequence<T>::basicContainsProxyTo(const ModelElement& element) {
    // More than a question: the element takes the slot of the first proxy that stands for it. Its
    // other end is not linked here.
    for (Slot slot = this->values_.begin(); slot != this->values_.end(); ++slot) {
        if ((*slot)->isProxy() && this->standsFor(*slot, element)) {
            store(slot, elementCast<T>(element));
            return true;
        }
    }
    return false;
}

// Adding and replacing

template <class T>
bool ElementSequence<T>::contains(const T& element) const {
    if (!element || element->isProxy())
        return false;
    // An element with a single-valued opposite names at most one owner, so one comparison replaces
    // the search.
    const meta::Property& opposite = this->getOppositeProperty();
    if (opposite && opposite->getMultiplicity() == ValueFlags::Single && this->getOwner()) {
        const Value otherEnd = element->getPropertyValue(opposite, ReflectionTag::PUBLIC_ACCESS);
        return otherEnd.getValue<ModelElement>().get() == this->getOwner();
    }
    // A no from the filter is final, but a yes may be wrong, so the vector is then searched.
    return (!filter_ || filter_->contains(element->identifier())) && find(element) != end();
}

template <class T>
void ElementSequence<T>::basicAdd(const ModelElement& element) {
    const T added = this->typed(element);
    this->change([&] {
        this->values_.push_back(added);
        if (filter_)
            filter_->add(added->identifier());
    });
}

template <class T>
void ElementSequence<T>::add(const T& element) {
    const T added = element; // `element` may be one of the slots, which are about to move
    if (!added)
        return;
    this->checkCompatibleModel(added.get());
    if (unique_ && contains(added))
        return;
    // Joins the new slot and the link into one operation, as `commit` is reached only if both
    // succeed.
    AbstractOwnedCollection::Operation operation(*this);
    basicAdd(added);
    this->link(added);
    operation.commit();
}

template <class T>
auto ElementSequence<T>::insert(const iterator& position, const T& element) -> iterator {
    const T added = element;
    if (!added)
        return end();
    // The limit is one more than for reading, since inserting at the end is allowed: with three
    // elements, 0 to 3.
    const std::size_t index = position.indexIn(*this, this->values_.size() + 1);
    this->checkCompatibleModel(added.get());
    // `find`, not `contains`, because the position is wanted.
    if (unique_)
        if (const iterator held = find(added); held != end())
            return held;
    this->change([&] {
        this->values_.insert(this->values_.begin() + index, added);
        remember(added);
        this->link(added);
    });
    // A position is an index, so it outlives a move of the vector's storage and now names the new
    // element.
    return position;
}

template <class T>
void ElementSequence<T>::setAt(const iterator& position, const T& element) {
    // Has to come before the uniqueness test, which would refuse an element that is set to its own
    // slot. Reading through `at` also checks the position and resolves a proxy.
    if (at(position) == element)
        return;
    if (!element)
        reportException(qz0::messages::CannotAddNonExistentObject());
    if (unique_ && contains(element))
        reportException(qz0::messages::CannotAddSecondObject());
    basicReplace(slotAt(position), T(element)); // a copy: another collection may be about to lose it
}

template <class T>
void ElementSequence<T>::basicReplace(Slot slot, const T& element) {
    this->checkCompatibleModel(element.get());
    this->change([&] {
        // Resolved first, so that the old element itself is un-linked where it can be found.
        // `store` comes last because `unlink` still reads the old element from the slot.
        resolveProxyAt(slot);
        // Through the owner, as for an added element: setting only the element's own end would leave it
        // in its former owner's collection too, while it names only this owner.
        this->link(element);
        if (!(*slot)->isProxy())
            this->unlink(*slot);
        store(slot, element);
    });
}

// Removing

template <class T>
void ElementSequence<T>::basicRemove(const ModelElement& element) {
    const iterator position = find(element);
    if (position == end())
        return;
    this->change([&] {
        forget(*slotAt(position));
        this->values_.erase(slotAt(position));
    });
}

template <class T>
auto ElementSequence<T>::erase(const iterator& position) -> iterator {
    // Called for its range check; the slot is not needed.
    slotAt(position);
    erase(position, position + 1);
    return position;
}

template <class T>
void ElementSequence<T>::erase(const iterator& first, const iterator& last) {
    // Checking the end first and the start against it keeps `from <= to <= size`. Of five
    // elements, 2 to 4 drops slots 2 and 3, while 4 to 2 raises, as 4 is not below 3.
    const std::size_t to = last.indexIn(*this, this->values_.size() + 1);
    const std::size_t from = first.indexIn(*this, to + 1);
    this->change([&] {
        if (this->linksElements() || filter_)
            for (iterator position = first; position != last; ++position)
                this->unlink(*position);
        // Only now, so that an element that could not be un-linked is not denied while it is still held.
        const Slot slots = this->values_.begin();
        std::for_each(slots + from, slots + to, [&](const T& element) { forget(element); });
        this->values_.erase(slots + from, slots + to);
    });
}

// The generic interface

template <class T>
unsigned long ElementSequence<T>::GenericSequence::genericSize() const {
    return sequence_.values_.size();
}

template <class T>
void ElementSequence<T>::GenericSequence::genericAdd(const ModelElement& element) {
    if (sequence_.admits(element))
        sequence_.add(elementCast<T>(element));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericEnsureAt(const ModelElement& element, unsigned long index) {
    if (!sequence_.admits(element))
        return;
    // With A, B, C held in a unique sequence, C wanted at 0 gives C, B, A. A new D lands at 0 and
    // is swapped with itself. Both slots are taken after the insertion, which may move the
    // vector's storage.
    const iterator wanted = sequence_.begin() + index;
    const Slot present = sequence_.slotAt(sequence_.insert(wanted, elementCast<T>(element)));
    const Slot target = sequence_.slotAt(wanted);
    sequence_.change([&] { std::iter_swap(present, target); });
}

template <class T>
void ElementSequence<T>::GenericSequence::genericRemove(const ModelElement& element) {
    if (!sequence_.admits(element))
        return;
    // Reads through the iterator, so a proxy on the way is resolved and can match, which `find`
    // would not do.
    for (iterator position = sequence_.begin(); position != sequence_.end(); ++position) {
        if (*position == element) {
            sequence_.erase(position);
            return;
        }
    }
}

template <class T>
void ElementSequence<T>::GenericSequence::genericClear() {
    sequence_.erase(sequence_.begin(), sequence_.end());
}

template <class T>
void ElementSequence<T>::GenericSequence::genericBasicClear() {
    sequence_.basicClear();
}

template <class T>
bool ElementSequence<T>::GenericSequence::genericContains(const ModelElement& element) const {
    return sequence_.contains(elementCast<T>(element));
}

template <class T>
ModelElement ElementSequence<T>::GenericSequence::genericAt(unsigned long index) {
    return *(sequence_.begin() + index);
}

template <class T>
void ElementSequence<T>::GenericSequence::genericInsert(const ModelElement& element, unsigned long index) {
    if (sequence_.admits(element))
        sequence_.insert(sequence_.begin() + index, elementCast<T>(element));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericReplace(const ModelElement& element, unsigned long index) {
    // An empty handle is passed over here, where `setAt` would raise.
    if (sequence_.admits(element))
        sequence_.setAt(sequence_.begin() + index, elementCast<T>(element));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericRemoveAt(unsigned long index) {
    sequence_.erase(sequence_.begin() + index);
}

template <class T>
int ElementSequence<T>::GenericSequence::genericIndexOf(const ModelElement& element) const {
    const iterator found = element ? sequence_.find(element) : sequence_.end();
    return found == sequence_.end() ? -1 : static_cast<int>(found.index());
}

#define INSTANTIATE(T) template class ElementSequence<KovVisual::T>;
KOVVISUAL_ELEMENT_CLASSES(INSTANTIATE)

} // namespace qz::zero
