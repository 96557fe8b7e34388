#pragma once

#include "platform/foundation/Boost.hpp"

#include <cstdint>
#include <utility>

namespace qz::zero {

class Value;
namespace internal {
class Journal;
}

/// Groups changes of one model, which it keeps alive. Destroying it without a commit abandons it.
///
/// Transactions nest, and only the outermost decides. Abandoning that one puts the model back as it
/// was and cannot fail. An inner one that is abandoned after it changed something makes the
/// outermost commit roll back and raise `TransactionAbandoned`.
class [[nodiscard]] Transaction {
public:
    Transaction(Transaction&& other) noexcept
        : journal_(std::exchange(other.journal_, nullptr)), changesAtStart_(other.changesAtStart_) {}
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction() {
        if (journal_)
            abandon();
    }

    /// The note of the outermost commit is passed to the model's observer.
    void commit(const ksboost::optional<Value>& note);
    void commit();

private:
    friend class internal::Journal;
    Transaction(internal::Journal& journal, std::uint64_t changesAtStart) noexcept
        : journal_(&journal), changesAtStart_(changesAtStart) {}

    void finish(const Value* note);
    void abandon() noexcept;

    internal::Journal* journal_;
    std::uint64_t changesAtStart_;
};

} // namespace qz::zero
