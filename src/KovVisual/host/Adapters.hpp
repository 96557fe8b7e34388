#pragma once

#include "KovVisual/host/Conversions.hpp"

#include <memory>

namespace kelos::factory::impl {

/// The native C behind a host object, for the length of one access: the datatype value itself, or a handle
/// of the element. An object with nothing behind it raises the host's invalid-handle error.
template <class C>
class Self {
    static constexpr bool isElement = qz::zero::ElementHandle<C>;

public:
    explicit Self(const COSInterface* object) {
        using namespace KovVisual::hx;
        if constexpr (isElement) {
            self_ = elementFromHostObject<C>(object);
            validateSelfPointer(self_.get());
        } else {
            const COSName name = makeInternedFromCString(HostValue<C>::type());
            self_ = object ? static_cast<C*>(object->getNativeObject(name)) : nullptr;
            validateSelfPointer(self_);
        }
    }

    C* get() noexcept {
        if constexpr (isElement)
            return &self_;
        else
            return self_;
    }

private:
    std::conditional_t<isElement, C, C*> self_{};
};

using ReleaseHook = void (*)(const COSClient* client, COSValue value);

/// Reads a property of type T of a C through a plain function.
template <class T, class C, class F = T (*)(C*), class R = T>
class AdaptedClassGetter final : public Getter {
    using Host = KovVisual::hx::HostValue<R>;

public:
    AdaptedClassGetter(F function, ReleaseHook release) noexcept : function_(function), release_(release) {}

    COSValue get(COSInterface* object) const override {
        return Host::toHost(function_(Self<C>(object).get()));
    }
    const char* getType() const override { return Host::type(); }
    void releaseValue(const COSClient* client, COSValue value) const override {
        if (release_)
            release_(client, value);
        if (Host::isArray)
            zvDestroyArray(value.array());
    }
    Enumeration<COSInterface*> getAsEnumeration(COSInterface* object) const override {
        function_(Self<C>(object).get());
        return Enumeration<COSInterface*>();
    }
    int getZero() const override { return 0; }

private:
    F function_;
    ReleaseHook release_;
};

template <class T, class C, class F = void (*)(C*, T)>
class AdaptedClassSetter final : public Setter {
    using Host = KovVisual::hx::HostValue<T>;

public:
    explicit AdaptedClassSetter(F function) noexcept : function_(function) {}

    void set(COSInterface* object, COSValue value) const override {
        Self<C> self(object);
        function_(self.get(), Host::fromHost(value));
    }
    const char* getType() const override { return Host::type(); }

private:
    F function_;
};

} // namespace kelos::factory::impl

namespace KovVisual::hx {

template <class T, class C>
void addAdaptedProperty(kelos::COSClassBuilder& builder, std::string_view name, T (*get)(C*),
                        void (*set)(C*, T), unsigned attributes,
                        kelos::factory::impl::ReleaseHook release = nullptr) {
    using namespace kelos::factory::impl;
    builder.addProperty(std::make_unique<PropertyImpl>(
        std::string(name), attributes, "", std::make_unique<AdaptedClassGetter<T, C>>(get, release),
        std::make_unique<AdaptedClassSetter<T, C>>(set)));
}

/// Adds a method with unnamed inputs that runs `target` through the invoker `call`.
template <class Function>
void addMethod(kelos::COSClassBuilder& builder, const char* name, std::uint32_t attributes,
               const char* resultType, std::initializer_list<const char*> inputTypes, Function target,
               kelos::factory::impl::Invoker::Call call) {
    auto method = std::make_unique<kelos::factory::impl::MethodImpl>(name, attributes, target, call);
    kelos::factory::impl::Invoker::createSignature("", resultType, inputTypes, method->signature);
    builder.addMethod(std::move(method));
}

/// Hands the package a new class info of class Wrapper for the package's type T.
template <class Wrapper, class T>
void addClass(kelos::COSPackage& package) {
    package.addClass(
        std::make_unique<Wrapper>(std::string(metamodel::nameOf<T>), metamodel::dottedName<T>.data()),
        kelos::COSPackage::NATIVE_CLASS);
}

} // namespace KovVisual::hx
