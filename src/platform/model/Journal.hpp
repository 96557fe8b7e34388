#pragma once

#include "platform/model/ModelElement.hpp"

#include <vector>

namespace qz::zero::internal {

/// Makes the structural changes of one model and remembers how to take them back. Each step first
/// writes its entry, which may fail, and then changes the model, which cannot.
class Journal {
public:
    using Record = ModelElement::Impl;

    explicit Journal(Model::Impl& model) noexcept : model_(model) {}

    Transaction begin(bool unobserved) noexcept;
    /// If this throws, the transaction is still open and must be abandoned.
    void commit(Transaction::Start start, const Value* note);
    void abandon(Transaction::Start start) noexcept;
    bool isOpen() const noexcept { return depth_ > 0; }

    void countChange() noexcept { ++changes_; }
    /// Keeps a property's value if this is its first change in the open transaction. A change that is not
    /// `announced` is taken back like any other, but left out of the report to the observer.
    void saveValue(Record& record, std::size_t index, bool announced);
    /// The same for the contents of a collection, which calls `forget` if it is deleted before the end.
    void saveContents(AbstractOwnedCollection& collection);
    void forget(AbstractOwnedCollection& collection) noexcept { std::erase(collections_, &collection); }

    // These need an open transaction.
    void add(Record& record);
    void move(Record& record, Record* container, const meta::Property& property);
    void makeProxy(Record& record);
    void remove(Record& record);

private:
    enum class Step { Snapshot, Add, Move, MakeProxy, Remove };

    /// The model's own reference keeps `record` alive; after `Remove` the entry has inherited it.
    /// Undoing runs strictly backwards, so the former place is there again when it is needed.
    struct Entry {
        Step step;
        Record* record;
        ListNode* predecessor;
        Record* container;
        meta::Property property;
    };

    void write(Step step, Record& record);
    Record::Storage& snapshotOf(Record& record);
    void place(Record& record, ListNode& list, Record* container, const meta::Property& property) noexcept;
    void report(const Value* note);
    void undo(Entry& entry) noexcept;
    void close(bool rolledBack) noexcept;

    Model::Impl& model_;
    std::vector<Entry> entries_;
    std::vector<AbstractOwnedCollection*> collections_;
    std::size_t depth_ = 0;
    std::uint64_t changes_ = 0;
    bool doomed_ = false;
    bool unobserved_ = false;
};

} // namespace qz::zero::internal
