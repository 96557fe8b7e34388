#include "platform/model/ElementImpl.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace qz::zero {

ElementImpl::~ElementImpl() = default;

void ElementImpl::removeRef() const noexcept {
    if (refCount_.fetch_sub(1, std::memory_order_acq_rel) == 1 && constructed_)
        delete this;
}

bool ElementImpl::tryAddRef() const noexcept {
    std::int32_t count = refCount_.load(std::memory_order_relaxed);
    while (count > 0)
        if (refCount_.compare_exchange_weak(count, count + 1, std::memory_order_relaxed))
            return true;
    return false;
}

ksboost::uuids::uuid ElementImpl::generateNewUuid() {
    // Asking the system for every identifier would cost more than the rest of creating an element.
    thread_local std::mt19937_64 engine = [] {
        std::uint32_t entropy[8];
        if (getentropy(entropy, sizeof entropy) != 0)
            throw std::system_error(errno, std::generic_category(), "No random numbers for identifiers");
        std::seed_seq seed(std::begin(entropy), std::end(entropy));
        return std::mt19937_64(seed);
    }();

    const std::uint64_t bits[2] = {engine(), engine()};
    ksboost::uuids::uuid id;
    std::memcpy(id.data, bits, sizeof bits);
    id.data[6] = (id.data[6] & 0x0F) | 0x40; // version 4
    id.data[8] = (id.data[8] & 0x3F) | 0x80; // RFC 4122 variant
    return id;
}

} // namespace qz::zero
