#pragma once

#include "support/Fixtures.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

/// Expects a framework or host error with this message key.
#define EXPECT_RAISES(expected, ...) EXPECT_EQ(test::errorOf([&] { (void)(__VA_ARGS__); }).key(), expected)

namespace test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline resource_core::BaseMsgID errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const foundation::core::except::IMsgIDException& error) {
        return error.GetBaseMsgIDObj();
    }
    return {"", "(nothing was raised)", 0};
}

/// Writes down a model's notices: "created TY", "TY.2", "collection", "destroying TY", "commit".
class Notices : public qz::zero::ModelObserver {
public:
    explicit Notices(Model model) : model_(std::move(model)) { model_->setObserver(this); }
    ~Notices() override { model_->setObserver(nullptr); }

    /// The notices since the last call.
    Strings take() { return std::exchange(log_, {}); }

    /// Runs at each notice, before it is written down.
    std::function<void(const std::string& notice, ModelElement::Impl* element)> onNotice;
    std::function<void(const qz::zero::ChangeSet&)> onCommit;

private:
    using Record = ModelElement::Impl;
    static std::string classOf(const Record& element) { return narrow(element.getMetaClass()->getName()); }

    void created(Record& element) override { add("created " + classOf(element), &element); }
    void modifying(Record& element, std::size_t index) override {
        add(classOf(element) + '.' + std::to_string(index), &element);
    }
    void modifyingCollection(Record& owner, const meta::Property&) override { add("collection", &owner); }
    void destroying(Record& element) override { add("destroying " + classOf(element), &element); }
    void committing(const qz::zero::ChangeSet& changes) override {
        if (onCommit)
            onCommit(changes);
        add("commit", nullptr);
    }

    void add(std::string notice, Record* element) {
        if (onNotice)
            onNotice(notice, element);
        log_.push_back(std::move(notice));
    }

    Model model_;
    Strings log_;
};

struct ModelTest : ::testing::Test {
    Model model = Model::create();
    Notices notices{model};
};

struct ScriptTest : ModelTest {
    ScriptTest() { ZBInitialize_vop_preferences(); }
    ArrayPtr hostModel = script::wrap(model);
};

/// The package has no multi-valued property, so the tests of collections make their own.
struct ManyOf {
    bool ordered = true;
    bool unique = true;
    bool containment = false;
    bool restricted = false;

    meta::Property of(const meta::Type& type) const {
        auto& registry = meta::MetaRegistry::getInstance();
        const std::lock_guard lock(registry.getMutex());
        const auto thaw = registry.getFreezer().thaw();
        const auto many = meta::AbstractMetaPackage().createProperty(
            u"many", ordered ? ValueFlags::Sequence : ValueFlags::Set, containment, "");
        many->setType(type);
        many->setIsOrdered(ordered);
        many->setIsUnique(unique);
        many->setIsRestrictedToModel(restricted);
        return many;
    }

    /// Through the type's registered factory.
    template <class Collection>
    std::unique_ptr<Collection> make(const meta::Type& type, const ModelElement& owner) const {
        return std::unique_ptr<Collection>(
            &dynamic_cast<Collection&>(*type->getCollectionFactory()(owner, of(type))));
    }
};

} // namespace test

namespace qz::zero {

template <std::derived_from<Handle> H>
void PrintTo(const H& handle, std::ostream* out) {
    *out << "handle of " << static_cast<const void*>(handle.Handle::get());
}

} // namespace qz::zero
