#pragma once

#include "platform/model/Serializers.hpp"

// What weaving registers for each type. The layers above define and instantiate these.

namespace qz::zero {

/// A new, empty collection, owned by the caller: a sequence for an ordered property, else a set.
template <class T>
AbstractOwnedCollection* createPrimitiveCollection(const ModelElement& owner, const meta::Property& property);
template <class T>
AbstractOwnedCollection* createElementCollection(const ModelElement& owner, const meta::Property& property);

template <class T>
std::unique_ptr<ModelElement::Builder> createBuilder(const Model& model);

} // namespace qz::zero

namespace KovVisual {

template <class D>
void registerDatatypeSerializer(qz::zero::meta::PropertySerializerRegistry&, const qz::zero::meta::Type&);

/// By name under the key "", by number under "ID" and by public identifier under "PublicID".
template <class E>
void registerEnumSerializers(qz::zero::meta::PropertySerializerRegistry&, const qz::zero::meta::Type&);

} // namespace KovVisual
