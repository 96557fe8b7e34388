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
/// outermost commit roll back and raise `TransactionAbandoned`. So does one that ends while an inner
/// one is still open, and its own commit raises as well.
class [[nodiscard]] Transaction {
public:
    Transaction(Transaction&& other) noexcept
        : journal_(std::exchange(other.journal_, nullptr)), start_(other.start_) {}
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

    /// Where the journal stood when this transaction began.
    struct Start {
        std::size_t depth;
        std::uint64_t changes;
    };

    Transaction(internal::Journal& journal, Start start) noexcept : journal_(&journal), start_(start) {}

    void finish(const Value* note);
    void abandon() noexcept;

    internal::Journal* journal_;
    Start start_;
};

} // namespace qz::zero
