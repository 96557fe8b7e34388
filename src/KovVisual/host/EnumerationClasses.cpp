#include "KovVisual/host/EnumerationClasses.hpp"

using kelos::internal::makeInterned;

namespace qz::zero::hx {

EnumConstructor::EnumConstructor(kelos::COSClass& hostClass, const char* superclassName)
    : signature_(kelos::COSMethodSignature::createMethodSignature()), hostClass_(hostClass),
      superclassName_(superclassName) {
    signature_->inputs.push_back(makeInterned(kelos::types::any));
    signature_->outputs.push_back(hostClass.getInternedName());
}

void EnumConstructor::invoke(const kelos::COSClient*, int&, kelos::COSValue* outputs, int inputCount,
                             const kelos::COSValue* inputs) const {
    kelos::requireInputs(getName(), 1, inputCount);
    kelos::factory::impl::validateSelfPointer(outputs);
    const kelos::COSName superclass = makeInterned(superclassName_);
    const auto& constructor =
        kelos::cosiToMethod(kelos::COSClass::requireClass(superclass).findMethods(superclass).nextElement());
    kelos::SuperclassConstructorCall call{superclass, &constructor, 1, outputs, 1, inputs};
    hostClass_.invokeSuperclassConstructors(omGetArrayElement(outputs[0].array(), 0), 1, &call, 0);
}

const zvArray* EnumLiteralInfo::getEnumValue() const {
    const std::lock_guard lock(mutex_);
    if (!instance_) {
        const matrix::ArrayPtr number(zvCreateNumericScalar(zvINT32_CLASS, zvREAL));
        matrix::mutableElements<std::int32_t>(number.get())[0] = value_;
        const zvArray* input = number.get();
        instance_.reset(omConstructObjectWithClient(className_, 1, &input, client_));
    }
    return instance_.get();
}

} // namespace qz::zero::hx

namespace KovVisual::hx {
namespace {

using namespace kelos::factory;

template <class E>
const meta::Enum& metaEnum() {
    return MetaPackageVop_preferences::getInstance().get<meta::Enum>(metamodel::slotOf<E>);
}

void installConversions(const char* className, const meta::Enum& enumeration) {
    const kelos::COSClass& hostClass = kelos::COSClass::requireClass(makeInterned(className));
    hostClass.getIterator();
    const kelos::COSName any = makeInterned(kelos::types::any);
    for (const char* suffix : {"", " property", " scalar"}) {
        auto converter = std::make_unique<qz::zero::hx::FromAnyAsStringTypeConverter>(hostClass, enumeration);
        const kelos::COSName target = makeInterned(std::string(className) + suffix);
        if (kelos::COSTypeRepository::getConversion(any, target))
            kelos::COSTypeRepository::removeConversion(any, target);
        kelos::COSTypeRepository::addConversion(any, target, std::move(converter));
    }
}

template <class E>
int getValue(E value) {
    return static_cast<int>(value);
}

template <class E>
std::u16string getLiteral(E value) {
    const meta::EnumLiteral literal = metaEnum<E>()->getLiteralByValue(getValue(value));
    return literal ? literal->getName() : u"";
}

template <class E>
std::u16string getPublicIdentifier(E value) {
    const meta::EnumLiteral literal = metaEnum<E>()->getLiteralByValue(getValue(value));
    return literal ? literal->getPublicIdOrName() : u"";
}

/// These methods store nothing, so an input that is empty or of another class simply counts as 0.
template <class E, class Result>
void invokeOnValue(const impl::Invoker* invoker, const kelos::COSClient*, int& outputCount, COSValue* outputs,
                   int inputCount, const COSValue* inputs) {
    kelos::requireInputs(HostValue<E>::type(), 1, inputCount);
    const auto numbers = numbersOf(inputs[0].array(), HostValue<E>::type());
    const auto value = static_cast<E>(numbers && !numbers->empty() ? numbers->front() : 0);
    setResult(std::any_cast<Result (*)(E)>(invoker->target)(value), outputCount, outputs);
}

template <class E, class Result>
void addValueMethod(kelos::COSClass& hostClass, const char* name, Result (*function)(E)) {
    addMethod(hostClass, name, MethodAttributes::HIDDEN | MethodAttributes::SELF_IS_FIRST_INPUT,
              HostValue<Result>::type(), {nullptr, HostValue<E>::type()}, function,
              &invokeOnValue<E, Result>);
}

} // namespace

template <class E>
void EnumerationWrapper<E>::registerClass(kelos::COSPackage* package) {
    addClass<EnumerationWrapper, E>(*package);
    installConversions(HostValue<E>::type(), metaEnum<E>());
}

template <class E>
void EnumerationWrapper<E>::defineClass(kelos::COSClass* hostClass, const kelos::COSClient* client) {
    qz::zero::hx::QZ0EnumInfo<E>::defineClass(hostClass, client);
    for (const metamodel::Row& literal : metamodel::membersOf(metamodel::slotOf<E>))
        hostClass->addEnumerationLiteral(std::make_unique<qz::zero::hx::QZ0EnumValueInfo<E>>(
            literal.name, literal.value, *hostClass, client));
    kelos::factory::detail::initStringDataTypes();
    addValueMethod(*hostClass, "getValue", &getValue<E>);
    addValueMethod(*hostClass, "getLiteral", &getLiteral<E>);
    addValueMethod(*hostClass, "getPublicIdentifier", &getPublicIdentifier<E>);
}

#define INSTANTIATE(E) template class EnumerationWrapper<E>;
KOVVISUAL_ENUMERATIONS(INSTANTIATE)

} // namespace KovVisual::hx
