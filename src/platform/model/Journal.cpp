#include "platform/model/Journal.hpp"

#include "platform/model/Messages.hpp"
#include "platform/model/Meta.hpp"
#include "platform/model/Model.hpp"
#include "platform/model/OwnedCollection.hpp"

namespace qz::zero {

void Transaction::commit(const ksboost::optional<Value>& note) {
    finish(note.get_ptr());
}

void Transaction::commit() {
    finish(nullptr);
}

void Transaction::finish(const Value* note) {
    if (!journal_)
        reportException(qz0::messages::TransactionEnded());
    try {
        journal_->commit(start_, note);
    } catch (...) {
        abandon();
        throw;
    }
    journal_ = nullptr;
}

void Transaction::abandon() noexcept {
    std::exchange(journal_, nullptr)->abandon(start_);
}

namespace internal {

Transaction Journal::begin(bool unobserved) noexcept {
    if (depth_++ == 0) {
        model_.addRef();
        unobserved_ = unobserved;
    }
    return Transaction(*this, {depth_, changes_});
}

void Journal::commit(Transaction::Start start, const Value* note) {
    if (depth_ > start.depth)
        reportException(qz0::messages::TransactionOutOfOrder());
    if (depth_ > 1) {
        --depth_;
        return;
    }
    if (model_.observer_ && !unobserved_ && !doomed_)
        report(note);
    if (doomed_)
        reportException(qz0::messages::TransactionAbandoned());

    for (const Entry& entry : entries_) {
        if (entry.step == Step::Snapshot)
            entry.record->snapshot_.reset();
        else if (entry.step == Step::Add)
            entry.record->createdInTransaction_ = false;
        else if (entry.step == Step::Remove) { // always a record's last entry
            entry.record->destroyedInTransaction_ = false;
            entry.record->removeRef();
        }
    }
    close(false);
}

void Journal::abandon(Transaction::Start start) noexcept {
    if (depth_ > 1) {
        doomed_ |= changes_ != start.changes || depth_ > start.depth;
        --depth_;
        return;
    }
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        undo(*entry);
    close(true);
}

void Journal::close(bool rolledBack) noexcept {
    for (AbstractOwnedCollection* collection : collections_) {
        collection->savedIn_ = nullptr;
        collection->settleContents(rolledBack);
    }
    collections_.clear();

    constexpr std::size_t keptCapacity = 1024;
    if (entries_.capacity() > keptCapacity)
        entries_ = std::vector<Entry>();
    entries_.clear();
    depth_ = 0;
    doomed_ = false;
    model_.removeRef(); // may free the model, and this journal with it
}

void Journal::report(const Value* note) {
    std::vector<std::unique_ptr<Record::Changes>> created;
    ChangeSet changes{.created = {}, .modified = {}, .note = note};
    for (const Entry& entry : entries_) {
        Record& record = *entry.record;
        if (!record.isValid())
            continue;
        if (entry.step == Step::Add) {
            changes.created.push_back(created.emplace_back(record.createChanges()).get());
        } else if (entry.step == Step::Snapshot) {
            record.snapshot_->revertUnchanged(&record);
            if (record.snapshot_->anyChanged() || record.snapshot_->getOldContainer())
                changes.modified.push_back(record.snapshot_.get());
        }
    }
    model_.observer_->committing(changes);
}

void Journal::write(Step step, Record& record) {
    entries_.push_back({step, &record, record.previous, record.container_,
                        step == Step::Snapshot ? meta::Property() : record.containingProperty_});
}

Journal::Record::Storage& Journal::snapshotOf(Record& record) {
    if (!record.snapshot_) {
        auto snapshot = record.createStorage();
        write(Step::Snapshot, record);
        record.snapshot_ = std::move(snapshot);
    }
    return *record.snapshot_;
}

void Journal::saveValue(Record& record, std::size_t index, bool announced) {
    // A roll-back discards a new element whole, so its values need no saving.
    if (!isOpen() || record.createdInTransaction_)
        return;
    Record::Storage& snapshot = snapshotOf(record);
    const std::uint64_t bit = snapshot.bitOf(index);
    if (!(snapshot.savedMask_ & bit)) {
        record.copyValue(&snapshot, index);
        snapshot.savedMask_ |= bit;
    }
    if (announced)
        snapshot.mask_ |= bit;
}

void Journal::saveContents(AbstractOwnedCollection& collection) {
    if (!isOpen() || collection.savedIn_)
        return;
    collections_.push_back(&collection);
    try {
        collection.saveContents();
    } catch (...) {
        collections_.pop_back();
        collection.settleContents(false);
        throw;
    }
    collection.savedIn_ = this;
}

void Journal::add(Record& record) {
    model_.elements_.reserveOne();
    write(Step::Add, record);
    record.addRef();
    record.joined_ = record.createdInTransaction_ = true;
    model_.elements_.insert(record);
    place(record, model_.topLevel_, nullptr, {});
}

void Journal::place(Record& record, ListNode& list, Record* container,
                    const meta::Property& property) noexcept {
    record.unlink();
    record.moveAfter(*list.previous);
    record.container_ = container;
    record.containingProperty_ = property;
    countChange();
}

void Journal::move(Record& record, Record* container, const meta::Property& property) {
    if (!record.createdInTransaction_)
        if (Record::Storage& snapshot = snapshotOf(record); !snapshot.getOldContainer())
            snapshot.setOldContainer(record.getContainer(), record.containingProperty_);
    write(Step::Move, record);
    place(record, container ? container->children_ : model_.topLevel_, container, property);
}

void Journal::makeProxy(Record& record) {
    write(Step::MakeProxy, record);
    record.proxy_ = true;
    place(record, model_.proxies_, nullptr, {});
}

void Journal::remove(Record& record) {
    write(Step::Remove, record);
    model_.elements_.erase(record);
    record.invalidate();
    record.destroyedInTransaction_ = true;
    countChange();
}

void Journal::undo(Entry& entry) noexcept {
    Record& record = *entry.record;
    switch (entry.step) {
    case Step::Snapshot:
        record.snapshot_->mask_ = record.snapshot_->savedMask_;
        record.copyStateFromStorage(record.snapshot_.get());
        record.snapshot_.reset();
        return;
    case Step::Add:
        model_.elements_.erase(record);
        record.invalidate();
        record.basicDisassociateAll();
        record.removeRef();
        return;
    case Step::Remove:
        record.revalidate();
        record.destroyedInTransaction_ = false;
        model_.elements_.insert(record);
        break;
    case Step::MakeProxy: record.proxy_ = false; break;
    case Step::Move: break;
    }
    record.moveAfter(*entry.predecessor);
    record.container_ = entry.container;
    record.containingProperty_ = std::move(entry.property);
}

} // namespace internal
} // namespace qz::zero
