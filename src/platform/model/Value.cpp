/*
 * Copies, moves, compares and checks boxed values whose static type is unknown here, by calling
 * the function pointers stored beside the payload. A reflective payload is converted to its native
 * form through the registered serializer before it is compared or hashed, so that both forms of a
 * datatype can match. The check functions return silently on a fit and otherwise end in
 * raiseIncompatible.
 */
#include "platform/model/Value.hpp"

#include "platform/model/Messages.hpp"
#include "platform/model/MetaRegistry.hpp"
#include "platform/model/Serializers.hpp"

namespace qz::zero {

Value::Value(const Value& other)
    : ValueMeta(other), payload_(other.payload_ ? other.cloner_(other.payload_) : nullptr),
      deleter_(other.deleter_), cloner_(other.cloner_), comparator_(other.comparator_),
      extractor_(other.extractor_), hasher_(other.hasher_) {}

// Nulling the source's payload keeps its destructor from deleting what now belongs to this value.
Value::Value(Value&& other) noexcept
    : ValueMeta(std::move(other)), payload_(std::exchange(other.payload_, nullptr)), deleter_(other.deleter_),
      cloner_(other.cloner_), comparator_(other.comparator_), extractor_(other.extractor_),
      hasher_(other.hasher_) {}

// The parameter is already a complete value, so a cloner that throws does so before the old
// payload is destroyed, and assigning a value to itself works.
Value& Value::operator=(Value other) noexcept {
    std::destroy_at(this);
    return *std::construct_at(this, std::move(other));
}

bool Value::operator==(const Value& other) const {
    if (getType() != other.getType() || getKind() != other.getKind())
        return false;
    if (!payload_ || !other.payload_)
        return payload_ == other.payload_;
    // Converts one side at a time; the nested comparison then converts the other side if that is
    // reflective too.
    if (isReflective())
        return toNative(payload_) == other;
    if (other.isReflective())
        return *this == toNative(other.payload_);
    return comparator_(payload_, other.payload_);
}

void Value::raiseIncompatible(const meta::Type& type) {
    reportException(qz0::messages::CannotCastIncompatibleTypes(type.get() ? type->getQualifiedName() : u""));
}

Value Value::toNative(const void* reflectivePayload) {
    auto native = static_cast<const ReflectiveDataType*>(reflectivePayload)->toNonReflectiveDataTypeValue();
    if (!native)
        raiseIncompatible({});
    return std::move(*native);
}

void Value::checkRegistered(std::u16string_view name, ValueFlags kind, bool orEmpty) const {
    const bool kindFits = getKind() == kind || (orEmpty && getKind() == ValueFlags::Optional);
    // A kind other than Single also needs the value to be unmanaged.
    const bool ownershipFits = kind == ValueFlags::Single || !isManaged();
    // The name is that of an enumeration or datatype, so a class can never be the registered type.
    if (!kindFits || !ownershipFits || !getType() ||
        getType() != meta::MetaRegistry::getInstance().getType(name))
        raiseIncompatible(getType());
}

void Value::checkPrimitive(meta::PrimitiveType& standard, std::u16string_view name,
                           bool orEnumeration) const {
    if (getKind() != ValueFlags::Single || !getType())
        raiseIncompatible(getType());
    // `standard` is the caller's cache: the registry is asked by name while it is still null.
    if (!standard)
        standard = meta::internal::getPrimitiveTypeFromMetaRegistry(name);
    if (getType() != standard && !(orEnumeration && internal::isEnumType(getType())))
        raiseIncompatible(getType());
}

void Value::checkElement(const meta::Class& expected) const {
    const auto type = elementCast<meta::Class>(getType());
    if (getKind() > ValueFlags::Single || !type || !type->conformsTo(expected))
        raiseIncompatible(getType());
}

ksboost::optional<Value> ReflectiveDataType::toNonReflectiveDataTypeValue() const {
    const auto* serializer = meta::PropertySerializerRegistry::getInstance().getDatatypeSerializer(type);
    if (!serializer)
        return ksboost::none;
    Value native = serializer->createDefaultValue();
    // Each result feeds the next call, so a property without an entry in `fields` keeps the
    // serializer's default.
    for (const auto& [property, field] : fields)
        native = serializer->setPropertyValue(native, property, field);
    return native;
}

} // namespace qz::zero

std::size_t
std::hash<qz::zero::ReflectiveDataType>::operator()(const qz::zero::ReflectiveDataType& value) const {
    const auto native = value.toNonReflectiveDataTypeValue();
    // Without a serializer the hash is 0; such values merely collide.
    return native ? native->hash() : 0;
}
