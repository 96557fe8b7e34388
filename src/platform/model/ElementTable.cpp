#include "platform/model/ElementTable.hpp"

#include "platform/model/Uuid.hpp"

#include <algorithm>

namespace qz::zero::internal {

std::size_t ElementTable::bucketOf(const ksboost::uuids::uuid& id) const noexcept {
    return UuidHasher{}(id) & (buckets_.size() - 1);
}

ElementTable::Record* ElementTable::find(const ksboost::uuids::uuid& id) const noexcept {
    Record* record = buckets_.empty() ? nullptr : buckets_[bucketOf(id)];
    while (record && record->id_ != id)
        record = record->nextInTable_;
    return record;
}

void ElementTable::reserveOne() {
    if (size_ < buckets_.size())
        return;
    ElementTable larger;
    larger.buckets_.resize(std::max<std::size_t>(16, 4 * buckets_.size()));
    for (Record* record : buckets_)
        while (record)
            larger.insert(*std::exchange(record, record->nextInTable_));
    *this = std::move(larger);
}

void ElementTable::insert(Record& record) noexcept {
    record.nextInTable_ = std::exchange(buckets_[bucketOf(record.id_)], &record);
    ++size_;
}

void ElementTable::erase(Record& record) noexcept {
    Record** link = &buckets_[bucketOf(record.id_)];
    while (*link != &record)
        link = &(*link)->nextInTable_;
    *link = std::exchange(record.nextInTable_, nullptr);
    --size_;
}

} // namespace qz::zero::internal
