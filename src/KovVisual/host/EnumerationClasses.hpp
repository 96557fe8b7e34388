#pragma once

#include "KovVisual/host/Adapters.hpp"

#include <mutex>
#include <string>

namespace qz::zero::hx {

/// An enumeration's constructor: it leaves its one input to the constructor of the built-in superclass.
class EnumConstructor final : public kelos::COSMethodInfo, public kelos::HostAllocated {
public:
    /// Owns neither argument.
    EnumConstructor(kelos::COSClass& hostClass, const char* superclassName);

    const char* getName() const override { return hostClass_.getName(); }
    const kelos::COSMethodSignature* getMethodSignature() const override { return signature_.get(); }
    void invoke(const kelos::COSClient* client, int& outputCount, kelos::COSValue* outputs, int inputCount,
                const kelos::COSValue* inputs) const override;
    bool isFirstArgDispatch() const override { return false; }

private:
    kelos::COSMethodSignaturePtr signature_;
    kelos::COSClass& hostClass_;
    const char* superclassName_;
};

/// One literal. It owns its host instance, which is made when it is first asked for.
class EnumLiteralInfo final : public kelos::COSEnumInfo {
public:
    EnumLiteralInfo(std::string_view name, std::int32_t value, const kelos::COSClass& hostClass,
                    const kelos::COSClient* client)
        : name_(name), className_(hostClass.getInternedName()), client_(client), value_(value) {}

    const char* getName() const override { return name_.c_str(); }
    const zvArray* getEnumValue() const override;

private:
    std::string name_;
    kelos::COSName className_;
    const kelos::COSClient* client_;
    mutable std::mutex mutex_;
    mutable matrix::ArrayPtr instance_;
    std::int32_t value_;
};

// Neither needs to know its enumeration's C++ type.
template <class E>
using Ctor = EnumConstructor;
template <class E>
using QZ0EnumValueInfo = EnumLiteralInfo;

/// A host class built on "int32". Its objects are their numbers and have no native value.
template <class E>
class QZ0EnumInfo : public kelos::factory::NonHandleClassInfo<E, E> {
public:
    using kelos::factory::NonHandleClassInfo<E, E>::NonHandleClassInfo;

    void defineClass(kelos::COSClass* hostClass, const kelos::COSClient*) override {
        if (superclassName_.empty())
            superclassName_ = KovVisual::hx::classNameOfType(kelos::types::int32);
        hostClass->addSuperclass(kelos::internal::makeInterned(superclassName_), 0, 0, 1);
        hostClass->addMethod(std::make_unique<Ctor<E>>(*hostClass, superclassName_.c_str()));
    }
    void* createInstance() override { return nullptr; }
    void destroyInstance(void*) override {}
    bool isEnumeration() const override { return true; }
    bool isConstructedOnLoad() const override { return false; }

private:
    std::string superclassName_;
};

} // namespace qz::zero::hx

namespace KovVisual::hx {

/// The host class of enumeration E: its literals, and "getValue", "getLiteral" and "getPublicIdentifier".
template <class E>
class EnumerationWrapper final : public qz::zero::hx::QZ0EnumInfo<E> {
public:
    using qz::zero::hx::QZ0EnumInfo<E>::QZ0EnumInfo;

    /// Also installs the conversions from a literal's name, in place of any earlier ones.
    static void registerClass(kelos::COSPackage* package);
    void defineClass(kelos::COSClass* hostClass, const kelos::COSClient* client) override;
};

/// `AxisColorWrapper` and its like.
#define KOVVISUAL_DECLARE(E)                                                                                 \
    extern template class EnumerationWrapper<E>;                                                             \
    using E##Wrapper = EnumerationWrapper<E>;
KOVVISUAL_ENUMERATIONS(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace KovVisual::hx
