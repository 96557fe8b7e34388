#pragma once

#include "platform/model/ElementImpl.hpp"

#include <functional>
#include <type_traits>

namespace qz::zero {

/// Owns one reference to a record, or nothing. Handles are equal when they hold the same record.
class Handle {
public:
    constexpr Handle() noexcept = default;
    explicit Handle(ElementImpl* record) noexcept : record_(record) { addRef(); }
    Handle(const Handle& other) noexcept : Handle(other.record_) {}
    Handle(Handle&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~Handle() { removeRef(); }

    /// For code that keeps a record by raw pointer. Neither changes what the handle holds.
    void addRef() const noexcept {
        if (record_)
            record_->addRef();
    }
    void removeRef() const noexcept {
        if (record_)
            record_->removeRef();
    }

    /// False for an empty handle, and for a record that was destroyed or whose model is gone.
    explicit operator bool() const noexcept { return record_ && record_->isValid(); }

    ElementImpl* get() const noexcept { return record_; }

    friend bool operator==(const Handle& a, const Handle& b) noexcept { return a.record_ == b.record_; }

protected:
    [[noreturn]] static void raiseEmpty();

private:
    ElementImpl* record_ = nullptr;
};

/// A handle known to hold a `Self::Impl`. It converts to `Base`; `elementCast` goes the other way.
template <class Self, class Base>
class TypedHandle : public Base {
public:
    constexpr TypedHandle() noexcept = default;

    template <class Record>
    explicit TypedHandle(Record* record) noexcept : Base(record) {
        static_assert(std::is_base_of_v<typename Self::Impl, Record>, "use elementCast");
    }

    auto* get() const noexcept { return static_cast<typename Self::Impl*>(Handle::get()); }

    /// Raises `EmptyHandle` when there is no record.
    auto* operator->() const {
        if (!Handle::get()) [[unlikely]]
            Handle::raiseEmpty();
        return get();
    }
    auto& operator*() const { return *operator->(); }
};

class Model : public TypedHandle<Model, Handle> {
public:
    class Impl;
    class Freezer;
    class Thawer;
    using TypedHandle::TypedHandle;

    static Model create();
    static const meta::Class& metaClass();
};

class ModelElement : public TypedHandle<ModelElement, Handle> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using TypedHandle::TypedHandle;

    static const meta::Class& metaClass();

    /// The hash of the element's identifier; 0 for an empty handle.
    std::size_t identifierHash() const noexcept;
};

namespace meta {

/// The framework's own classes, which describe models, elements and meta objects.
enum class BuiltIn {
    Model,
    ModelElement,
    NamedElement,
    Package,
    Type,
    PrimitiveType,
    Enum,
    EnumLiteral,
    StructuredType,
    DataType,
    Class,
    TypedElement,
    Property,
};
const Class& builtInClass(BuiltIn which);

template <class Self, class Base, BuiltIn Which>
class MetaHandle : public TypedHandle<Self, Base> {
public:
    using TypedHandle<Self, Base>::TypedHandle;
    static const Class& metaClass() { return builtInClass(Which); }
};

#define QZ_META_HANDLE(Name, Base)                                                                           \
    class Name : public MetaHandle<Name, Base, BuiltIn::Name> {                                              \
    public:                                                                                                  \
        class Impl;                                                                                          \
        using MetaHandle::MetaHandle;                                                                        \
    }

QZ_META_HANDLE(NamedElement, ModelElement);
QZ_META_HANDLE(Type, NamedElement);
QZ_META_HANDLE(PrimitiveType, Type);
QZ_META_HANDLE(Enum, Type);
QZ_META_HANDLE(EnumLiteral, NamedElement);
QZ_META_HANDLE(StructuredType, Type);
QZ_META_HANDLE(DataType, StructuredType);
QZ_META_HANDLE(Class, StructuredType);
QZ_META_HANDLE(TypedElement, NamedElement);
QZ_META_HANDLE(Property, TypedElement);

#undef QZ_META_HANDLE

class Package : public MetaHandle<Package, NamedElement, BuiltIn::Package> {
public:
    class Impl;
    using MetaHandle::MetaHandle;

    static Package create(const Model& model, const ksboost::uuids::uuid& id);
};

} // namespace meta

template <class H>
concept ElementHandle = requires(const H& handle) {
    handle.identifierHash();
};

/// Whether the handle holds a record, valid or not, of this class or a subclass.
bool isInstanceOf(const ModelElement& element, const meta::Class& type);

/// The checked cast: the same record as an H, or an empty handle when it is none.
template <ElementHandle H>
H elementCast(const ModelElement& element) {
    if (!isInstanceOf(element, H::metaClass()))
        return H();
    return H(static_cast<typename H::Impl*>(element.Handle::get()));
}

} // namespace qz::zero

// Not noexcept, which makes the standard containers keep each hash in its node.
template <qz::zero::ElementHandle H>
struct std::hash<H> {
    std::size_t operator()(const H& element) const { return element.identifierHash(); }
};
