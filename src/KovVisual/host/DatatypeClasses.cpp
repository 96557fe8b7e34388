#include "KovVisual/host/DatatypeClasses.hpp"

namespace kelos::factory::impl {

KelosConstructor::KelosConstructor(const char* name, const char* type, Invoker::Call call)
    : KelosMethod(name, MethodAttributes(), ""), invoker_{call, {}, false} {
    Invoker::createSignature("", type, {nullptr}, signature);
}

void KelosConstructor::invoke(const COSClient* client, int& outputCount, COSValue* outputs, int inputCount,
                              const COSValue* inputs) const {
    invoker_.call(&invoker_, client, outputCount, outputs, inputCount, inputs);
}

} // namespace kelos::factory::impl

namespace KovVisual::hx {
namespace {

using namespace kelos::factory;

template <class D>
using Comparison = bool (D::*)(const D&) const;

template <class D>
void invokeConstructor(const impl::Invoker*, const kelos::COSClient*, int& outputCount, COSValue* outputs,
                       int, const COSValue*) {
    impl::validateSelfPointer(outputs);
    const char* type = HostValue<D>::type();
    auto* value = static_cast<D*>(nativeValueOf(outputs[0].array(), type));
    std::unique_ptr<D> created;
    if (value)
        *value = D();
    else
        value = (created = std::make_unique<D>()).get();
    basic::BindingRegistry::announceForConstructor(value, makeInternedFromCString(type), outputs[0].array(),
                                                   false);
    created.release(); // now the host object's
    if (outputCount == 0)
        outputCount = 1;
}

template <class D>
void invokeComparison(const impl::Invoker* invoker, const kelos::COSClient*, int& outputCount,
                      COSValue* outputs, int inputCount, const COSValue* inputs) {
    kelos::requireInputs(HostValue<D>::type(), 2, inputCount);
    const auto* self = static_cast<const D*>(nativeValueOf(inputs[0].array(), HostValue<D>::type()));
    impl::validateSelfPointer(self, invoker);
    const auto compare = std::any_cast<Comparison<D>>(invoker->target);
    setResult((self->*compare)(HostValue<D>::fromHost(inputs[1])), outputCount, outputs);
}

} // namespace

template <class D>
void DatatypeWrapper<D>::registerClass(kelos::COSPackage* package) {
    addClass<DatatypeWrapper, D>(*package);
}

template <class D>
void DatatypeWrapper<D>::defineClass(kelos::COSClass* hostClass, const kelos::COSClient*) {
    const char* type = HostValue<D>::type();
    kelos::factory::detail::initStringDataTypes();
    hostClass->addMethod(
        std::make_unique<impl::KelosConstructor>(hostClass->getName(), type, &invokeConstructor<D>));

    forEach(fieldsOf<D>, [&]<class F>(const F& field) {
        using T = typename F::Type;
        addAdaptedProperty<T, D>(
            *hostClass, field.info.row().name, [](D* self) { return F::get(*self); },
            [](D* self, T value) { F::set(*self, value); }, impl::PropertyImplBase::PART_OF_VALUE);
    });

    const std::pair<const char*, Comparison<D>> comparisons[] = {
        {"eq", &D::operator== }, {"ne", &D::operator!= }, {"lt", &D::operator<} };
    for (const auto& [name, comparison] : comparisons)
        addMethod(*hostClass, name, 0, kelos::types::logical, {type, type}, comparison, &invokeComparison<D>);
}

#define INSTANTIATE(D) template class DatatypeWrapper<D>;
KOVVISUAL_DATATYPES(INSTANTIATE)

} // namespace KovVisual::hx
