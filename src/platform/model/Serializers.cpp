/*
 * Keeps one process-wide table of serializers by type, each entry holding property serializers by
 * key and at most one datatype serializer. One mutex guards registration and lookup.
 */
#include "platform/model/Serializers.hpp"

#include "platform/foundation/NeverDestroyed.hpp"

namespace qz::zero::meta {

PropertySerializer::~PropertySerializer() = default;
DatatypeSerializer::~DatatypeSerializer() = default;

PropertySerializerRegistry& PropertySerializerRegistry::getInstance() {
    return foundation::processWide<PropertySerializerRegistry>();
}

void PropertySerializerRegistry::registerPropertySerializer(const Type& type,
                                                            std::unique_ptr<PropertySerializer> serializer,
                                                            std::string_view key) {
    const std::lock_guard lock(mutex_);
    // An existing key is left alone by emplace; the surplus serializer is destroyed, and pointers
    // handed out earlier stay valid.
    entries_[type].byKey.emplace(key, std::move(serializer));
}

void PropertySerializerRegistry::registerDatatypeSerializer(const Type& type,
                                                            std::unique_ptr<DatatypeSerializer> serializer) {
    const std::lock_guard lock(mutex_);
    if (auto& slot = entries_[type].fields; !slot)
        slot = std::move(serializer);
}

const PropertySerializer* PropertySerializerRegistry::getPropertySerializer(const Type& type,
                                                                            std::string_view key) const {
    // The lock covers the search alone. The returned pointer outlives it because registered
    // serializers are neither replaced nor removed.
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(type);
    if (entry == entries_.end())
        return nullptr;
    const auto found = entry->second.byKey.find(key);
    return found == entry->second.byKey.end() ? nullptr : found->second.get();
}

const DatatypeSerializer* PropertySerializerRegistry::getDatatypeSerializer(const Type& type) const {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(type);
    // A type with only property serializers has an entry whose fields is null, so the answer is
    // null there too.
    return entry == entries_.end() ? nullptr : entry->second.fields.get();
}

} // namespace qz::zero::meta
