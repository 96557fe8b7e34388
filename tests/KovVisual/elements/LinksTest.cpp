/*
 * Tests the links between elements: containment, where a child has one owner, and references,
 * which may also hold a proxy standing for another element. Reading a link normally swaps a proxy
 * for its element without any announcement, whereas changing a link through its setter is
 * announced and committed. The tests compare what a getter returns with what is actually stored,
 * and several do so around an abandoned transaction: leaving its scope without commit rolls the
 * model back. Elements of a second model show how a link behaves when its target lives under other
 * transactions.
 */
#include "support/Testing.hpp"

namespace test {
namespace {

struct Links : ModelTest {
    // Runs after the members below are initialized, so it also drops the notices of creating plot,
    // visual and settings.
    Links() { notices.take(); }

    // Reads the link without resolving it, which the ordinary getter would do.
    ModelElement stored() const {
        return visual->getPropertyValue(reference, ReflectionTag::IN_MEMORY_ONLY).getValue<ModelElement>();
    }
    // Plants the proxy with the basic setter, which also accepts one for an element of another
    // model, and clears the record so that a test sees just its own notices.
    GlobalTYSettings storeProxyOf(const ModelElement& target) {
        const auto proxy = proxyOf<GlobalTYSettings>(model, target);
        visual->basicSetGlobalSettings(proxy);
        notices.take();
        return proxy;
    }

    const meta::Property reference = property<TY>(u"globalSettings");
    const Model other = Model::create();
    const SubPlot plot = SubPlot::create(model);
    const TY visual = TY::create(model);
    const GlobalTYSettings settings = GlobalTYSettings::create(model);
};

TEST_F(Links, AReplacedChildStaysInTheModel) {
    plot->setVisual(visual);
    const Visualization second = plot->createIntoVisual(XY::Builder(model));
    EXPECT_THAT(notices.take(), ElementsAre("SubPlot.2", "commit", "created XY", "SubPlot.2", "commit"));
    // The replaced child goes to the end of the top-level list, behind settings, although it was
    // created earlier.
    EXPECT_THAT(model->getTopLevelElements(), ElementsAre(plot, settings, visual));
    EXPECT_EQ(second->getContainer(), plot);
    EXPECT_EQ(plot->getPropertyValue(property<SubPlot>(u"visual"), publicAccess).getType(), XY::metaClass());

    // A value of the declared class without an element in it empties the containment.
    plot->setPropertyValue(property<SubPlot>(u"visual"), Value(Visualization::metaClass()), publicAccess);
    EXPECT_FALSE(plot->hasVisual() || second->getContainer());
    EXPECT_RAISES("CannotModifyProxy", proxyOf<SubPlot>(model, plot)->createIntoVisual(XY::Builder()));
}

TEST_F(Links, AMovedChildLeavesItsFormerOwnerEmpty) {
    const SubPlot second = SubPlot::create(model);
    plot->setVisual(visual);
    {
        const Transaction abandoned = model->beginTransaction();
        // One call changes both owners, so the roll-back has to restore both containments and the
        // child's container.
        second->setVisual(visual);
        EXPECT_FALSE(plot->hasVisual());
        EXPECT_EQ(visual->getContainer(), second);
    }
    EXPECT_EQ(plot->getVisual(), visual);
    EXPECT_EQ(visual->getContainer(), plot);
    EXPECT_FALSE(second->hasVisual());
}

TEST_F(Links, DestroyingAnOwnerTakesItsChildrenButNotWhatTheyReferTo) {
    plot->setVisual(visual);
    visual->setGlobalSettings(settings);
    {
        const Transaction abandoned = model->beginTransaction();
        notices.take();
        plot->destroy();
        // Notices run from the owner downwards: SubPlot.2 is its visual, TY.3 the child's
        // reference to settings, which itself survives.
        EXPECT_THAT(notices.take(), ElementsAre("destroying SubPlot", "SubPlot.2", "destroying TY", "TY.3"));
        EXPECT_FALSE(plot || visual);
        EXPECT_THAT(model->getTopLevelElements(), ElementsAre(settings));
    }
    // The handles taken before the destruction work again after the roll-back.
    EXPECT_EQ(elementCast<TY>(plot->getVisual())->getGlobalSettings(), settings);

    visual->destroy();
    EXPECT_EQ(plot->getVisual(), Visualization());
    EXPECT_RAISES("CannotAddNonExistentObject", plot->setVisual(visual));
}

TEST_F(Links, AStaleElementIsKeptOnlyWithinItsOwnModel) {
    visual->setGlobalSettings(settings);
    settings->destroy();
    EXPECT_FALSE(visual->hasGlobalSettings());
    // Within one model the destroyed element is still returned although the link no longer counts
    // as set. Clearing the link is therefore a real change and is announced.
    EXPECT_EQ(visual->getGlobalSettings(), settings);
    notices.take();
    visual->setGlobalSettings({});
    EXPECT_THAT(notices.take(), ElementsAre("TY.3", "commit"));

    const auto foreign = GlobalTYSettings::create(other);
    storeProxyOf(foreign);
    EXPECT_EQ(visual->getGlobalSettings(), foreign);
    foreign->destroy();
    // The target in another model is let go once its destruction is committed.
    EXPECT_EQ(visual->getGlobalSettings(), GlobalTYSettings());
}

TEST_F(Links, ReadingResolvesAProxySilently) {
    const auto proxy = storeProxyOf(settings);
    EXPECT_TRUE(visual->hasGlobalSettings());
    EXPECT_EQ(stored(), proxy);
    visual->setGlobalSettings(settings); // resolves first, and then finds nothing to change
    EXPECT_EQ(stored(), settings);
    EXPECT_THAT(notices.take(), IsEmpty());
}

TEST_F(Links, AContainedProxyAdoptsItsElementButTakesNobodysChild) {
    const SubPlot second = SubPlot::create(model);
    const auto proxy = proxyOf<Visualization>(model, visual);
    plot->setVisual(proxy);
    const std::string before = dump(model);
    {
        const Transaction abandoned = model->beginTransaction();
        // Resolving a contained proxy gives its element a container, a change that must vanish
        // with the transaction even though it is not announced.
        plot->getVisual();
    }
    EXPECT_EQ(dump(model), before);
    notices.take();
    EXPECT_EQ(plot->getVisual(), visual);
    EXPECT_EQ(visual->getContainer(), plot);
    EXPECT_THAT(notices.take(), IsEmpty());

    // Neither may be adopted: the first already belongs to plot, the second to another model. The
    // proxy therefore stays, and destroying its owner leaves the element behind it alive.
    for (const TY& taken : {visual, TY::create(other)}) {
        const Transaction abandoned = model->beginTransaction();
        second->setVisual(proxyOf<Visualization>(model, taken));
        EXPECT_TRUE(second->getVisual()->isProxy());
        second->destroy();
        EXPECT_TRUE(taken);
    }
}

// An owner that is a proxy may not adopt, so a proxy in its containment stays there, unresolved.
TEST_F(Links, AProxyOwnerLeavesItsContainedProxyUnresolved) {
    const XY xy = XY::create(model);
    const Sparkline sparkline = Sparkline::create(model);
    const struct {
        ModelElement owner;
        meta::Property containment;
        ModelElement child;
        std::function<ModelElement()> read;
    } cases[] = {
        {plot, property<SubPlot>(u"visual"), visual, [&] { return ModelElement(plot->getVisual()); }},
        {xy, property<XY>(u"localSettings"), LocalXYSettings::create(model),
         [&] { return ModelElement(xy->getLocalSettings()); }},
        {sparkline, property<Sparkline>(u"localSettings"), SparklineSettings::create(model),
         [&] { return ModelElement(sparkline->getLocalSettings()); }},
    };
    for (const auto& [owner, containment, child, read] : cases) {
        SCOPED_TRACE(narrow(owner->getMetaClass()->getName()) + "." + narrow(containment->getName()));
        const ModelElement proxy =
            model->createProxy(child->getMetaClass(), child->getPersistentProxyId(true));
        // The order is fixed: the proxy must be stored first, unresolved, because an owner that is
        // itself a proxy refuses to be modified.
        owner->setPropertyValue(containment, Value::box(proxy->getMetaClass(), proxy),
                                ReflectionTag::NO_PROXY_RESOLVE);
        owner->convertToProxy({});
        const std::string before = dump(model);
        notices.take();

        ModelElement typed, reflective;
        // The typed getter and the reflective read both have to return the stored proxy, and
        // neither may throw, adopt the child or announce anything.
        EXPECT_NO_THROW(typed = read());
        EXPECT_NO_THROW(reflective =
                            owner->getPropertyValue(containment, publicAccess).getValue<ModelElement>());
        EXPECT_EQ(typed, proxy);
        EXPECT_EQ(reflective, proxy);
        EXPECT_EQ(
            owner->getPropertyValue(containment, ReflectionTag::IN_MEMORY_ONLY).getValue<ModelElement>(),
            proxy);
        EXPECT_FALSE(child->getContainer());
        EXPECT_EQ(dump(model), before);
        EXPECT_THAT(notices.take(), IsEmpty());
    }
}

TEST_F(Links, AProxyOfAnotherClassOrOfNothingStaysUnresolved) {
    // The link wants GlobalTYSettings, but the proxy names a SubPlot. It is left alone while plot
    // exists and also once plot is destroyed.
    const auto proxy = storeProxyOf(plot);
    EXPECT_EQ(visual->getGlobalSettings(), proxy);
    EXPECT_FALSE(visual->inverseContainsProxyTo(plot, reference));
    plot->destroy();
    EXPECT_EQ(visual->getGlobalSettings(), proxy);
}

TEST_F(Links, AProxyComesBackWhenItsElementIsRolledBack) {
    const auto proxy = storeProxyOf(settings);
    settings->destroy();
    {
        const Transaction abandoned = model->beginTransaction();
        // Taking over the old identifier lets the proxy resolve. Rolling back removes the new
        // element, so the link must get the proxy back.
        const auto recreated = GlobalTYSettings::create(model, settings->identifier());
        EXPECT_EQ(visual->getGlobalSettings(), recreated);
    }
    EXPECT_EQ(stored(), proxy);

    // Another model's roll-back could not bring it back, so there it waits for the commit.
    Transaction elsewhere = other->beginTransaction();
    const auto foreign = GlobalTYSettings::create(other);
    storeProxyOf(foreign);
    EXPECT_TRUE(visual->getGlobalSettings()->isProxy());
    elsewhere.commit();

    Transaction reading = model->beginTransaction();
    EXPECT_EQ(visual->getGlobalSettings(), foreign);
    // Resolving within a transaction must not show up as a modification.
    notices.onCommit = [](const qz::zero::ChangeSet& changes) { EXPECT_THAT(changes.modified, IsEmpty()); };
    reading.commit();
}

// Until its destruction is committed, an element of another model is kept as a stale one of the owner's
// own model would be, so that abandoning that destruction gives the link back.
TEST_F(Links, ALinkIntoAnotherModelOutlivesAnAbandonedDestruction) {
    const auto foreign = GlobalTYSettings::create(other);
    storeProxyOf(foreign);
    EXPECT_EQ(visual->getGlobalSettings(), foreign);
    {
        const Transaction abandoned = other->beginTransaction();
        foreign->destroy();
        EXPECT_FALSE(visual->hasGlobalSettings());
        EXPECT_EQ(visual->getGlobalSettings(), foreign);
        EXPECT_EQ(visual->getPropertyValue(reference, publicAccess).getValue<ModelElement>(), foreign);
    }
    EXPECT_TRUE(foreign);
    EXPECT_EQ(visual->getGlobalSettings(), foreign);
    EXPECT_TRUE(visual->hasGlobalSettings());

    Transaction committed = other->beginTransaction();
    foreign->destroy();
    EXPECT_EQ(visual->getGlobalSettings(), foreign);
    committed.commit();
    EXPECT_EQ(stored(), foreign); // nothing is dropped until a read
    EXPECT_EQ(visual->getGlobalSettings(), GlobalTYSettings());
    EXPECT_EQ(stored(), ModelElement());

    // An abandoned destruction leaves nothing pending: once its model goes, the element is dropped.
    Model third = Model::create();
    const auto lost = GlobalTYSettings::create(third);
    storeProxyOf(lost);
    EXPECT_EQ(visual->getGlobalSettings(), lost);
    {
        const Transaction abandoned = third->beginTransaction();
        lost->destroy();
    }
    third = Model();
    EXPECT_EQ(visual->getGlobalSettings(), GlobalTYSettings());
    EXPECT_THAT(notices.take(), IsEmpty());
}

TEST_F(Links, OverwritingAProxyKeepsItUntilTheChangeIsAnnounced) {
    const auto proxy = storeProxyOf(settings);
    const auto overwrite = [&](const GlobalTYSettings& target) {
        visual->setPropertyValue(reference, Value::box(target->getMetaClass(), target),
                                 ReflectionTag::NO_PROXY_RESOLVE);
    };
    // A refused overwrite leaves the proxy in place.
    EXPECT_RAISES("CannotCreateCrossModelAssociation", overwrite(GlobalTYSettings::create(other)));
    EXPECT_EQ(stored(), proxy);
    {
        const Transaction abandoned = model->beginTransaction();
        overwrite(settings);
        // With NO_PROXY_RESOLVE the proxy is not resolved first, so even storing its own element
        // counts as a change. The ordinary setter resolves first and announces nothing.
        EXPECT_THAT(notices.take(), ElementsAre("TY.3"));
        EXPECT_EQ(stored(), settings);
    }
    EXPECT_EQ(stored(), proxy);
}

TEST_F(Links, InverseOperationsAnnounceWithoutATransaction) {
    storeProxyOf(settings);
    // A proxy for something else is left as it is; a match answers true and resolves the link as a
    // side effect.
    EXPECT_FALSE(visual->inverseContainsProxyTo(GlobalTYSettings::create(other), reference));
    EXPECT_TRUE(visual->inverseContainsProxyTo(settings, reference));
    EXPECT_EQ(stored(), settings);

    EXPECT_EQ(errorOf([&] { visual->inverseAdd(plot, reference); }),
              qz0::messages::CannotAddIncompatibleTypes(u"KovVisual.SubPlot", u"KovVisual.GlobalTYSettings"));
    EXPECT_RAISES("CannotAddIncompatibleTypes", plot->inverseAdd(settings, property<SubPlot>(u"visual")));
    visual->inverseAdd(settings, reference);
    visual->inverseRemove(plot, reference);
    // One notice each for the add and the remove, and no commit. The add is announced though
    // settings was already stored, and the remove empties the link though it names plot.
    EXPECT_THAT(notices.take(), ElementsAre("TY.3", "TY.3"));
    EXPECT_FALSE(visual->hasGlobalSettings());
}

TEST_F(Links, BecomingAProxyDropsReferencesUntilRolledBack) {
    visual->setGlobalSettings(settings);
    const std::string before = dump(model);
    {
        const Transaction abandoned = model->beginTransaction();
        visual->convertToProxy({});
        EXPECT_FALSE(visual->hasGlobalSettings());
    }
    // The conversion has cleared the reference, so the roll-back has to restore it as well as the
    // element's former state.
    EXPECT_EQ(dump(model), before);
}

} // namespace
} // namespace test
