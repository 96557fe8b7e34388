/*
 * Turns enumeration values into text and back in three forms: the literal's name, its number and
 * its public id. The shared base unboxes a value and passes it to serializeEnum, or boxes what
 * parseEnum returns, so a subclass deals with plain values only. Writing accepts a number that has
 * no literal, but reading does not. registerEnumSerializers gives a registry one serializer of
 * each form, each under its own key.
 */
#include "KovVisual/package/Factories.hpp"
#include "KovVisual/types/Boxing.hpp"
#include "platform/foundation/Text.hpp"

#include <boost/lexical_cast.hpp>

namespace qz::zero::meta {
namespace {

/// Boxes the values of enumeration E; a subclass supplies their text form. It owns a reference to the
/// enumeration and reads the literals from it on every call.
template <class E>
class DefaultPropertySerializer : public PropertySerializer {
public:
    explicit DefaultPropertySerializer(const Type& type) : type_(elementCast<Enum>(type)) {}

    std::u16string serializeValue(const Value& value) const override {
        return serializeEnum(value.getValue<E>());
    }
    // Literals are looked up in `type_`, while the box gets the type that the caller passes. Text
    // that fails to parse raises before anything is boxed.
    Value parseValue(const std::u16string& text, const Type& type) const override {
        return Value::box(type, parseEnum(text));
    }
    /// No text stands for "no value", not even the empty one.
    Value parseOptionalValue(const std::u16string& text, const Type& type) const override {
        return parseValue(text, type);
    }
    Value createEmptyOptionalValue(const Type& type) const override { return Value(type); }
    /// 0, even where that is no literal.
    Value createDefaultValue(const Type& type) const override { return Value::box(type, E{}); }
    Value combineAsUnmanagedSequenceValue(const Type& type, const std::vector<Value>& values) const override {
        return Value::combine<std::vector<E>>(type, values);
    }
    // A set drops duplicates and orders by number, so 2, 0, 2 becomes 0, 2; the sequence above
    // keeps all three.
    Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& values) const override {
        return Value::combine<std::set<E>>(type, values);
    }

    virtual std::u16string serializeEnum(const E& value) const = 0;
    virtual E parseEnum(const std::u16string& text) const = 0;

protected:
    // Null when no literal has the number, so callers must test the result.
    EnumLiteral literalOf(E value) const {
        return type_->getLiteralByValue(static_cast<std::int32_t>(value));
    }

    // Every parseEnum ends here. A missing literal raises the same exception as text that is no
    // number, so callers need to handle only one.
    static E valueOf(const EnumLiteral& literal) {
        if (!literal)
            throw ksboost::bad_lexical_cast();
        return static_cast<E>(literal->getValue());
    }

    const Enum type_;
};

// A value without a literal is written as empty text, which loses its number.
template <class E>
class EnumPropertySerializerAsName final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

    std::u16string serializeEnum(const E& value) const override {
        const EnumLiteral literal = this->literalOf(value);
        return literal ? literal->getName() : u"";
    }
    E parseEnum(const std::u16string& text) const override {
        return this->valueOf(this->type_->getLiterals()[text]);
    }
};

template <class E>
class EnumPropertySerializerAsValue final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

    // The cast to int makes the output a number: TickPosition::HIDE, counted up from OUTSIDE = 1,
    // is written as "3". Digits and a minus sign are ASCII, so copying them one by one into UTF-16
    // is exact.
    std::u16string serializeEnum(const E& value) const override {
        const auto digits = ksboost::lexical_cast<std::string>(static_cast<int>(value));
        return {digits.begin(), digits.end()};
    }
    E parseEnum(const std::u16string& text) const override {
        // Malformed UTF-16 is no number either, and fails like any other such text.
        const int number = ksboost::lexical_cast<int>(fl::i18n::printable(text));
        // Casting the number directly would let any integer through; the lookup admits only those
        // of literals.
        return this->valueOf(this->type_->getLiteralByValue(number));
    }
};

template <class E>
class EnumPropertySerializerAsPublicId final : public DefaultPropertySerializer<E> {
public:
    using DefaultPropertySerializer<E>::DefaultPropertySerializer;

    std::u16string serializeEnum(const E& value) const override {
        const EnumLiteral literal = this->literalOf(value);
        return literal ? literal->getPublicIdOrName() : u"";
    }
    E parseEnum(const std::u16string& text) const override {
        return this->valueOf(this->type_->getLiteralByPublicId(text));
    }
};

} // namespace
} // namespace qz::zero::meta

namespace KovVisual {

template <class E>
void registerEnumSerializers(meta::PropertySerializerRegistry& registry, const meta::Type& type) {
    using namespace qz::zero::meta;
    registry.registerPropertySerializer(type, std::make_unique<EnumPropertySerializerAsName<E>>(type), "");
    registry.registerPropertySerializer(type, std::make_unique<EnumPropertySerializerAsValue<E>>(type), "ID");
    registry.registerPropertySerializer(type, std::make_unique<EnumPropertySerializerAsPublicId<E>>(type),
                                        "PublicID");
}

// The template's body is visible only in this file, so an enumeration missing from the list would
// fail at link time.
#define INSTANTIATE(E)                                                                                       \
    template void registerEnumSerializers<E>(meta::PropertySerializerRegistry&, const meta::Type&);
KOVVISUAL_ENUMERATIONS(INSTANTIATE)

} // namespace KovVisual
