#include "support/Testing.hpp"

namespace test {
namespace {

using metamodel::typeOf;
using qz::zero::AbstractPrimitiveCollection;
using Sequence = qz::zero::PrimitiveSequence<TrendType>;

struct PrimitiveCollections : ModelTest {
    static Value number(int n) { return box(static_cast<TrendType>(n)); }

    /// A collection of the numbers 2, 0, 1.
    template <class Collection>
    std::unique_ptr<Collection> filled(ManyOf many) {
        auto collection = many.make<Collection>(typeOf<TrendType>(), owner);
        for (const int n : {2, 0, 1})
            collection->genericAdd(number(n));
        notices.take();
        return collection;
    }

    /// The contents, followed by a "!" for each change that was announced and committed.
    std::string state(const AbstractPrimitiveCollection& collection) {
        std::string digits;
        for (const Value& value : collection.getAllValues())
            digits += std::to_string(value.getValue<int>());
        const Strings log = notices.take();
        EXPECT_EQ(std::ranges::count(log, "collection"), std::ranges::count(log, "commit"));
        return digits + std::string(log.size() / 2, '!');
    }

    SubPlot owner = SubPlot::create(model);
};

TEST_F(PrimitiveCollections, EveryValueTypeHasBothKinds) {
    const auto check = [&](const meta::Type& type) {
        for (const bool ordered : {false, true}) {
            const auto collection = ManyOf{.ordered = ordered}.make<AbstractPrimitiveCollection>(type, owner);
            EXPECT_TRUE(collection->empty());
            EXPECT_EQ(collection->getKind(), ordered ? 1 : 0);
            EXPECT_EQ(collection->getGenericInterface() != nullptr, ordered);
            EXPECT_EQ(collection->getCollectionType(), type);
            collection->genericAdd(sampleValue(type, model));
            EXPECT_THAT(collection->getAllValues(), ElementsAre(sampleValue(type, model)));
        }
    };
    std::ranges::for_each(allOf<meta::Enum>(), check);
    std::ranges::for_each(allOf<meta::DataType>(), check);
}

TEST_F(PrimitiveCollections, ASetAnnouncesEveryAttempt) {
    using Set = AbstractPrimitiveCollection;
    const std::pair<std::function<void(Set&)>, const char*> cases[] = {
        {[](Set& s) { s.genericAdd(number(7)); }, "0127!"},
        {[](Set& s) { s.genericAdd(number(1)); }, "012!"},
        {[](Set& s) { s.genericRemove(number(1)); }, "02!"},
        {[](Set& s) { s.genericRemove(number(7)); }, "012!"},
        {[](Set& s) { s.clear(), s.clear(); }, "!!"},
        {[](Set& s) { s.copyContents(s); }, "012!"},
    };
    for (const auto& [action, expected] : cases) {
        const auto set = filled<Set>({.ordered = false});
        action(*set);
        EXPECT_EQ(state(*set), expected);
    }
}

TEST_F(PrimitiveCollections, ASequenceAnnouncesOnlyWhatItDoes) {
    using Generic = Sequence::SequenceInterface;
    const struct {
        std::function<void(Sequence&, Generic&)> action;
        const char *unique, *notUnique;
    } cases[] = {
        {[](Sequence& s, Generic&) { s.genericAdd(number(2)); }, "201", "2012!"},
        {[](Sequence&, Generic& g) { g.genericInsert(number(4), 3); }, "2014!", "2014!"},
        {[](Sequence&, Generic& g) { g.genericInsert(number(1), 0); }, "201", "1201!"},
        {[](Sequence&, Generic& g) { g.genericReplace(number(4), 0); }, "401!", "401!"},
        {[](Sequence&, Generic& g) { g.genericReplace(number(2), 0); }, "201", "201!"},
        {[](Sequence&, Generic& g) { g.genericRemoveAt(1); }, "21!", "21!"},
        {[](Sequence& s, Generic&) { s.genericRemove(number(7)); }, "201", "201"},
        {[](Sequence& s, Generic&) { s.genericAdd(number(2)), s.genericRemove(number(2)); }, "01!", "012!!"},
    };
    for (const auto& [action, unique, notUnique] : cases) {
        for (const bool isUnique : {true, false}) {
            const auto sequence = filled<Sequence>({.unique = isUnique});
            action(*sequence, *sequence->getGenericInterface());
            EXPECT_EQ(state(*sequence), isUnique ? unique : notUnique);
        }
    }
}

TEST_F(PrimitiveCollections, CopyingReplacesTheWholeContent) {
    // The source shares a value with the target and repeats one, so that a merge would show.
    const auto copied = [&](ManyOf many) {
        const auto source =
            ManyOf{.ordered = many.ordered, .unique = false}.make<AbstractPrimitiveCollection>(
                typeOf<TrendType>(), owner);
        for (const int n : {4, 1, 4})
            source->genericAdd(number(n));
        const auto target = filled<AbstractPrimitiveCollection>(many);
        target->copyContents(*source);
        return state(*target);
    };
    EXPECT_EQ(copied({.ordered = false}), "14!");
    EXPECT_EQ(copied({.unique = true}), "414!"); // the repeat comes along, whatever the target's flag says
}

TEST_F(PrimitiveCollections, ARollBackRestoresTheContents) {
    const auto sequence = filled<Sequence>({});
    {
        const Transaction abandoned = model->beginTransaction();
        sequence->clear();
        sequence->genericAdd(number(4));
    }
    notices.take();
    EXPECT_EQ(state(*sequence), "201");
}

TEST_F(PrimitiveCollections, PositionsAndEquality) {
    const auto sequence = filled<Sequence>({});
    EXPECT_EQ(sequence->insert(sequence->begin(), TrendType::LOGARITHMIC).index(), 2u);
    EXPECT_EQ(sequence->getGenericInterface()->genericAt(0), number(2));
    EXPECT_EQ(sequence->getGenericInterface()->genericIndexOf(number(0)), 1);
    const auto after = sequence->erase(sequence->begin() + 2);
    EXPECT_EQ(after, sequence->end());

    const auto limits = ManyOf().make<qz::zero::PrimitiveSequence<AxisLimits>>(typeOf<AxisLimits>(), owner);
    for (const double minimum : {NaN, NaN, 0.0, -0.0})
        limits->push_back(AxisLimits().setMinimum(minimum));
    EXPECT_EQ(limits->size(), 3u);
    EXPECT_EQ(limits->getGenericInterface()->genericIndexOf(box(AxisLimits().setMinimum(NaN))), -1);
}

TEST_F(PrimitiveCollections, BadInputChangesAndAnnouncesNothing) {
    const auto set = filled<AbstractPrimitiveCollection>({.ordered = false});
    const auto foreign = ManyOf().make<AbstractPrimitiveCollection>(typeOf<MapLayer>(), owner);
    const auto sequence = filled<Sequence>({});
    auto& generic = *sequence->getGenericInterface();
    EXPECT_THROW(generic.genericAt(3), std::out_of_range);
    EXPECT_THROW(generic.genericInsert(number(4), 4), std::out_of_range);
    EXPECT_THROW(generic.genericReplace(number(4), 3), std::out_of_range);
    EXPECT_THROW(generic.genericRemoveAt(3), std::out_of_range);
    EXPECT_THROW(generic.genericRemoveAt(-1), std::out_of_range);
    EXPECT_RAISES("CannotCastIncompatibleTypes", generic.genericIndexOf(box(MapLayer::STREET)));
    EXPECT_RAISES("CannotCastIncompatibleTypes", set->genericAdd(box(MapLayer::STREET)));
    EXPECT_RAISES("CannotCastIncompatibleTypes", sequence->copyContents(*set));
    EXPECT_RAISES("CannotCastIncompatibleTypes", sequence->copyContents(*foreign));
    EXPECT_EQ(state(*sequence), "201");
    EXPECT_EQ(state(*set), "012");
}

} // namespace
} // namespace test
