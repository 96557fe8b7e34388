#pragma once

#include "platform/model/ModelElement.hpp"

#include <vector>

namespace qz::zero::internal {

/// A model's records by identifier. The chains run through the records themselves, so that a
/// roll-back can put one back without allocating. It owns none of them.
class ElementTable {
public:
    using Record = ModelElement::Impl;

    Record* find(const ksboost::uuids::uuid& id) const noexcept;

    /// Makes room for one more; must precede the first `insert` of a record.
    void reserveOne();
    void insert(Record& record) noexcept;
    void erase(Record& record) noexcept;

private:
    std::size_t bucketOf(const ksboost::uuids::uuid& id) const noexcept;

    std::vector<Record*> buckets_; // none, or a power of two
    std::size_t size_ = 0;
};

} // namespace qz::zero::internal
