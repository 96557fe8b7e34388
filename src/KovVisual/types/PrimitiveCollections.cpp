/*
 * Implements the sets and sequences that hold the enumeration and datatype values of a model
 * element. Boxed values are unboxed first, and the contents are then altered inside a function
 * handed to `change`, so that the alteration is announced. Sets find members by their order,
 * sequences by `==` and by checked positions. The sequence's generic interface turns plain indexes
 * into such positions and mostly reuses the typed methods.
 */
#include "KovVisual/types/PrimitiveCollections.hpp"

#include <algorithm>

namespace qz::zero {

// Asks the registry on every call; getAllValues allows for a null answer.
template <class T, class Container>
meta::Type PrimitiveCollection<T, Container>::getCollectionType() const {
    return meta::MetaRegistry::getInstance().getType(RegisteredName<T>::value);
}

template <class T, class Container>
void PrimitiveCollection<T, Container>::copyContents(const AbstractOwnedCollection& other) {
    // Copying before `change` means that a failure here leaves the contents untouched and
    // unannounced. The swap inside only exchanges the two containers.
    Container copy = Base::template requireSameClass<PrimitiveCollection>(other).values_;
    change([&] { values_.swap(copy); });
}

template <class T, class Container>
void PrimitiveCollection<T, Container>::clear() {
    change([&] { values_.clear(); });
}

// Without a type to box with, the result is empty even when values are held.
template <class T, class Container>
std::vector<Value> PrimitiveCollection<T, Container>::getAllValues() const {
    std::vector<Value> boxed;
    if (const meta::Type type = getCollectionType())
        for (const T& value : values_)
            boxed.push_back(Value::box(type, value));
    return boxed;
}

template <class T, class Container>
void PrimitiveSetBase<T, Container>::genericAdd(const Value& value) {
    // Unboxed outside `change`, since a failure inside would come after the operation had begun. A
    // member that ties with a held one is not inserted; the held one stays.
    const T member = value.getValue<T>();
    this->change([&] { this->values_.insert(member); });
}

template <class T, class Container>
void PrimitiveSetBase<T, Container>::genericRemove(const Value& value) {
    erase(value.getValue<T>());
}

template <class T, class Container>
void PrimitiveSetBase<T, Container>::erase(const T& value) {
    this->change([&] {
        // Found by the order, so a value with a NaN field removes the member it ties with, though the two
        // are unequal under `==`.
        if (const auto found = this->values_.find(value); found != this->values_.end())
            this->values_.erase(found);
    });
}

// The interface only stores the reference here, so passing `*this` before construction ends is
// harmless.
template <class T>
PrimitiveSequence<T>::PrimitiveSequence(const ModelElement& owner, const meta::Property& property)
    : PrimitiveCollection<T, std::vector<T>>(owner, property),
      interface_(std::make_unique<SequenceInterface>(*this)), unique_(property->isUnique()) {}

// Converts the distance from the start into a position. Among a, b, c, searching for b gives index
// 1; a value not held gives 3, which equals end().
template <class T>
auto PrimitiveSequence<T>::find(const T& value) const -> iterator {
    return begin() + (std::find(this->values_.begin(), this->values_.end(), value) - this->values_.begin());
}

template <class T>
void PrimitiveSequence<T>::genericAdd(const Value& value) {
    push_back(value.getValue<T>());
}

// Removes the first equal value only. Unlike in a set, a value that is not held announces nothing.
template <class T>
void PrimitiveSequence<T>::genericRemove(const Value& value) {
    if (const iterator found = find(value.getValue<T>()); found != end())
        erase(found);
}

template <class T>
auto PrimitiveSequence<T>::insert(const iterator& position, const T& value) -> iterator {
    // The bound is size() + 1 because inserting at the end is allowed: with 3 values, 0 to 3 are
    // valid. A bad position raises even if the value is already held.
    const std::size_t index = position.indexIn(*this, this->size() + 1);
    if (unique_)
        if (const iterator held = find(value); held != end())
            return held;
    this->change([&] { this->values_.insert(this->values_.begin() + index, value); });
    return position;
}

// Here the end is refused. The returned index now denotes the following value: erasing index 1 of
// a, b, c returns the position of c.
template <class T>
auto PrimitiveSequence<T>::erase(const iterator& position) -> iterator {
    const std::size_t index = position.indexIn(*this, this->size());
    this->change([&] { this->values_.erase(this->values_.begin() + index); });
    return position;
}

template <class T>
Value PrimitiveSequence<T>::SequenceInterface::genericAt(unsigned long index) {
    return Value::box(sequence_.getCollectionProperty()->getType(), *(sequence_.begin() + index));
}

template <class T>
void PrimitiveSequence<T>::SequenceInterface::genericInsert(const Value& value, unsigned long index) {
    sequence_.insert(sequence_.begin() + index, value.getValue<T>());
}

// A unique sequence a, b stays as it is when index 1 is to become a. The index is checked before
// that test, so a bad one raises in either case.
template <class T>
void PrimitiveSequence<T>::SequenceInterface::genericReplace(const Value& value, unsigned long index) {
    const T member = value.getValue<T>();
    T& slot = sequence_.values_[(sequence_.begin() + index).indexIn(sequence_, sequence_.size())];
    if (!sequence_.unique_ || sequence_.find(member) == sequence_.end())
        sequence_.change([&] { slot = member; });
}

template <class T>
void PrimitiveSequence<T>::SequenceInterface::genericRemoveAt(unsigned long index) {
    sequence_.erase(sequence_.begin() + index);
}

template <class T>
int PrimitiveSequence<T>::SequenceInterface::genericIndexOf(const Value& value) const {
    const iterator found = sequence_.find(value.getValue<T>());
    return found == sequence_.end() ? -1 : static_cast<int>(found.index());
}

// The caller must take over the new object. An unordered property gets a set whether or not it is
// unique.
template <class T>
AbstractOwnedCollection* createPrimitiveCollection(const ModelElement& owner,
                                                   const meta::Property& property) {
    if (property->isOrdered())
        return new PrimitiveSequence<T>(owner, property);
    return new PrimitiveSet<T>(owner, property);
}

#define INSTANTIATE(T)                                                                                       \
    KOVVISUAL_PRIMITIVE_COLLECTIONS(template, KovVisual::T)                                                  \
    template AbstractOwnedCollection* createPrimitiveCollection<KovVisual::T>(const ModelElement&,           \
                                                                              const meta::Property&);
KOVVISUAL_VALUE_TYPES(INSTANTIATE)

} // namespace qz::zero
