#pragma once

#include "platform/foundation/Boost.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace qz::zero {

class Model;
namespace meta {
class Class;
}

/// A counted record: a model, an element or a meta object. It is owned by its handles (an element's
/// model holds one of them) and freed with the last, which may be long after it stopped being valid.
class ElementImpl {
public:
    /// The count of a record under destruction: far from zero, so that a stray handle cannot free it twice.
    static constexpr std::int32_t REFCOUNT_DELETING = -0x40000000;

    ElementImpl(const ElementImpl&) = delete;
    ElementImpl& operator=(const ElementImpl&) = delete;
    virtual ~ElementImpl();

    /// Empty once the model is gone.
    virtual Model getModel() const = 0;
    virtual const meta::Class& getMetaClass() const = 0;

    void addRef() const noexcept { refCount_.fetch_add(1, std::memory_order_relaxed); }
    virtual void removeRef() const noexcept;
    std::int32_t useCount() const noexcept { return refCount_.load(std::memory_order_relaxed); }

    bool isValid() const noexcept { return valid_; }

    static ksboost::uuids::uuid generateNewUuid();

    /// The way to make a record: its constructor, and then its `finishConstruction` if it has one for the
    /// same arguments. Handles taken and dropped inside either do not free it.
    template <class Handle, class... Arguments>
    static Handle construct(Arguments&&... arguments) {
        auto record = std::make_unique<typename Handle::Impl>(arguments...);
        if constexpr (requires { record->finishConstruction(arguments...); })
            record->finishConstruction(arguments...);
        record->ElementImpl::constructed_ = true;
        return Handle(record.release());
    }

protected:
    ElementImpl() = default;

    virtual void invalidate() noexcept { valid_ = false; }
    void revalidate() noexcept { valid_ = true; }

    void markDeleting() noexcept { refCount_.store(REFCOUNT_DELETING); }

    /// Takes a reference unless the last one has already gone.
    bool tryAddRef() const noexcept;

private:
    mutable std::atomic<std::int32_t> refCount_{0};
    bool valid_ = true;
    bool constructed_ = false;
};

} // namespace qz::zero
