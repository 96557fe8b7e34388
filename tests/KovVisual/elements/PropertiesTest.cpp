/*
 * Checks the properties of the element classes: defaults, setting, change notices, roll-back,
 * refused input and queries. The broad test walks the metamodel and works through reflective
 * calls, comparing a new element with defaultOf and a changed one with a sample value. Named
 * accessors and query constrainables cannot be reached that way, so they are listed by hand and
 * checked against reflective calls. A refused or abandoned change is judged by comparing dumps of
 * the model from before and after.
 */
#include "support/Testing.hpp"

namespace test {
namespace {

using Elements = ModelTest;

ModelElement build(const meta::Class& type, const Model& model) {
    return type->instantiateBuilder(model)->create();
}

/// What the metamodel says a new element holds.
Value defaultOf(const meta::Property& p) {
    const meta::Type& type = p->getType();
    // The declared default is the key of a literal, whose number becomes the value. An enum
    // property must therefore declare a default, since it is dereferenced here.
    if (const auto enumeration = elementCast<meta::Enum>(type))
        return Value(
            type, static_cast<unsigned long>(enumeration->getLiterals()[**p->getDefaultValue()]->getValue()),
            ValueFlags::Single);
    if (isInstanceOf(type, meta::Class::metaClass()))
        return Value::box(type, ModelElement());
    if (isInstanceOf(type, meta::DataType::metaClass()))
        return serializerOf(type).createDefaultValue();
    if (type == meta::StandardTypes::booleanMeta)
        return Value::box(type, false);
    if (type == meta::StandardTypes::integerMeta)
        return Value::box(type, 0);
    // Whatever is left is taken for a narrow string; a new kind of property type needs its own
    // case above.
    return type == meta::StandardTypes::stringMeta ? Value::box(type, std::u16string())
                                                   : Value::box(type, std::string());
}

TEST_F(Elements, EveryPropertyIsSetAnnouncedSavedAndRolledBack) {
    int count = 0;
    for (const meta::Property& p : allOf<meta::Property>()) {
        // Fields of data types have no class as container and are skipped.
        const auto type = elementCast<meta::Class>(p->getContainer());
        if (!type)
            continue;
        ++count;
        SCOPED_TRACE(narrow(p->getQualifiedName()));
        const ModelElement element = build(type, model);
        // The sample is made before the dump below, so anything that making it adds to the model
        // is in both dumps.
        const Value initial = defaultOf(p), sample = sampleValue(p->getType(), model);
        const auto current = [&] { return element->getPropertyValue(p, publicAccess); };
        EXPECT_EQ(current(), initial);
        EXPECT_EQ(element->getPropertyByIndex(p->getIndex()), p);
        // An attribute has a value from the start, even if it is the default. A link to a class
        // has none until it is set.
        EXPECT_EQ(element->hasPropertyValue(p, publicAccess),
                  !isInstanceOf(p->getType(), meta::Class::metaClass()));

        const std::string before = dump(model);
        {
            const Transaction abandoned = model->beginTransaction();
            element->setPropertyValue(p, sample, publicAccess);
            EXPECT_EQ(current(), sample);
            EXPECT_TRUE(element->hasPropertyValue(p, publicAccess));
        }
        EXPECT_EQ(dump(model), before);

        notices.take();
        // Runs during the commit and compares the change record with the element: p alone is
        // marked as changed and has the initial value as its old one, while for the others the old
        // value is the current one.
        notices.onCommit = [&](const qz::zero::ChangeSet& changes) {
            for (const meta::Property& other : type->getProperties()) {
                EXPECT_EQ(changes.modified.at(0)->isChanged(other->getIndex()), other == p);
                EXPECT_EQ(changes.modified.at(0)->getOldValue(other, publicAccess),
                          other == p ? initial : element->getPropertyValue(other, publicAccess));
            }
        };
        element->setPropertyValue(p, sample, publicAccess);
        // Setting an equal value again is no change, hence a single notice and a single commit
        // below. For the visual of SubPlot that is SubPlot.2 and commit.
        element->setPropertyValue(p, sample, publicAccess);
        // The callback holds references to variables of this round, so it must be gone before the
        // next round creates elements and commits.
        notices.onCommit = nullptr;
        EXPECT_THAT(notices.take(),
                    ElementsAre(narrow(type->getName()) + '.' + std::to_string(p->getIndex()), "commit"));
    }
    // Guards against a walk that finds few or no properties and so passes without testing.
    EXPECT_GE(count, 48);
}

// Only a value that differs from its neighbours' shows an accessor that was wired to the wrong property.
#define EXPECT_WIRED(Class, Name, propertyName)                                                              \
    do {                                                                                                     \
        const Class element = Class::create(model);                                                          \
        const meta::Property p = property<Class>(u"" #propertyName);                                         \
        const Value sample = sampleValue(p->getType(), model);                                               \
        const auto typed = sample.getValue<std::remove_cvref_t<decltype(element.get##Name())>>();            \
        element->set##Name(typed);                                                                           \
        EXPECT_EQ(element->getPropertyValue(p, publicAccess), sample) << #Name;                              \
        EXPECT_TRUE(element.get##Name() == typed && element->get##Name() == typed) << #Name;                 \
    } while (false)

// A setter and a getter wired to the same wrong property would agree with each other. The
// reflective read in between exposes them, and both the handle's getter and the one behind the
// arrow are compared. The last argument is the exact metamodel name, hence the capital in
// Ticklabels.
TEST_F(Elements, NamedAccessorsReachTheirOwnProperty) {
    EXPECT_WIRED(GlobalTYSettings, AxisColor, axisColor);
    EXPECT_WIRED(GlobalTYSettings, PlotAreaColor, plotAreaColor);
    EXPECT_WIRED(GlobalTYSettings, YAxisLimits, yAxisLimits);
    EXPECT_WIRED(SparklineSettings, Markers, markers);
    EXPECT_WIRED(SparklineSettings, AxisBorder, axisBorder);
    EXPECT_WIRED(SparklineSettings, Ticklabels, Ticklabels);
    EXPECT_WIRED(GlobalXYSettings, GridColor, gridColor);
    EXPECT_WIRED(SubPlot, CheckUncheckCounter, checkUncheckCounter);
    EXPECT_WIRED(SubPlot, AxesLimitsChanged, axesLimitsChanged);
    EXPECT_WIRED(Video, VisualName, visualName);
}

TEST_F(Elements, NaNAlwaysCountsAsAChange) {
    const TY plot = TY::create(model);
    plot->setYAxisLimits(AxisLimits().setMinimum(NaN));
    notices.onCommit = [](const qz::zero::ChangeSet& changes) { EXPECT_EQ(changes.modified.size(), 1u); };
    notices.take();
    // NaN is not equal to itself, so the same limits count as different and are announced, unlike
    // a repeated ordinary value.
    plot->setYAxisLimits(AxisLimits().setMinimum(NaN));
    EXPECT_THAT(notices.take(), ElementsAre("TY.4", "commit"));
}

// Compares three ways of making an element: the typed create, the metaclass's builder, and a
// builder constructed without a model that is given one afterwards. The first two are held to the
// name passed in.
template <class Kind>
void expectPluginName(const Model& model, const char16_t* name) {
    EXPECT_EQ(Kind::create(model).getVisualName(), name);
    EXPECT_EQ(elementCast<Kind>(build(Kind::metaClass(), model))->getVisualName(), name);
    typename Kind::Builder bare;
    bare.setModel(model);
    EXPECT_EQ(elementCast<Kind>(bare.create())->getVisualName(), u"");
}

TEST_F(Elements, KindsStartWithTheirPluginName) {
    TEditor::create(model);
    EXPECT_THAT(notices.take(), ElementsAre("TEditor.1", "created TEditor", "commit"));
    expectPluginName<Visualization>(model, u"");
    expectPluginName<Map>(model, u"mapsplugin");
    expectPluginName<Sparkline>(model, u"sparklinesplugin");
    expectPluginName<TEditor>(model, u"texteditorplugin");
    expectPluginName<TY>(model, u"timeplotplugin");
    expectPluginName<Video>(model, u"videoplugin");
    expectPluginName<XY>(model, u"xyplotplugin");
    EXPECT_EQ(SparklineSettings::create(model).getTickPos(), TickPosition::OUTSIDE);
}

TEST_F(Elements, BadInputChangesNothing) {
    const TY plot = TY::create(model), destroyed = TY::create(model), proxy = proxyOf<TY>(model, plot);
    destroyed->destroy();
    const Model other = Model::create();
    // TY has a globalSettings as well, so refusing the one of XY shows that a property is matched
    // by identity and not by name.
    const meta::Property normalize = property<TY>(u"normalize"), foreign = property<XY>(u"globalSettings");
    const std::string before = dump(model);
    notices.take();

    EXPECT_RAISES("CannotModifyProxy", proxy->setNormalize(false));
    EXPECT_RAISES("CannotModifyProxy", proxy->disassociateIncoming());
    EXPECT_RAISES("CannotModifyDestroyed", destroyed->setNormalize(true));
    EXPECT_RAISES("CannotCreateCrossModelAssociation",
                  plot->setGlobalSettings(GlobalTYSettings::create(other)));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  plot->setPropertyValue(normalize, box(Visibility::SHOW), publicAccess));
    // Without ValueFlags::Single, a boolean value that holds nothing is refused.
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  plot->setPropertyValue(normalize, Value(normalize->getType()), publicAccess));
    EXPECT_RAISES("NoSuchProperty", plot->getPropertyValue(foreign, publicAccess));
    EXPECT_RAISES("NoSuchProperty", plot->hasPropertyValue({}, publicAccess));
    EXPECT_RAISES("NoSuchProperty", plot->inverseAdd(plot, normalize));
    // Indices start at 1 and end at the property count, so these two lie just outside the range.
    EXPECT_RAISES("NoSuchProperty", plot->getPropertyByIndex(0));
    EXPECT_RAISES("NoSuchProperty", plot->getPropertyByIndex(propertyCountOf<TYShape> + 1));
    EXPECT_RAISES("NoSuchOperation", plot->invoke(u"draw", {}));
    EXPECT_EQ(dump(model), before);
    EXPECT_THAT(notices.take(), IsEmpty());
}

TEST_F(Elements, AValueWithoutPayloadStoresZeroAndNotTheDefault) {
    const auto settings = GlobalTYSettings::create(model);
    const meta::Property tickPos = property<GlobalTYSettings>(u"tickPos");
    // The flag makes the difference: marked as Single, a value with nothing in it is accepted and
    // read as zero. The default would be OUTSIDE.
    settings->setPropertyValue(tickPos, Value(tickPos->getType(), ValueFlags::Single), publicAccess);
    EXPECT_EQ(settings.getTickPos(), TickPosition{});
}

TEST_F(Elements, QueriesSelectByClassAttributeAndRelation) {
    using enum query::SearchClassMatchMode;
    const auto settings = GlobalTYSettings::create(model);
    const auto plain = Visualization::create(model);
    const TY first = TY::create(model), contained = TY::create(model);
    contained->setGlobalSettings(settings);
    first->setNormalize(true);
    SubPlot::create(model)->setVisual(contained);
    // This proxy must turn up in no result: the first query finds first alone.
    proxyOf<TY>(model, first);

    const auto find = [&](query::Constraint constraint) {
        return query::Query(model).where(constraint).find();
    };
    EXPECT_THAT(find(TY::normalize() == true), ElementsAre(first));
    EXPECT_THAT(find(TY::globalSettings() == settings), ElementsAre(contained));
    EXPECT_THAT(find(GlobalTYSettings::ticklabels() == TickLabelsDisplay::NONE), ElementsAre(settings));
    // Asked through the base class, the property selects elements of subclasses too; asked through
    // Video, it ignores the TY elements with that name.
    EXPECT_THAT(find(Visualization::visualName() == u"timeplotplugin"), ElementsAre(first, contained));
    EXPECT_THAT(find(Video::visualName() == u"timeplotplugin"), IsEmpty());
    EXPECT_EQ(&TY::normalize(), &TY::normalize());

    query::Query exact(model), kinds(model);
    // Constrainables attach to a query and also fix the classes it searches. Exact leaves out the
    // TY elements, though they are Visualizations.
    const Visualization::Constrainables onlyPlain({exact, Exact});
    EXPECT_THAT(exact.find(), ElementsAre(plain));
    const TY::Constrainables plots({kinds, IncludeSubclasses});
    // Conditions add up: both plots have the name, but contained refers to settings, and an empty
    // handle matches an unset link.
    kinds.where(plots.visualName == u"timeplotplugin").where(plots.globalSettings == GlobalTYSettings());
    EXPECT_THAT(kinds.find(), ElementsAre(first));
}

/// Queries a model that holds one element of every class, each with a sample in property `name` where it
/// has one, first by the static constrainable of class X and then by the member of `X::Constrainables`.
/// Both must find the elements of X and of its subclasses, and only those; a constrainable that reads a
/// neighbour finds others.
template <class T, class X, class Member>
void expectSelects(const query::AbstractConstrainable<T, query::MetaclassAttachment<X>, false>& byClass,
                   Member member, std::u16string_view name) {
    SCOPED_TRACE(narrow(X::metaClass()->getName()) + '.' + narrow(name));
    const Model model = Model::create();
    const meta::Property p = property<X>(name);
    const Value sample = sampleValue(p->getType(), model);
    std::vector<ModelElement> wanted;
    for (const meta::Class& type : allOf<meta::Class>()) {
        const ModelElement element = type->instantiateBuilder(model)->create();
        // Elements of sibling classes get the sample as well, provided they have the property. For
        // Map and visualName, XY holds it too but is not wanted, so a constrainable that ignores
        // its class would be caught.
        if (!isInstanceOf(element, elementCast<meta::Class>(p->getContainer())))
            continue;
        element->setPropertyValue(p, sample, publicAccess);
        if (isInstanceOf(element, X::metaClass()))
            wanted.push_back(element);
    }
    const T value = sample.getValue<T>();
    // Compared as lists, so find has to return the elements in the order they were created.
    EXPECT_EQ(query::Query(model).where(byClass == value).find(), wanted);

    query::Query byMember(model);
    const typename X::Constrainables members({byMember, query::SearchClassMatchMode::IncludeSubclasses});
    EXPECT_EQ(byMember.where(members.*member == value).find(), wanted);
}

/// The constrainables that both settings classes take from their shared style.
template <class Settings>
void expectStyleSelects() {
    using Members = typename Settings::Constrainables;
    expectSelects(Settings::tickPos(), &Members::tickPos, u"tickPos");
    expectSelects(Settings::legendPos(), &Members::legendPos, u"legendPos");
    expectSelects(Settings::markers(), &Members::markers, u"markers");
    // The static function and the member differ in the case of their first letter; the metamodel
    // name follows the member.
    expectSelects(Settings::ticklabels(), &Members::Ticklabels, u"Ticklabels");
    expectSelects(Settings::gridDisplay(), &Members::gridDisplay, u"gridDisplay");
    expectSelects(Settings::axisBorder(), &Members::axisBorder, u"axisBorder");
    expectSelects(Settings::updateMode(), &Members::updateMode, u"updateMode");
}

TEST_F(Elements, EveryConstrainableSelectsByItsOwnProperty) {
    expectSelects(GlobalMapSettings::mapView(), &GlobalMapSettings::Constrainables::mapView, u"mapView");

    expectStyleSelects<GlobalTYSettings>();
    expectSelects(GlobalTYSettings::scaleAtStop(), &GlobalTYSettings::Constrainables::scaleAtStop,
                  u"scaleAtStop");
    expectStyleSelects<SparklineSettings>();
    expectSelects(SparklineSettings::minHeight(), &SparklineSettings::Constrainables::minHeight,
                  u"minHeight");

    // GlobalXYSettings is not passed to expectStyleSelects, so its gridDisplay is checked on its
    // own.
    expectSelects(GlobalXYSettings::gridDisplay(), &GlobalXYSettings::Constrainables::gridDisplay,
                  u"gridDisplay");
    expectSelects(LocalXYSettings::autoLimits(), &LocalXYSettings::Constrainables::autoLimits, u"autoLimits");

    expectSelects(SubPlot::plotID(), &SubPlot::Constrainables::plotID, u"plotID");
    expectSelects(SubPlot::visual(), &SubPlot::Constrainables::visual, u"visual");
    expectSelects(SubPlot::visible(), &SubPlot::Constrainables::visible, u"visible");
    expectSelects(SubPlot::checkUncheckCounter(), &SubPlot::Constrainables::checkUncheckCounter,
                  u"checkUncheckCounter");
    expectSelects(SubPlot::axesLimitsChanged(), &SubPlot::Constrainables::axesLimitsChanged,
                  u"axesLimitsChanged");

    // A pointer to a member of the base class's Constrainables also works on those of its
    // subclasses, so one is enough for the whole family.
    const auto visualName = &Visualization::Constrainables::visualName;
    expectSelects(Visualization::visualName(), visualName, u"visualName");
    expectSelects(Map::visualName(), visualName, u"visualName");
    expectSelects(Sparkline::visualName(), visualName, u"visualName");
    expectSelects(TEditor::visualName(), visualName, u"visualName");
    expectSelects(TY::visualName(), visualName, u"visualName");
    expectSelects(Video::visualName(), visualName, u"visualName");
    expectSelects(XY::visualName(), visualName, u"visualName");

    expectSelects(Map::globalSettings(), &Map::Constrainables::globalSettings, u"globalSettings");
    expectSelects(Sparkline::localSettings(), &Sparkline::Constrainables::localSettings, u"localSettings");
    expectSelects(TY::normalize(), &TY::Constrainables::normalize, u"normalize");
    expectSelects(TY::globalSettings(), &TY::Constrainables::globalSettings, u"globalSettings");
    expectSelects(XY::globalSettings(), &XY::Constrainables::globalSettings, u"globalSettings");
    expectSelects(XY::localSettings(), &XY::Constrainables::localSettings, u"localSettings");
}

} // namespace
} // namespace test
