/*
 * Exercises the builders that assemble model elements: filling them with values and nested
 * builders, creating, refusing bad input and being reused. The first tests use typed builders; the
 * last rebuilds a whole model from class names and serialized values. For that, filled makes
 * elements whose targets exist first, Copier recreates each one under its old identifier in a
 * second model, and the two dumps must agree. The order matters, since Copier finds a referenced
 * element by identifier among what it has copied so far.
 */
#include "support/Testing.hpp"

namespace test {
namespace {

using Builders = ModelTest;
using BuilderPtr = std::unique_ptr<ModelElement::Builder>;

TEST_F(Builders, CreateTheOwnerAndThenItsChildrenInOneTransaction) {
    const auto shared = GlobalXYSettings::create(model);
    BuilderPtr local = std::make_unique<LocalXYSettings::Builder>(),
               visual = std::make_unique<XY::Builder>(model);
    local->setOrAdd(property<LocalXYSettings>(u"autoLimits"),
                    Value::box(meta::StandardTypes::booleanMeta, true));
    visual->setOrAdd(property<XY>(u"globalSettings"), Value::box(shared->getMetaClass(), shared));
    visual->setOrAdd(property<XY>(u"localSettings"), local);
    SubPlot::Builder builder(model);
    builder.setOrAdd(property<SubPlot>(u"visual"), visual);
    // A nested builder is handed over: setOrAdd empties the caller's pointer when it accepts it.
    EXPECT_FALSE(local || visual);
    notices.take();

    const auto plot = elementCast<SubPlot>(builder.create());
    // The owner is announced before the builder it holds, and each child is linked after its own
    // creation. XY.2, the reference to the existing shared settings, is set before XY is
    // announced. The single commit at the end shows one transaction.
    EXPECT_THAT(notices.take(), ElementsAre("created SubPlot", "XY.2", "created XY",
                                            "created LocalXYSettings", "XY.3", "SubPlot.2", "commit"));
    const auto xy = elementCast<XY>(plot->getVisual());
    EXPECT_EQ(xy->getGlobalSettings(), shared);
    EXPECT_TRUE(xy->getLocalSettings().getAutoLimits());
    EXPECT_NE(elementCast<SubPlot>(builder.create())->getVisual(), xy); // a builder can be used again

    notices.take();
    // Called this way, the same builder commits without announcing a creation and leaves its
    // nested visual out, yet the element can be found by identifier.
    const auto deferred = elementCast<SubPlot>(builder.doCreate(true, {}));
    EXPECT_THAT(notices.take(), ElementsAre("commit"));
    EXPECT_FALSE(deferred->hasVisual());
    EXPECT_EQ(model->findElement(deferred->identifier()), deferred);
}

TEST_F(Builders, RefuseWhatTheirClassDoesNotTake) {
    SubPlot::Builder builder(model);
    const meta::Property visual = property<SubPlot>(u"visual"), plotID = property<SubPlot>(u"plotID");
    BuilderPtr wrongClass = std::make_unique<LocalXYSettings::Builder>(), none;
    EXPECT_RAISES("CannotBuildProperty", builder.setOrAdd(visual, wrongClass));
    EXPECT_RAISES("CannotBuildProperty", builder.setOrAdd(visual, none));
    EXPECT_RAISES("CannotBuildProperty", builder.setOrAdd(plotID, wrongClass));
    EXPECT_RAISES("CannotBuildProperty", builder.setOrAdd(visual, sampleValue(TY::metaClass(), model)));
    EXPECT_RAISES("NoSuchProperty", builder.setOrAdd(property<XY>(u"localSettings"), wrongClass));
    EXPECT_RAISES("CannotCastIncompatibleTypes", builder.setOrAdd(plotID, box(AxisLimits())));
    // A refused builder stays with the caller, and neither property ends up marked as set.
    EXPECT_TRUE(wrongClass);
    EXPECT_FALSE(builder.isSet(1) || builder.isSet(2));
}

TEST_F(Builders, AStoredValueCountsOnlyOnceItIsMarked) {
    GlobalTYSettings::Builder builder(model);
    GlobalTYSettings::Impl::BuilderImpl part(static_cast<ModelElement::Builder&>(builder));
    part.doSetTickPos(TickPosition::HIDE);
    // The stored HIDE is not reported while tickPos is unmarked, so the default OUTSIDE comes
    // back. Setting INSIDE on the builder supplies the mark, and the part then reports its own
    // HIDE.
    EXPECT_EQ(part.getTickPos(), TickPosition::OUTSIDE);
    builder.setOrAdd(property<GlobalTYSettings>(u"tickPos"), box(TickPosition::INSIDE));
    EXPECT_EQ(part.getTickPos(), TickPosition::HIDE);
    EXPECT_EQ(part.doSetOrAdd(property<SparklineSettings>(u"tickPos"), box(TickPosition::HIDE)), -1ul);
}

TEST_F(Builders, AnOrchestratorHandsBackWhatWasAlreadyCreated) {
    Video::Builder builder(model);
    ModelElement::Builder::Orchestrator orchestrator(&builder);
    const ModelElement first = builder.create();
    // Without an orchestrator a second create makes a new element. Here it returns the first one
    // until that is destroyed.
    EXPECT_EQ(builder.create(), first);
    first->destroy();
    EXPECT_TRUE(builder.create());
}

/// Saves and loads as a framework would: it knows types by name and values through their serializers.
class Copier {
public:
    explicit Copier(Model target) : target_(std::move(target)) {}

    ModelElement copy(const ModelElement& source) {
        const auto type = elementCast<meta::Class>(
            meta::MetaRegistry::getInstance().getType(source->getMetaClass()->getQualifiedName()));
        const BuilderPtr builder = type->getBuilderFactory()(target_);
        // Composite properties wait until the children are copied, as a builder would want nested
        // builders for them.
        for (const meta::Property& p : type->getProperties())
            if (!p->isComposite())
                builder->setOrAdd(p, copy(source->getPropertyValue(p, publicAccess)));
        const ModelElement element = builder->create(source->identifier());
        for (const ModelElement& child : source->getContents())
            element->setPropertyValue(child->getContainingProperty(),
                                      Value::box(child->getMetaClass(), copy(child)), publicAccess);
        return element;
    }

private:
    Value copy(const Value& value) {
        const meta::Type& type = value.getType();
        // The order of the cases decides the copy: a text round trip where a serializer exists,
        // lookup by identifier for a class, field by field for a data type, and the value itself
        // for the rest.
        if (const auto* texts =
                meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type, ""))
            return texts->parseValue(texts->serializeValue(value), type);
        if (isInstanceOf(type, meta::Class::metaClass()))
            return Value::box(type, target_->findElement(value.getValue<ModelElement>()->identifier()));
        const auto datatype = elementCast<meta::DataType>(type);
        if (!datatype)
            return value;
        qz::zero::ReflectiveDataType fields{datatype, {}};
        for (const meta::Property& field : datatype->getProperties())
            fields.fields[field] = copy(serializerOf(type).getPropertyValue(value, field));
        return Value(type, fields, ValueFlags::Single);
    }

    Model target_;
};

/// An element whose every property is filled; what it refers to comes before it in the model.
ModelElement filled(const meta::Class& type, const Model& model) {
    // Targets are filled before the element is created, so they precede it in the model. The
    // recursion ends because no chain of class-typed properties leads back to its start.
    std::vector<std::pair<meta::Property, Value>> values;
    for (const meta::Property& p : type->getProperties()) {
        const auto target = elementCast<meta::Class>(p->getType());
        values.emplace_back(p, target ? Value::box(target, filled(target, model))
                                      : sampleValue(p->getType(), model));
    }
    const ModelElement element = type->instantiateBuilder(model)->create();
    for (const auto& [p, value] : values)
        element->setPropertyValue(p, value, publicAccess);
    return element;
}

TEST_F(Builders, ALayoutIsRebuiltThroughTheRegistryAlone) {
    for (const meta::Class& type : allOf<meta::Class>()) {
        if (const auto visual = elementCast<Visualization>(filled(type, model)))
            elementCast<SubPlot>(filled(SubPlot::metaClass(), model))->setVisual(visual);
    }
    const Model second = Model::create();
    for (const ModelElement& element : model->getTopLevelElements())
        Copier(second).copy(element);
    // Two empty dumps would also be equal, so this makes sure that something was copied.
    EXPECT_THAT(dump(second), HasSubstr("SparklineSettings"));
    EXPECT_EQ(dump(second), dump(model));
}

} // namespace
} // namespace test
