#include "platform/classes/Factory.hpp"

#include "platform/foundation/HostError.hpp"

namespace kelos::factory {

void* ValueClassInfo::copyInstance(const void* source, Copier copier) const {
    std::unique_ptr<void, void (*)(void*)> storage(::operator new(size_), ::operator delete);
    (copier ? copier : copier_)(storage.get(), source);
    return storage.release();
}

namespace impl {

void Invoker::createSignature(const char* inputNames, const char* resultType,
                              std::initializer_list<const char*> inputTypes,
                              COSMethodSignaturePtr& signature) {
    auto created = COSMethodSignature::createMethodSignature();
    created->inputNames = inputNames;
    created->outputs.push_back(internal::makeInterned(resultType));
    for (const char* type : inputTypes)
        if (type)
            created->inputs.push_back(internal::makeInterned(type));
    signature = std::move(created);
}

void validateSelfPointer(const void* self, const Invoker*) {
    if (!self)
        zvErrMsgId(component_ZORBEL::catalog_class::key_InvalidHandle());
}

MethodAttributes MethodImpl::adjusted(std::uint32_t word, bool isMember) noexcept {
    if (isMember)
        return MethodAttributes(word & ~Bit::SELF_IS_FIRST_INPUT);
    return MethodAttributes(word & Bit::SELF_IS_FIRST_INPUT ? word : word | Bit::STATIC);
}

Getter::~Getter() = default;
Setter::~Setter() = default;

} // namespace impl
} // namespace kelos::factory
