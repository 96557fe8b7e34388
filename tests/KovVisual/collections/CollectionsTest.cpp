/*
 * Exercises reference collections of both kinds, sequences and sets, with their proxies, opposite
 * ends, containment, filters, roll-backs and notices. The fixture builds collections that belong
 * to one settings element and empties the notice log after filling them, so that a test starts
 * from a quiet state. One parameterized test runs random operations on two competing collections
 * and compares them with plain vectors after each step. The other tests pin down single rules,
 * several of them through a generic lambda that is run once for a sequence and once for a set.
 */
#include "support/Testing.hpp"

#include <random>

namespace test {
namespace {

using qz::zero::ReferenceCollection;
using Sequence = qz::zero::ElementSequence<Visualization>;
using Set = qz::zero::UnorderedElementSet<Visualization>;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

struct Collections : ModelTest {
    template <class Collection>
    std::unique_ptr<Collection> make(ManyOf many, std::initializer_list<ModelElement> elements = {}) {
        // The template argument decides the order flag, whatever the caller put into `many`.
        many.ordered = std::is_same_v<Collection, Sequence>;
        auto collection = many.make<Collection>(Visualization::metaClass(), owner);
        for (const ModelElement& element : elements)
            collection->genericAdd(element);
        // Drops the notices caused by creating and filling the collection. It also drops older
        // ones, so a test that checks notices has to mind where it calls `make`.
        notices.take();
        return collection;
    }
    Visualization proxy(const ModelElement& target) { return proxyOf<Visualization>(model, target); }

    // A second model, the source of elements and proxies that are foreign to `model`.
    const Model other = Model::create();
    // The property of a plot that names its settings element. `make` does not set it as the
    // opposite end; tests that need one call setOppositeProperty themselves.
    const meta::Property opposite = property<TY>(u"globalSettings");
    const GlobalTYSettings owner = GlobalTYSettings::create(model);
    const TY a = TY::create(model), b = TY::create(model), c = TY::create(model);
};

// The cast is to a reference, so an interface that is not a sequence interface raises
// `std::bad_cast` instead of giving null.
qz::zero::GenericSequenceInterface& generic(const ReferenceCollection& sequence) {
    return dynamic_cast<qz::zero::GenericSequenceInterface&>(*sequence.getGenericInterface());
}

// Walks through the metaclasses known to the test support and makes an unordered and an ordered
// collection for each, filled with one element from the class's own builder.
TEST_F(Collections, EveryClassHasBothKinds) {
    for (const meta::Class& type : allOf<meta::Class>()) {
        for (const bool ordered : {false, true}) {
            const auto collection = ManyOf{.ordered = ordered}.make<ReferenceCollection>(type, owner);
            EXPECT_EQ(collection->getCollectionType(), type);
            EXPECT_EQ(collection->getGenericInterface()->isSequenceInterface(), ordered);
            collection->genericAdd(type->instantiateBuilder(model)->create());
            EXPECT_EQ(collection->getGenericInterface()->genericSize(), 1u);
        }
    }
}

// What ties an element to the collection's owner: nothing, its container, or its opposite
// reference.
enum class Link { None, Containment, Opposite };

// The parameters are, in this order: ordered, the link, filtered, unique.
struct RandomRun : ModelTest, ::testing::WithParamInterface<std::tuple<bool, Link, bool, bool>> {};

// Two owners compete for the same plots, so that adopting one also has to take it from the other. In a
// sequence that is not unique a plot can stay after it was un-linked, which the model below follows.
TEST_P(RandomRun, AgreesWithAPlainVector) {
    // Named one by one: the lambdas below use them, and clang 14 cannot capture structured bindings.
    const bool ordered = std::get<0>(GetParam()), filtered = std::get<2>(GetParam());
    const bool unique = std::get<3>(GetParam());
    const Link link = std::get<1>(GetParam());
    // A fixed seed gives the same sequence of operations in each run, so a failing step number can
    // be reproduced.
    std::mt19937 random(11);
    // With just eight plots for two collections, duplicates and changes of owner come up often
    // within the 1500 steps.
    std::vector<TY> plots(8);
    std::ranges::generate(plots, [&] { return TY::create(model); });

    // `expected` is the plain model of `collection`; the two are changed side by side and compared
    // after each step.
    struct Side {
        GlobalTYSettings owner;
        std::unique_ptr<ReferenceCollection> collection;
        std::vector<ModelElement> expected;
    } sides[2];
    for (Side& side : sides) {
        side.owner = GlobalTYSettings::create(model);
        side.collection = ManyOf{ordered, unique, link == Link::Containment}.make<ReferenceCollection>(
            TY::metaClass(), side.owner);
        if (link == Link::Opposite)
            side.collection->setOppositeProperty(property<TY>(u"globalSettings"));
        // The cast gives null for a set, so the filter option has an effect on sequences alone.
        if (auto* sequence = dynamic_cast<qz::zero::ElementSequence<TY>*>(side.collection.get());
            sequence && filtered)
            sequence->setBloomFilter(std::make_unique<qz::zero::SaturatedBloomFilter>());
    }

    // The side whose owner each plot's container or opposite end names.
    using Links = std::map<ModelElement::Impl*, Side*>;
    // A plot without an entry and one with a null entry both mean "not linked"; looking one up
    // with `[]` adds the null entry.
    Links linkedTo;
    // Follows an adoption: the plot disappears from the other side's vector with all its
    // occurrences. If both sides are the same, nothing is erased, so a second copy in a sequence
    // that is not unique survives.
    const auto linkTo = [&](Side& side, const ModelElement& plot) {
        if (link == Link::None)
            return;
        Side*& to = linkedTo[plot.get()];
        if (to && to != &side)
            std::erase(to->expected, plot);
        to = &side;
    };
    // Example for a linked sequence that is not unique: from [p, p], removing one p clears the
    // link and leaves [p]. If the other side then adopts p, linkTo finds no previous side, and the
    // remaining p stays here as well.
    const auto unlinkFrom = [&](const Side& side, const ModelElement& plot) {
        // A reference is cleared whichever owner it names; a container only when it is this owner.
        if (Side*& to = linkedTo[plot.get()]; link == Link::Opposite || to == &side)
            to = nullptr;
    };
    // A sequence with an opposite end asks the element.
    const auto holds = [&](const Side& side, const ModelElement& plot) {
        if (ordered && link == Link::Opposite)
            return linkedTo[plot.get()] == &side;
        return std::ranges::count(side.expected, plot) > 0;
    };

    std::optional<Transaction> open;
    std::vector<ModelElement> atStart[2];
    Links linkedAtStart;
    for (int step = 0; step < 1500; ++step) {
        // Some stretches run in a transaction that is then abandoned.
        if (step % 30 == 0) {
            open.emplace(model->beginTransaction());
            atStart[0] = sides[0].expected, atStart[1] = sides[1].expected, linkedAtStart = linkedTo;
        } else if (step % 30 == 10) {
            open.reset();
            sides[0].expected = atStart[0], sides[1].expected = atStart[1], linkedTo = linkedAtStart;
        }
        Side& side = sides[random() % 2];
        const auto& collection = side.collection;
        auto& expected = side.expected;
        auto& interface = *collection->getGenericInterface();
        const TY plot = plots[random() % plots.size()];
        const auto held = std::ranges::find(expected, plot);
        const bool isNew = held == expected.end();
        // A unique collection ignores an insertion of something it holds already.
        const bool passedOver = unique && !isNew;
        // Stays below the size, or is 0 for an empty vector, where `insert` can still use it as
        // the end position.
        const std::size_t index = expected.empty() ? 0 : random() % expected.size();
        const auto insert = [&] {
            expected.insert(expected.begin() + index, plot);
            linkTo(side, plot);
        };

        // About one step in forty clears the collection, by way of -1 and the default case. The
        // others draw from 0 to 5, but from 0 and 1 alone for a set or an empty sequence, since
        // cases 2 to 5 need a valid index.
        switch (random() % 40 == 0 ? -1 : random() % (ordered && !expected.empty() ? 6 : 2)) {
        case 0:
            interface.genericAdd(plot);
            if (!unique || !holds(side, plot))
                expected.push_back(plot), linkTo(side, plot);
            break;
        case 1:
            interface.genericRemove(plot);
            // `held` is the first occurrence, so later duplicates stay in the vector.
            if (!isNew)
                unlinkFrom(side, plot), expected.erase(held);
            break;
        case 2:
            generic(*collection).genericRemoveAt(index);
            // The link is cleared first because the plot is read from the vector, which the
            // erasure then changes.
            unlinkFrom(side, expected[index]), expected.erase(expected.begin() + index);
            break;
        case 3:
            generic(*collection).genericInsert(plot, index);
            if (!passedOver)
                insert();
            break;
        case 4:
            // In a unique sequence an element that is held already trades places with the one at
            // `index`: ensuring r at 0 turns [p, q, r] into [r, q, p]. Otherwise the call inserts,
            // which shifts the later elements.
            interface.genericEnsureAt(plot, index);
            if (!passedOver)
                insert();
            else
                std::swap(*held, expected[index]);
            break;
        case 5:
            // Replacing has three outcomes: putting a plot where it already is changes nothing,
            // one held elsewhere in a unique sequence raises, and any other takes the place over.
            if (expected[index] == plot) {
                generic(*collection).genericReplace(plot, index);
            } else if (unique && holds(side, plot)) {
                EXPECT_RAISES("CannotAddSecondObject", generic(*collection).genericReplace(plot, index));
            } else {
                generic(*collection).genericReplace(plot, index);
                // The old plot has to be un-linked before its place is overwritten. linkTo cannot
                // disturb `index`, since it erases from the other side's vector alone.
                linkTo(side, plot), unlinkFrom(side, expected[index]), expected[index] = plot;
            }
            break;
        default:
            interface.genericClear();
            for (const ModelElement& each : expected)
                unlinkFrom(side, each);
            expected.clear();
        }

        // Both sides are checked, because adopting a plot on one side also changes the other.
        for (const Side& each : sides) {
            if (ordered)
                ASSERT_EQ(each.collection->getAllValues(), each.expected) << step;
            else
                ASSERT_THAT(each.collection->getAllValues(), UnorderedElementsAreArray(each.expected))
                    << step;
            for (const TY& one : plots) {
                // The container may name this owner under containment alone, and the settings
                // reference under an opposite link alone. For other links the two comparisons
                // below must come out false, which catches bookkeeping done where none was asked
                // for.
                const bool linked = linkedTo[one.get()] == &each;
                ASSERT_EQ(each.collection->getGenericInterface()->genericContains(one), holds(each, one))
                    << step;
                ASSERT_EQ(one->getContainer() == each.owner, linked && link == Link::Containment) << step;
                ASSERT_EQ(one->getGlobalSettings() == each.owner, linked && link == Link::Opposite) << step;
            }
        }
    }
}

using ::testing::Bool;
using ::testing::Values;
const auto anyLink = Values(Link::None, Link::Containment, Link::Opposite);
// Three links, with and without a filter, unique or not, make 12 runs.
INSTANTIATE_TEST_SUITE_P(Sequence, RandomRun, ::testing::Combine(Values(true), anyLink, Bool(), Bool()));
// Sets run unfiltered and unique, which leaves one run for each of the three links.
INSTANTIATE_TEST_SUITE_P(Set, RandomRun,
                         ::testing::Combine(Values(false), anyLink, Values(false), Values(true)));

TEST_F(Collections, BadInputChangesAndAnnouncesNothing) {
    const TY dead = TY::create(model);
    dead->destroy();
    const auto ofPlots = ManyOf().make<ReferenceCollection>(TY::metaClass(), owner);
    const auto sequence = make<Sequence>({}, {a});
    const auto set = make<Set>({}, {a});
    for (ReferenceCollection* collection :
         std::initializer_list<ReferenceCollection*>{sequence.get(), set.get()}) {
        // An empty handle and a destroyed element are passed over in silence by the generic
        // functions, while the basic ones further down raise for them.
        for (const ModelElement& ignored : {ModelElement(), ModelElement(dead)}) {
            collection->genericAdd(ignored);
            collection->genericRemove(ignored);
        }
        EXPECT_EQ(errorOf([&] { collection->genericAdd(owner); }),
                  qz0::messages::CannotAddIncompatibleTypes(u"KovVisual.GlobalTYSettings",
                                                            u"KovVisual.Visualization"));
        // Asking about an element of the wrong class is allowed and answers no; adding or removing
        // it raises.
        EXPECT_FALSE(collection->getGenericInterface()->genericContains(owner));
        EXPECT_RAISES("CannotAddIncompatibleTypes", collection->genericRemove(owner));
        EXPECT_RAISES("CannotAddIncompatibleTypes", collection->basicAddWithProxy(owner));
        EXPECT_RAISES("CannotAddIncompatibleTypes", collection->replaceProxy(owner, 0));
        EXPECT_RAISES("CannotAddNonExistentObject", collection->basicAdd({}));
        EXPECT_RAISES("CannotCreateCrossModelAssociation", collection->genericAdd(TY::create(other)));
        // `ofPlots` is empty, yet copying from it raises: the collections themselves have to
        // match, not merely their contents.
        EXPECT_RAISES("CannotCastIncompatibleTypes", collection->copyContents(*ofPlots));
        EXPECT_THAT(collection->getAllValuesAndProxies(), ElementsAre(a));
    }
    EXPECT_RAISES("CannotCastIncompatibleTypes", set->copyContents(*sequence));
    EXPECT_RAISES("CannotAddNonExistentObject", set->basicAddResolved({}));
    EXPECT_RAISES("CannotAddNonExistentObject", sequence->setAt(sequence->begin(), dead));
    // The sequence holds one element, so 1 is the first index without an element. The insertion
    // below uses 2, one past the end position.
    EXPECT_THROW(generic(*sequence).genericAt(1), std::out_of_range);
    EXPECT_THROW(generic(*sequence).genericInsert(b, 2), std::out_of_range);
    EXPECT_THROW(generic(*sequence).genericReplace(b, 1), std::out_of_range);
    EXPECT_THROW(generic(*sequence).genericRemoveAt(1), std::out_of_range);
    EXPECT_THROW(generic(*sequence).genericEnsureAt(a, 1), std::out_of_range);
    EXPECT_THROW(sequence->replaceProxy(b, 1), std::out_of_range);
    // A reversed range is refused here, and in the next line an iterator that belongs to another
    // set.
    EXPECT_THROW(set->erase(set->end(), set->begin()), std::out_of_range);
    EXPECT_THROW(make<Set>({}, {a})->erase(set->begin()), std::out_of_range);
    EXPECT_THAT(sequence->getAllValuesAndProxies(), ElementsAre(a));
    EXPECT_THAT(notices.take(), IsEmpty());

    // This collection belongs to `a` itself, so adding `a` would make it its own ancestor.
    const auto children = ManyOf{.containment = true}.make<ReferenceCollection>(TY::metaClass(), a);
    EXPECT_RAISES("CannotContainAncestor", children->genericAdd(a));
}

TEST_F(Collections, CopyingTakesProxiesAlongAndKeepsItsOwnContents) {
    const Visualization p = proxy(b);
    const auto check = [&](auto source, auto target) {
        // Copying a collection onto itself must not empty it; the copy to `target` in the next
        // line would show the loss.
        source->copyContents(*source);
        target->copyContents(*source);
        // Clearing the source afterwards proves that `target` has contents of its own, in which p
        // is still a proxy. The second copy, from the now empty source, has to empty the target
        // too.
        source->getGenericInterface()->genericClear();
        EXPECT_THAT(target->getAllValuesAndProxies(), ElementsAre(a, p));
        target->copyContents(*source);
        EXPECT_THAT(target->getAllValuesAndProxies(), IsEmpty());
    };
    check(make<Sequence>({}, {a, p}), make<Sequence>({}, {c}));
    check(make<Set>({}, {a, p}), make<Set>({}, {c}));
}

TEST_F(Collections, ARollBackRestoresProxiesAndForgetsDeletedCollections) {
    const Visualization toA = proxy(a);
    const auto sequence = make<Sequence>({}, {toA});
    const auto set = make<Set>({}, {toA});
    {
        // Never committed, so leaving the block rolls it back. Both collections turn their proxy
        // into `a` inside it and must show the proxy again afterwards.
        const Transaction abandoned = model->beginTransaction();
        sequence->resolveAll();
        set->resolveAll();
        // This set is created, filled and destroyed within the transaction, so the roll-back must
        // not reach for it.
        make<Set>({}, {b});
    }
    EXPECT_THAT(sequence->getAllValuesAndProxies(), ElementsAre(toA));
    EXPECT_THAT(set->getAllValuesAndProxies(), ElementsAre(toA));
}

TEST_F(Collections, AnAdoptedChildLeavesEveryPlaceThatHeldIt) {
    const SubPlot plot = SubPlot::create(model);
    const auto twice =
        ManyOf{.unique = false, .containment = true}.make<Sequence>(Visualization::metaClass(), plot);
    // Both sequences share owner and property, and `unused` stays empty. Finding the one that
    // holds b therefore takes more than looking at those two.
    Sequence unused(plot, property<SubPlot>(u"visual")), beside(plot, property<SubPlot>(u"visual"));
    plot->setVisual(a);
    beside.add(b);
    // c is held twice, so its adoption has to remove both occurrences to leave `twice` empty.
    twice->add(c);
    twice->add(c);
    // The new set adopts b and c from two different collections at once. Plot's own child a is not
    // involved and has to stay.
    make<Set>({.containment = true}, {b, c});
    EXPECT_TRUE(beside.empty() && twice->empty());
    EXPECT_EQ(plot->getVisual(), a);
}

TEST_F(Collections, RemovingAnotherOwnersChildLeavesItWithThatOwner) {
    const SubPlot plot = SubPlot::create(model);
    plot->setVisual(a);
    const auto check = [&](auto collection) {
        // A basic add does no bookkeeping, so the collection comes to hold a child of plot.
        collection->basicAdd(a);
        // The element leaves the collection but keeps its container, since that names plot and not
        // this collection's owner. The second half repeats this for clearing.
        collection->genericRemove(a);
        EXPECT_EQ(a->getContainer(), plot);
        collection->basicAdd(a);
        collection->getGenericInterface()->genericClear();
        EXPECT_EQ(a->getContainer(), plot);
        EXPECT_TRUE(collection->empty());
    };
    check(make<Sequence>({.containment = true}));
    check(make<Set>({.containment = true}));
}

TEST_F(Collections, ASequenceResolvesInPlaceAndSilently) {
    const TY far = TY::create(other);
    // `external` leads to an element of the other model. `wrongClass` leads to a settings element,
    // which is no Visualization, and `nameless` has an empty identity, so these two stay proxies
    // throughout.
    const Visualization external = proxy(far), wrongClass = proxy(owner);
    const auto nameless = elementCast<Visualization>(model->createProxy(TY::metaClass(), {}));
    const auto sequence = make<Sequence>({}, {proxy(a), external, wrongClass, nameless});
    // The entry for a is still a proxy, and looking for an index does not resolve it.
    EXPECT_EQ(generic(*sequence).genericIndexOf(a), -1);
    sequence->resolveLocal();
    EXPECT_THAT(sequence->getAllValuesAndProxies(), ElementsAre(a, external, wrongClass, nameless));
    EXPECT_FALSE(sequence->basicContainsProxyTo(owner));
    // Reading the values also resolves the proxy into the other model, and leaves out the two that
    // cannot be resolved. Those keep their places, so index 2 still gives `wrongClass`.
    EXPECT_THAT(sequence->getAllValues(), ElementsAre(a, far));
    EXPECT_EQ(generic(*sequence).genericAt(2), wrongClass);
    EXPECT_THAT(notices.take(), IsEmpty());

    // `insert` finds the very same proxy; `add` never finds one.
    EXPECT_EQ(sequence->insert(sequence->begin(), nameless).index(), 3u);
    // There were four entries; the insertion above found its proxy at index 3 and added none, so
    // this one is the fifth.
    sequence->add(nameless);
    EXPECT_EQ(generic(*sequence).genericSize(), 5u);
}

TEST_F(Collections, WithAnOppositeEndOnlyElementsThatReferBackResolve) {
    const Visualization toB = proxy(b);
    // a and c refer back to the owner and b does not, so `toB` is the one proxy that resolveAll
    // has to leave alone.
    a->setGlobalSettings(owner);
    c->setGlobalSettings(owner);
    const auto check = [&](auto collection, bool ordered) {
        collection->setOppositeProperty(opposite);
        collection->resolveAll();
        if (ordered)
            EXPECT_THAT(collection->getAllValuesAndProxies(), ElementsAre(a, toB, c));
        else
            EXPECT_THAT(collection->getAllValuesAndProxies(), UnorderedElementsAre(a, toB, c));
        // Replacing the proxy by hand links b to the owner, which resolving would not do.
        collection->replaceProxy(b, 1);
        EXPECT_THAT(collection->getAllValuesAndProxies(), UnorderedElementsAre(a, b, c));
        EXPECT_EQ(b->getGlobalSettings(), owner);
        // Undoes that link, so that the second check starts with a b that refers to nothing, like
        // the first.
        b->setGlobalSettings({});
    };
    check(make<Sequence>({}, {proxy(a), toB, proxy(c)}), true);
    check(make<Set>({}, {proxy(a), toB, proxy(c)}), false);
}

TEST_F(Collections, ASingleValuedOppositeEndSaysWhetherASequenceHoldsAnElement) {
    // a is held and refers to nothing, b is held and refers back, c refers back without being held.
    b->setGlobalSettings(owner);
    c->setGlobalSettings(owner);
    // Gives one letter each for a, b and c, in this order.
    const auto answers = [&](const ReferenceCollection& collection) {
        std::string yesOrNo;
        for (const TY& element : {a, b, c})
            yesOrNo += collection.getGenericInterface()->genericContains(element) ? 'y' : 'n';
        return yesOrNo;
    };
    const auto sequence = make<Sequence>({}, {a, b});
    const auto set = make<Set>({}, {a, b});
    // Without an opposite end, the sequence answers from its contents: a and b are held, c is not.
    EXPECT_EQ(answers(*sequence), "yyn");
    sequence->setOppositeProperty(opposite);
    set->setOppositeProperty(opposite);
    // Now the elements' own references decide: a is held but denied, c is affirmed without being
    // held. The set in the next line goes on answering from its contents.
    EXPECT_EQ(answers(*sequence), "nyy");
    EXPECT_EQ(answers(*set), "yyn");
}

TEST_F(Collections, AFilterNeverDeniesAStoredElement) {
    // Ways in which `a` can come into a sequence that has a filter. Each must leave the filter
    // knowing a, or `contains` would wrongly say no.
    const std::function<void(Sequence&)> waysIn[] = {
        [&](Sequence& s) { s.resolveAll(); },
        [&](Sequence& s) { s.replaceProxy(a, 0); },
        [&](Sequence& s) { EXPECT_TRUE(s.basicContainsProxyTo(a)); },
        [&](Sequence& s) { s.copyContents(*make<Sequence>({}, {a})); },
        [&](Sequence& s) {
            // Enough unrecorded proxies to empty every counter, if erasing them took anything out.
            s.add(a);
            for (int i = 0; i < 3000; ++i)
                s.erase(s.insert(s.end(), elementCast<TY>(model->createProxy(TY::metaClass(), {}))));
        },
    };
    for (const auto& bringIn : waysIn) {
        const auto sequence = make<Sequence>({});
        sequence->setBloomFilter(std::make_unique<qz::zero::SaturatedBloomFilter>());
        // Here a is present just as a proxy, so the element itself has yet to arrive by the way
        // under test.
        sequence->insert(sequence->end(), proxy(a));
        bringIn(*sequence);
        EXPECT_TRUE(sequence->contains(a));
    }
}

TEST_F(Collections, ASetKeepsProxiesApartUntilTheyResolve) {
    const TY far = TY::create(other);
    const Visualization toA = proxy(a), toB = proxy(b), external = proxy(far), wrongClass = proxy(owner);
    const Visualization toC = proxy(c);
    // Six proxies go in, but the two for a have the same identity and count once, which leaves
    // five.
    const auto set = make<Set>({}, {toA, proxy(a), toB, toC, external, wrongClass});
    // Proxies do not count as elements, and basicClear, which removes elements, leaves them in
    // place.
    EXPECT_TRUE(set->empty());
    set->basicClear();
    EXPECT_THAT(set->getAllValuesAndProxies(), UnorderedElementsAre(toA, toB, toC, external, wrongClass));

    set->insert(b); // so its proxy has nothing to turn into
    notices.take();
    // b is held already, so its proxy is not reported as one that stands for it.
    EXPECT_FALSE(set->basicContainsProxyTo(b));
    set->resolveLocal();
    // The proxy into the other model is still unresolved at this point: resolveLocal passes it
    // over, and a set's getAllValues does not resolve it either.
    EXPECT_THAT(set->getAllValues(), UnorderedElementsAre(a, b, c));
    EXPECT_TRUE(set->basicContainsProxyTo(far));
    set->resolveAll();
    EXPECT_THAT(notices.take(), IsEmpty());
    // Removing by a proxy that is no longer held takes nothing out; in particular, the element b
    // stays.
    set->genericRemove(toB);
    EXPECT_THAT(set->getAllValuesAndProxies(), UnorderedElementsAre(a, b, c, far, wrongClass));

    // A restricted set refuses the proxy into the other model, though `toA` before it is
    // acceptable.
    EXPECT_RAISES("CannotCreateCrossModelAssociation", make<Set>({.restricted = true}, {toA, external}));
}

/// Takes every element it is given as new, so that only the walk decides how many proxies turn into one.
struct EveryArrivalIsNew final : qz::zero::TypedReferenceCollectionWithProxies<TY, std::unordered_set<TY>> {
    EveryArrivalIsNew(const ModelElement& owner, const meta::Property& property)
        : TypedReferenceCollectionWithProxies(owner, property) {}

    std::vector<ModelElement> getAllValues() const override { return {values_.begin(), values_.end()}; }
    void basicAdd(const ModelElement&) override {}
    void basicRemove(const ModelElement&) override {}
    // The answer is true even if the element was there before, which the insertion itself would
    // report as false.
    bool basicAddResolved(const TY& element) override { return values_.insert(element), true; }
};

TEST_F(Collections, FindingAProxyToAnElementStopsAtTheFirst) {
    // Two proxies for a, under two identities: the local one and one that names this model.
    EveryArrivalIsNew collection(owner, ManyOf{.ordered = false}.of(TY::metaClass()));
    collection.addProxy(proxyOf<TY>(model, a));
    collection.addProxy(elementCast<TY>(model->createProxy(TY::metaClass(), a->getPersistentProxyId(false))));
    EXPECT_TRUE(collection.basicContainsProxyTo(a));
    // The search turned one of the two proxies into a and left the other: one element and one
    // proxy. resolveAll then converts the second, which the underlying set merges with the first.
    EXPECT_EQ(collection.getAllValuesAndProxies().size(), 2u);
    collection.resolveAll();
    EXPECT_THAT(collection.getAllValuesAndProxies(), ElementsAre(a));
}

TEST_F(Collections, ChangesAreAnnouncedFirstAndElementsUnlinkedWhileStillHeld) {
    const auto sequence = make<Sequence>({});
    sequence->setOppositeProperty(opposite);
    sequence->add(a);
    sequence->add(b);
    std::vector<ModelElement> touched;
    notices.take();
    notices.onNotice = [&](const std::string& notice, ModelElement::Impl* element) {
        if (notice == "TY.3") {
            touched.emplace_back(element);
            // The size is still 2 at each of these notices, so elements are linked and un-linked
            // before the sequence itself changes.
            EXPECT_EQ(generic(*sequence).genericSize(), 2u);
        }
    };
    sequence->setAt(sequence->begin(), c);
    generic(*sequence).genericClear();
    // Setting c in the first place touches c and then the replaced a, which leaves [c, b];
    // clearing touches c and b in turn.
    EXPECT_THAT(touched, ElementsAre(c, a, c, b));
    EXPECT_THAT(notices.take(),
                ElementsAre("collection", "TY.3", "TY.3", "commit", "collection", "TY.3", "TY.3", "commit"));

    const auto set = make<Set>({});
    // The sequence is empty by now and the set has never held anything, so these two removals have
    // nothing to do and stay silent.
    sequence->basicRemove(a);
    set->removeProxy(proxyOf<TY>(other, a));
    EXPECT_THAT(notices.take(), IsEmpty());
    // Neither collection holds anything here, yet both calls are announced; the expected log has a
    // single commit, between the two announcements.
    set->basicRemove(a);
    sequence->basicClear();
    EXPECT_THAT(notices.take(), ElementsAre("collection", "commit", "collection"));
}

TEST_F(Collections, ChildrenGoWithTheirOwnerAndACollectionMayOutliveIt) {
    auto shortLived = GlobalTYSettings::create(model);
    const auto children = ManyOf{.containment = true}.make<Sequence>(Visualization::metaClass(), shortLived);
    children->add(a);
    children->add(b);
    // A destroyed child drops out of the collection, while destroying the owner further down takes
    // the remaining child b with it.
    a->destroy();
    EXPECT_THAT(children->getAllValues(), ElementsAre(b));
    shortLived->destroy();
    EXPECT_FALSE(b);
    // The owner is destroyed but `shortLived` still refers to it, and adding raises.
    EXPECT_RAISES("CannotModifyDestroyed", children->add(c));

    // Once this last handle is given up, adding no longer raises. c gets no container, since there
    // is no owner left to name, and clearing still works.
    shortLived = {};
    children->add(c);
    EXPECT_FALSE(c->getContainer());
    generic(*children).genericClear();
    EXPECT_TRUE(children->empty());
}

} // namespace
} // namespace test
