#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qz::zero::internal {

/// A sequence and an index into it: what the iterators of all sequences are made of. Being no pointer
/// into the storage, it can be checked and survives the sequence's growth.
template <class Self, class Sequence>
class SequencePosition {
public:
    SequencePosition(Sequence& sequence, std::size_t index) noexcept : sequence_(&sequence), index_(index) {}

    Sequence& sequence() const noexcept { return *sequence_; }
    std::size_t index() const noexcept { return index_; }

    /// The index, if this is a position of `owner` below `limit`; raises `std::out_of_range` otherwise.
    std::size_t indexIn(const Sequence& owner, std::size_t limit) const {
        if (sequence_ != &owner || index_ >= limit)
            throw std::out_of_range("Position " + std::to_string(index_) + " is outside the sequence.");
        return index_;
    }

    Self operator+(std::size_t distance) const noexcept { return Self(*sequence_, index_ + distance); }
    Self& operator++() noexcept {
        ++index_;
        return static_cast<Self&>(*this);
    }
    friend bool operator==(const SequencePosition&, const SequencePosition&) = default;

private:
    Sequence* sequence_;
    std::size_t index_;
};

} // namespace qz::zero::internal
