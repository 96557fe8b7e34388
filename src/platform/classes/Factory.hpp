#pragma once

#include "platform/classes/Infos.hpp"

#include <any>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>

// The building blocks from which a library assembles its host classes.

namespace kelos::factory {

class KelosFactoryClassInfo : public COSClassInfo, public HostAllocated {
public:
    KelosFactoryClassInfo(std::string name, std::string fullName)
        : name_(std::move(name)), fullName_(std::move(fullName)) {}

    const char* getName() const override { return name_.c_str(); }
    const char* getFullName() const override { return fullName_.c_str(); }
    const char* getQualifiedName() const override { return getFullName(); }
    bool isFactoryClassInfo() const override { return true; }

private:
    std::string name_;
    std::string fullName_;
};

/// Constructs, in raw storage, a copy of a native value.
using Copier = void (*)(void* destination, const void* source);

struct DataTypePolicy;

template <class Policy>
struct Marshaler {
    template <class T>
    static void copier(void* destination, const void* source) {
        ::new (destination) T(*static_cast<const T*>(source));
    }
};

/// A class whose objects each own a native value, which is copied along with them.
class ValueClassInfo : public KelosFactoryClassInfo {
public:
    bool isHandleClass() const override { return false; }

    /// A new instance, to be given to `destroyInstance`. A null `copier` means the class's own.
    void* copyInstance(const void* source, Copier copier = nullptr) const;

protected:
    ValueClassInfo(std::string name, std::string fullName, std::size_t size, Copier copier)
        : KelosFactoryClassInfo(std::move(name), std::move(fullName)), size_(size), copier_(copier) {}

private:
    std::size_t size_;
    Copier copier_;
};

template <class T, class Stored>
class NonHandleClassInfo : public ValueClassInfo {
public:
    NonHandleClassInfo(std::string name, std::string fullName)
        : ValueClassInfo(std::move(name), std::move(fullName), sizeof(Stored),
                         &Marshaler<DataTypePolicy>::copier<Stored>) {}

    void* createInstance() override { return new Stored(); }
    void destroyInstance(void* instance) override { delete static_cast<Stored*>(instance); }
};

/// A class whose objects are bound to native objects that live on their own.
template <class T, bool OwnsInstances>
class HandleClassInfo : public KelosFactoryClassInfo {
public:
    using KelosFactoryClassInfo::KelosFactoryClassInfo;
    bool isHandleClass() const override { return true; }
};

class MethodAttributes {
public:
    enum Bit : std::uint32_t {
        UNLOCKED = 0x1,
        HIDDEN = 0x2,
        SEALED = 0x4,
        STATIC = 0x8,
        ABSTRACT = 0x10,
        DESTRUCTIBLE = 0x20,
        PACKAGE = 0x40,
        PRIVATE = 0x80,
        PROTECTED = 0x100,
        OVERRIDES_ALL_SIGNATURES = 0x200,
        SELF_IS_FIRST_INPUT = 0x1000,
    };

    explicit MethodAttributes(std::uint32_t bits = 0) noexcept : word(bits) {}
    virtual ~MethodAttributes() = default;

    virtual bool isLocked() const { return !(word & UNLOCKED); }
    virtual bool doesMethodOverrideAllSignatures() const { return word & OVERRIDES_ALL_SIGNATURES; }

    std::uint32_t word;
};

class KelosMethod : public COSMethodInfo, public HostAllocated {
public:
    KelosMethod(const char* name, MethodAttributes attributes, const char* description)
        : name_(name), description_(description), attributes_(attributes) {}

    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return description_.c_str(); }
    Access getMemberAccess() const override {
        return accessOf(attributes_.word, Bit::PRIVATE, Bit::PROTECTED, Bit::PACKAGE);
    }
    const COSMethodSignature* getMethodSignature() const override { return signature.get(); }
    bool isStatic() const override { return attributes_.word & Bit::STATIC; }
    bool isAbstract() const override { return attributes_.word & Bit::ABSTRACT; }
    bool isSealed() const override { return attributes_.word & Bit::SEALED; }
    bool isVisible() const override { return !(attributes_.word & Bit::HIDDEN); }
    bool isDestructible() const override { return attributes_.word & Bit::DESTRUCTIBLE; }
    bool isLocked() const override { return attributes_.isLocked(); }
    bool doesMethodOverrideAllSignatures() const override {
        return attributes_.doesMethodOverrideAllSignatures();
    }

    COSMethodSignaturePtr signature;

protected:
    using Bit = MethodAttributes::Bit;

private:
    std::string name_;
    std::string description_;
    MethodAttributes attributes_;
};

namespace impl {

/// How a method reaches its function: `call` converts the values and calls `target`.
struct Invoker {
    using Call = void (*)(const Invoker* self, const COSClient* client, int& outputCount, COSValue* outputs,
                          int inputCount, const COSValue* inputs);

    /// Null input types are left out.
    static void createSignature(const char* inputNames, const char* resultType,
                                std::initializer_list<const char*> inputTypes,
                                COSMethodSignaturePtr& signature);

    Call call = nullptr;
    std::any target;
    bool selfFlag = false;
};

/// Raises the host's invalid-handle error when a call has no native object to work on.
void validateSelfPointer(const void* self, const Invoker* invoker = nullptr);

/// A method that hands every call to its invoker.
class MethodImpl : public KelosMethod {
public:
    /// A plain function makes a static method, unless the attributes say that it takes the object first.
    template <class Function>
    MethodImpl(const char* name, std::uint32_t attributes, Function target, Invoker::Call call)
        : KelosMethod(name, adjusted(attributes, std::is_member_pointer_v<Function>), ""),
          invoker_{call, target,
                   !std::is_member_pointer_v<Function> && (attributes & Bit::SELF_IS_FIRST_INPUT)} {}

    void invoke(const COSClient* client, int& outputCount, COSValue* outputs, int inputCount,
                const COSValue* inputs) const override {
        invoker_.call(&invoker_, client, outputCount, outputs, inputCount, inputs);
    }

    const Invoker& getInvoker() const noexcept { return invoker_; }

private:
    static MethodAttributes adjusted(std::uint32_t word, bool isMember) noexcept;

    Invoker invoker_;
};

class Getter {
public:
    virtual COSValue get(COSInterface* object) const = 0;
    virtual const char* getType() const = 0;
    virtual ~Getter();
    virtual void releaseValue(const COSClient* client, COSValue value) const = 0;
    virtual Enumeration<COSInterface*> getAsEnumeration(COSInterface* object) const = 0;
    virtual int getZero() const = 0;
};

class Setter {
public:
    virtual void set(COSInterface* object, COSValue value) const = 0;
    virtual const char* getType() const = 0;
    virtual ~Setter();
};

/// Answers the host's questions about a property from its attribute word.
class PropertyImplBase : public COSPropInfo {
public:
    static constexpr std::uint32_t PART_OF_VALUE = 1 << 6;

    PropertyImplBase(const std::string& name, unsigned attributes, const char* description)
        : name_(name), description_(description), attributes_(attributes) {}

    const char* getName() const override { return name_.c_str(); }
    const char* getDescription() const override { return description_.c_str(); }
    const char* getDetailedDescription() const override { return getDescription(); }
    const COSValidator* getValidator() const override { return nullptr; }
    Access getGetAccess() const override { return accessOf(attributes_, 1 << 21, 1 << 22, 1 << 20); }
    ExtendedAccess getExtendedGetAccess() const override { return {getGetAccess(), {}, {}}; }
    Access getSetAccess() const override { return accessOf(attributes_, 1 << 24, 1 << 25, 1 << 23); }
    ExtendedAccess getExtendedSetAccess() const override { return {getSetAccess(), {}, {}}; }
    bool isHidden() const override { return bit(0); }
    bool hasInternalDefault() const override { return false; }
    bool isReadOnly() const override { return bit(1); }
    bool isComputed() const override { return bit(2); }
    bool isUnsaved() const override { return bit(3); }
    bool isAbstract() const override { return bit(4); }
    bool isSealed() const override { return bit(5); }
    bool isPartOfValue() const override { return attributes_ & PART_OF_VALUE; }
    bool isWarnOnCopyError() const override { return false; }
    bool reportsReads() const override { return bit(7); }
    bool reportsWrites() const override { return bit(8); }
    bool skipsEqualWrites() const override { return bit(9); }
    bool isLeftOutOfCopies() const override { return bit(10); }
    bool isLocked() const override { return !bit(11); }
    bool isNeverAmbiguous() const override { return false; }
    double getPartialMatchPriority() const override { return 1.0; }
    bool isCaseInsensitive() const override { return bit(12); }
    bool isLazy() const override { return bit(13); }
    bool isDeprecated() const override { return bit(14); }
    bool isWeakReference() const override { return false; }
    bool isInternal() const override { return bit(15); }
    bool isDestructible() const override { return true; }

private:
    bool bit(int position) const noexcept { return attributes_ >> position & 1; }

    std::string name_;
    std::string description_;
    std::uint32_t attributes_;
};

/// A property that owns the getter and setter through which it works.
class PropertyImpl final : public PropertyImplBase {
public:
    PropertyImpl(const std::string& name, unsigned attributes, const char* description,
                 std::unique_ptr<Getter> getter, std::unique_ptr<Setter> setter)
        : PropertyImplBase(name, attributes, description), getter_(std::move(getter)),
          setter_(std::move(setter)) {}

    const char* getType() const override { return getter_->getType(); }
    COSValue getValue(COSInterface* object) const override { return getter_->get(object); }
    void setValue(COSInterface* object, COSValue value) const override { setter_->set(object, value); }
    void releaseValue(const COSClient* client, COSValue value) const override {
        getter_->releaseValue(client, value);
    }
    Enumeration<COSInterface*> getInterfaces(COSInterface* object) const override {
        return getter_->getAsEnumeration(object);
    }

private:
    std::unique_ptr<Getter> getter_;
    std::unique_ptr<Setter> setter_;
};

} // namespace impl
} // namespace kelos::factory
