#pragma once

#include "KovVisual/host/Adapters.hpp"

namespace kelos::factory::impl {

/// The constructor of a value class, which takes no inputs.
class KelosConstructor final : public KelosMethod {
public:
    KelosConstructor(const char* name, const char* type, Invoker::Call call);

    void invoke(const COSClient* client, int& outputCount, COSValue* outputs, int inputCount,
                const COSValue* inputs) const override;

private:
    Invoker invoker_;
};

} // namespace kelos::factory::impl

namespace KovVisual::hx {

/// The host class of datatype D: a constructor, a property per field, and "eq", "ne" and "lt".
template <class D>
class DatatypeWrapper final : public kelos::factory::NonHandleClassInfo<D, D> {
public:
    using kelos::factory::NonHandleClassInfo<D, D>::NonHandleClassInfo;

    static void registerClass(kelos::COSPackage* package);
    void defineClass(kelos::COSClass* hostClass, const kelos::COSClient* client) override;
};

/// `AxisLimitsWrapper` and its like.
#define KOVVISUAL_DECLARE(D)                                                                                 \
    extern template class DatatypeWrapper<D>;                                                                \
    using D##Wrapper = DatatypeWrapper<D>;
KOVVISUAL_DATATYPES(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace KovVisual::hx
