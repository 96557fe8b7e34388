#include "support/Testing.hpp"

#include <random>

namespace test {
namespace {

using Models = ModelTest;

TEST_F(Models, AnIdentifierNamesOneLiveElement) {
    const Identifier id = qz::zero::parseUuid("00112233-4455-6677-8899-AABBCCDDEEFF").value();
    const TY first = TY::create(model, id);
    EXPECT_EQ(model->findElement(id), first);
    EXPECT_THAT([&] { XY::create(model, id); },
                ::testing::ThrowsMessage<std::exception>(HasSubstr("00112233-4455-6677-8899-aabbccddeeff")));
    EXPECT_NE(TY::create(model)->identifier(), TY::create(model)->identifier());

    first->destroy();
    EXPECT_EQ(model->findElement(id), ModelElement());
    EXPECT_EQ(XY::create(model, id)->identifier(), id);
    EXPECT_RAISES("CannotCreateWithoutModel", TY::create(Model()));
    EXPECT_RAISES("CannotCreateWithoutModel", TY::Builder().create());
    EXPECT_RAISES("EmptyHandle", TY()->getNormalize());
}

TEST(ModelLifetime, ElementsLetGoOfEachOtherWithTheLastHandleOfTheirModel) {
    Model model = Model::create();
    const SubPlot plot = SubPlot::create(model);
    const TY visual = TY::create(model);
    const GlobalTYSettings settings = GlobalTYSettings::create(model);
    plot->setVisual(visual);
    visual->setGlobalSettings(settings);

    Transaction transaction = model->beginTransaction();
    model = {};
    plot->setPlotID(3); // the transaction keeps the model
    transaction.commit();

    for (const ModelElement& element : std::initializer_list<ModelElement>{plot, visual, settings}) {
        EXPECT_FALSE(element);
        EXPECT_FALSE(element->getModel());
        EXPECT_EQ(element->useCount(), 2); // ours, and the list's
    }
    EXPECT_EQ(plot->getPlotID(), 3);
    EXPECT_RAISES("CannotModifyDestroyed", plot->setPlotID(4));
    EXPECT_RAISES("CannotModifyDestroyed", plot->destroy());
}

TEST_F(Models, AbandoningAnyRunOfChangesLeavesTheModelAsItWas) {
    std::mt19937 random(7);
    std::vector<SubPlot> plots{SubPlot::create(model)};
    std::vector<XY> visuals{XY::create(model)};
    const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    const auto changeSomething = [&] {
        const SubPlot plot = pick(plots);
        const XY visual = pick(visuals);
        switch (plot && visual ? random() % 9 : random() % 2) {
        case 0: plots.push_back(SubPlot::create(model)); break;
        case 1: visuals.push_back(XY::create(model)); break;
        case 2: plot->setPlotID(static_cast<int>(random() % 100)); break;
        case 3: visual->setVisualName(std::u16string(random() % 40, u'x')); break;
        case 4: visual->createIntoLocalSettings(LocalXYSettings::Builder()); break;
        case 5: plot->setVisual({}); break;
        case 6: (random() % 2 ? ModelElement(plot) : ModelElement(visual))->destroy(); break;
        default: plot->setVisual(visual);
        }
    };
    for (int round = 0; round < 100; ++round) {
        const std::string before = dump(model);
        {
            const Transaction abandoned = model->beginTransaction();
            for (int step = 0; step < 12; ++step)
                changeSomething();
        }
        ASSERT_EQ(dump(model), before) << "round " << round;

        plots.push_back(SubPlot::create(model));
        visuals.push_back(XY::create(model));
        std::erase_if(plots, std::logical_not());
        std::erase_if(visuals, std::logical_not());
        changeSomething();
    }
}

TEST_F(Models, OnlyTheOutermostCommitDecides) {
    const SubPlot plot = SubPlot::create(model);
    Transaction outer = model->beginTransaction();
    plot->setPlotID(1);
    {
        const Transaction inner = model->beginTransaction();
        plot->setVisible(true);
    }
    EXPECT_RAISES("TransactionAbandoned", outer.commit());
    EXPECT_EQ(plot->getPlotID(), 0);
    EXPECT_FALSE(plot->getVisible());
    EXPECT_RAISES("TransactionEnded", outer.commit());

    // An inner transaction that changed nothing but a collection counts as much.
    const TY shown = TY::create(model);
    const auto many = ManyOf{}.make<qz::zero::ReferenceCollection>(TY::metaClass(), plot);
    Transaction again = model->beginTransaction();
    {
        const Transaction inner = model->beginTransaction();
        many->genericAdd(shown);
    }
    EXPECT_RAISES("TransactionAbandoned", again.commit());
    EXPECT_TRUE(many->empty());
}

TEST_F(Models, ACommitAheadOfAnInnerTransactionDoesNotPassForSuccess) {
    const SubPlot plot = SubPlot::create(model);
    Transaction outer = model->beginTransaction();
    plot->setPlotID(7);
    Transaction inner = model->beginTransaction();
    EXPECT_RAISES("TransactionOutOfOrder", outer.commit());
    EXPECT_RAISES("TransactionAbandoned", inner.commit());
    EXPECT_EQ(plot->getPlotID(), 0);
}

TEST_F(Models, ARefusedChangeCostsTheOuterTransactionNothing) {
    const Model other = Model::create();
    const SubPlot plot = SubPlot::create(model);
    Transaction outer = model->beginTransaction();
    plot->setPlotID(1);
    const std::string wanted = dump(model);

    EXPECT_RAISES("DuplicateIdentifier", TY::create(model, plot->identifier()));
    TY::Builder builder(model);
    builder.setOrAdd(property<TY>(u"globalSettings"), sampleValue(GlobalTYSettings::metaClass(), other));
    EXPECT_RAISES("CannotCreateCrossModelAssociation", builder.create());

    // A handle taken and dropped during construction, which then fails.
    notices.onNotice = [](const std::string&, ModelElement::Impl* element) {
        EXPECT_EQ(elementCast<TY>(ModelElement(element)).get() != nullptr,
                  typeid(*element) == typeid(TY::Impl));
        throw std::runtime_error("refused");
    };
    EXPECT_THROW(TY::create(model), std::runtime_error);
    EXPECT_THROW(plot->setVisible(true), std::runtime_error);
    notices.onNotice = nullptr;

    outer.commit();
    EXPECT_EQ(dump(model), wanted);
}

TEST_F(Models, ACommitReportsWhatReallyChanged) {
    const SubPlot plot = SubPlot::create(model), untouched = SubPlot::create(model);
    const TY moved = TY::create(model);
    Transaction transaction = model->beginTransaction();
    plot->setPlotID(1);
    plot->setPlotID(0);
    untouched->setVisual(moved);
    untouched->setVisual({});
    untouched->setVisual(moved);
    plot->setVisual(moved); // takes it from `untouched`, which is back where it started
    const Video created = Video::create(model);

    notices.onCommit = [&](const qz::zero::ChangeSet& changes) {
        ASSERT_EQ(changes.created.size(), 1u);
        EXPECT_EQ(changes.created[0]->identifier(), created->identifier());
        ASSERT_EQ(changes.modified.size(), 2u);
        EXPECT_FALSE(changes.modified[0]->isChanged(1));
        EXPECT_TRUE(changes.modified[0]->isChanged(2));
        EXPECT_EQ(changes.modified[1]->getOldContainer().value(), ModelElement()); // not `untouched`
        EXPECT_EQ(changes.note->getValue<int>(), 5);
        throw std::runtime_error("refused");
    };
    EXPECT_THROW(transaction.commit(Value::box(meta::StandardTypes::integerMeta, 5)), std::runtime_error);
    EXPECT_THAT(model->getTopLevelElements(), ElementsAre(plot, untouched, moved));
}

TEST_F(Models, TheMetamodelIsFrozen) {
    EXPECT_RAISES("CannotModifyFrozenModel", TY::metaClass()->setName(u"other"));
    EXPECT_RAISES("CannotModifyFrozenModel", TY::metaClass()->destroy());
}

} // namespace
} // namespace test
