#pragma once

#include "platform/classes/Classes.hpp"
#include "platform/classes/Factory.hpp"

#include <span>

namespace kelos {

namespace factory::basic {
class BindingRegistry;
}

/// One host object, owned by the arrays that hold it. When it goes, its class is told to destroy the
/// native object behind it.
class COSInterface final : public matrix::Object {
public:
    explicit COSInterface(COSClass& hostClass) noexcept : class_(&hostClass) {}
    COSInterface(const COSInterface&) = delete;
    COSInterface& operator=(const COSInterface&) = delete;
    ~COSInterface() override;

    /// An object with whatever native value its class makes ahead of the constructor.
    static COSInterfacePtr create(COSClass& hostClass);

    COSClass& getClass() const noexcept { return *class_; }
    /// Null when there is none, or when the object is not of the named class or a subclass.
    void* getNativeObject(COSName className) const { return class_->isA(className) ? native_ : nullptr; }

    std::shared_ptr<Object> copy() const override;

private:
    friend class factory::basic::BindingRegistry;

    COSClass* class_;
    void* native_ = nullptr;
};

namespace factory::basic {

/// Keeps one host object per native object, without owning either. Safe to use from several threads.
/// Each function either binds and returns, or fails and binds nothing.
class BindingRegistry {
public:
    BindingRegistry() = delete;

    /// A new array holding the native object's host object; an empty one for null. `isNew` says whether a
    /// binding was made, for which the class's `destroyInstance` will be called once.
    static zvArray* announce(void* native, COSName className, bool& isNew);
    /// A new array holding a value object with its own copy of `value`.
    static zvArray* announceWithoutStoring(const void* value, COSName className, Copier copier);
    /// Binds the object under construction. With `store` the binding is kept, as by `announce`, and if the
    /// native object has a host object already, that one takes its place. Says whether a binding was made.
    static bool announceForConstructor(void* native, COSName className, zvArray* object, bool store);
    /// Ends one binding and says whether there was one.
    static bool remove(void* native) noexcept;
};

} // namespace factory::basic

inline COSInterfacePtr cosiGetArrayElement(const zvArray* array, std::size_t index) {
    const auto* objects = array ? std::get_if<matrix::Objects>(&array->data()) : nullptr;
    if (!objects || index >= objects->elements.size())
        return nullptr;
    return std::static_pointer_cast<COSInterface>(objects->elements[index]);
}

/// A row of objects of one class.
matrix::ArrayPtr makeObjectArray(COSName className, std::vector<std::shared_ptr<matrix::Object>> objects);

/// Calls a method after checking the number of its inputs against its signature.
void invokeChecked(const COSMethodInfo& method, const COSClient* client, COSValue& output,
                   std::span<const zvArray* const> inputs);

} // namespace kelos

// The object manager. Arrays that these functions create belong to the caller.

/// Whether the class system runs in its alternative mode, in which packages are added again and again.
bool omGetKelosUsingUSM() noexcept;
void omSetKelosUsingUSM(bool alternative) noexcept;

bool omIsKELOS(const zvArray* array);
/// Whether the array is of the named class or a subclass.
bool zvIsA(const zvArray* array, const char* className);

/// Null when the array holds no object at that index.
inline kelos::COSInterfacePtr omGetArrayElement(const zvArray* array, std::size_t index) {
    return kelos::cosiGetArrayElement(array, index);
}

/// The numbers behind an object of a class that is built on a numeric one; any other array is its own.
const zvArray* omGetUnderlyingArray(const zvArray* array);
std::size_t omGetNumberOfElementsInUnderlyingArray(const zvArray* array);

// These raise the host's error for a class that is not registered.
zvArray* omCreateKELOSEmpty(kelos::COSName className);
zvArray* omCreateBuiltinBasedArrayFromUnderlyingArray(kelos::COSName className, const zvArray* underlying);
zvArray* omConstructObjectWithClient(kelos::COSName className, int inputCount, const zvArray* const* inputs,
                                     const kelos::COSClient* client);
