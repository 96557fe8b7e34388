/*
 * Drives the KovVisual classes the way a script would and compares each result with the C++
 * element behind the host object. Several cases are generated from the metamodel: a sample value
 * is turned into its host array, set by name, and read back on both sides. Other cases spell out
 * call forms, nested structs, wrong input, object identity and repeated initialisation. Tests of
 * refused input take a text dump of the model first and require the same dump afterwards, so a
 * call that fails halfway is caught even when it raises the right error.
 */
#include "support/Testing.hpp"

#include <sstream>

namespace test {
namespace {

using HostElements = ScriptTest;
using hx::elementFromHostArray;
using kelos::internal::makeInterned;
using matrix::create;
using matrix::scalar;
using Standard = meta::StandardTypes;

// Written in the form that formatUuid yields, because the tests compare that text with this one
// directly.
constexpr char someId[] = "00112233-4455-6677-8899-aabbccddeeff";

/// The array that a script would use for a value, and the type text that the host should show for it.
std::pair<ArrayPtr, std::string> hostFormOf(const Value& value) {
    // The five basic types are picked out by identity. The two string types both become text
    // arrays through create, yet the host shows them differently, as "char" and as
    // "KelosFactoryString scalar", so they need separate branches.
    const meta::Type& type = value.getType();
    if (type == Standard::booleanMeta)
        return {scalar(value.getValue<bool>()), "logical scalar"};
    if (type == Standard::integerMeta)
        return {scalar(value.getValue<int>()), "int32 scalar"};
    if (type == Standard::realMeta)
        return {scalar(value.getValue<double>()), "double scalar"};
    if (type == Standard::stdstringMeta)
        return {create(value.getValue<std::string>()), "char"};
    if (type == Standard::stringMeta)
        return {create(value.getValue<std::u16string>()), "KelosFactoryString scalar"};
    // A type with a registered marshaler is converted by it. A type without one is taken to be a
    // model class, so the value must then hold a ModelElement for script::wrap.
    const auto marshaler = qz::zero::hx::EmptyParentPackage::Registrar::getTypeMarshaler(type);
    return {marshaler ? ArrayPtr(marshaler->toZvArray(value)) : script::wrap(value.getValue<ModelElement>()),
            narrow(type->getQualifiedName())};
}

// Value objects are compared with their own "eq" method, since equal values may sit in different
// objects. For handles the first elements must be the very same object. Plain arrays have no
// object, so both pointers are null and the dumps decide.
bool same(const ArrayPtr& a, const ArrayPtr& b) {
    const auto object = omGetArrayElement(a.get(), 0);
    if (object && !object->getClass().getInfo().isHandleClass())
        return kelos::toLogical(script::call(a, "eq", b).get());
    return dump(a) == dump(b) && object == omGetArrayElement(b.get(), 0);
}

// Takes each property of the metamodel through set, get, the class information and the C++
// reading. A property added to the metamodel is covered without a change here, provided
// sampleValue and hostFormOf can deal with its type.
TEST_F(HostElements, EveryPropertyAndFieldIsWrittenAndReadByName) {
    for (const meta::Property& p : allOf<meta::Property>()) {
        SCOPED_TRACE(narrow(p->getQualifiedName()));
        const auto owner = elementCast<meta::Type>(p->getContainer());
        const std::string name = narrow(p->getName()), className = owner->getInstanceClassName();
        // Separates model classes from datatypes. The two differ below in whether the constructor
        // needs a model, whether a property counts as part of the value, and how the C++ side
        // reads it back.
        const bool isElement = isInstanceOf(owner, meta::Class::metaClass());
        const Value sample = sampleValue(p->getType(), model);
        const auto [array, typeText] = hostFormOf(sample);

        const ArrayPtr object =
            isElement ? script::construct(className, hostModel) : script::construct(className);
        script::set(object, name, array);
        EXPECT_TRUE(same(script::get(object, name), array));
        const auto* info = kelos::COSClass::requireClass(makeInterned(className)).findProperty(name);
        EXPECT_EQ(info->getType(), typeText);
        EXPECT_EQ(info->isPartOfValue(), !isElement);

        // A datatype has no element to ask, so its array is converted back by the marshaler and
        // the field is read through the serializer. An element is read directly, which shows that
        // set reached the model and not just the host object.
        if (!isElement) {
            const auto marshaler = qz::zero::hx::EmptyParentPackage::Registrar::getTypeMarshaler(owner);
            EXPECT_EQ(serializerOf(owner).getPropertyValue(marshaler->fromZvArray(object.get()), p), sample);
            continue;
        }
        EXPECT_EQ(elementFromHostArray<ModelElement>(object.get())->getPropertyValue(p, publicAccess),
                  sample);
        // Composite properties are left out because an init struct describes a child by a nested
        // struct and refuses an existing element, as BadInputChangesNothing checks with
        // globalSettings.
        if (!p->isComposite()) {
            const ArrayPtr initialised =
                script::construct(className, hostModel, record(name.c_str(), matrix::duplicate(array.get())));
            EXPECT_TRUE(same(script::get(initialised, name), array));
        }
    }
}

/// A method's attribute word, put together again from the answers that the host reads it by.
std::uint32_t attributeWordOf(const kelos::COSMethodInfo& method) {
    using Bit = kelos::factory::MethodAttributes::Bit;
    // The self flag is only known to MethodImpl. For another kind of method the cast gives null,
    // and the null test in the last row leaves that bit clear.
    const auto* bound = dynamic_cast<const kelos::factory::impl::MethodImpl*>(&method);
    // The first two rows are negated: a bit is set for a method that is not locked or not visible.
    // A method that is locked, visible, public and otherwise plain therefore has the word 0.
    const std::pair<bool, std::uint32_t> bits[] = {
        {!method.isLocked(), Bit::UNLOCKED},
        {!method.isVisible(), Bit::HIDDEN},
        {method.isSealed(), Bit::SEALED},
        {method.isStatic(), Bit::STATIC},
        {method.isAbstract(), Bit::ABSTRACT},
        {method.isDestructible(), Bit::DESTRUCTIBLE},
        {method.getMemberAccess() == kelos::PACKAGE_ACCESS, Bit::PACKAGE},
        {method.getMemberAccess() == kelos::PRIVATE_ACCESS, Bit::PRIVATE},
        {method.getMemberAccess() == kelos::PROTECTED_ACCESS, Bit::PROTECTED},
        {method.doesMethodOverrideAllSignatures(), Bit::OVERRIDES_ALL_SIGNATURES},
        {bound && bound->getInvoker().selfFlag, Bit::SELF_IS_FIRST_INPUT},
    };
    std::uint32_t word = 0;
    for (const auto& [set, bit] : bits)
        word |= set ? bit : 0;
    return word;
}

/// "name[word option](input names: input types)result", the word in hexadecimal.
std::string describe(const kelos::COSMethodInfo& method) {
    // For example "createIntoVisual[0 2](: KovVisual.SubPlot any char)KovVisual.Visualization" has
    // word 0, input option 2, no input names, three input types and one result type. showbase
    // prints no prefix for zero, hence "0" there but "0x208" for StaticMetaClass.
    const kelos::COSMethodSignature& signature = *method.getMethodSignature();
    std::ostringstream out;
    out << method.getName() << '[' << std::showbase << std::hex << attributeWordOf(method) << std::dec << ' '
        << signature.inputOption << "](" << signature.inputNames << ':';
    for (const kelos::COSName input : signature.inputs)
        out << ' ' << input.view();
    // Only the first output is shown, and at() throws if a method declares none.
    out << ')' << signature.outputs.at(0).view();
    return out.str();
}

// Flattens each class into one line, superclasses first, then properties, then methods, and
// compares it with a line built from the metamodel. The order of classes and members is part of
// the check, so reordering a declaration fails here.
TEST_F(HostElements, TheHostSeesTheClassesInOrderWithTheirMembers) {
    std::string names;
    std::map<std::string, std::string> members;
    for (kelos::COSClass* type : kelos::COSPackage::getPackage(makeInterned("KovVisual"))->getClasses()) {
        names += type->getName() + std::string(" ");
        EXPECT_EQ(type->getInfo().getQualifiedName(), "KovVisual." + std::string(type->getName()));
        std::string& line = members[type->getName()];
        for (const kelos::COSClass* superclass : type->getMembers().superclasses)
            line += std::string(superclass->getInternedName().view()) + ": ";
        for (const auto& member : type->getMembers().properties)
            line += member->getName() + std::string(" ");
        for (const auto& method : type->getMembers().methods)
            line += describe(*method) + ' ';
    }
    EXPECT_EQ(names,
              "GlobalMapSettings GlobalTYSettings GlobalXYSettings LocalXYSettings Map Sparkline "
              "SparklineSettings SubPlot TEditor TY Video Visualization XY AxisColor GridDisplay "
              "LegendPosition MapLayer ScalingMode TickLabelsDisplay TickPosition TrendType UpdateMode "
              "Visibility AxisLimits XYLimits XYLine XYMarkers XYTrendLine ");

    // Only these three classes have a method that creates a child. The text is inserted between
    // the constructor and StaticMetaClass, which fixes the place of the creator in the method
    // order, and the trailing space matches the one added after each method.
    const std::map<std::string, std::string> creators = {
        {"SubPlot", "createIntoVisual[0 2](: KovVisual.SubPlot any char)KovVisual.Visualization "},
        {"Sparkline",
         "createIntoLocalSettings[0 2](: KovVisual.Sparkline any char)KovVisual.SparklineSettings "},
        {"XY", "createIntoLocalSettings[0 2](: KovVisual.XY any char)KovVisual.LocalXYSettings "}};
    for (const meta::Class& type : allOf<meta::Class>()) {
        const std::string name = narrow(type->getName());
        std::string expected = narrow(type->getSuperclass()->getQualifiedName()) + ": ";
        // The cast requires the contents of a class to be properties only.
        for (const ModelElement& own : type->getContents())
            expected += narrow(elementCast<meta::Property>(own)->getName()) + ' ';
        expected += name + "[0 2](model opt_init opt_uuid: qz.zero.Model any any)KovVisual." + name + ' ' +
                    (creators.contains(name) ? creators.at(name) : "") +
                    "StaticMetaClass[0x208 0](:)qz.zero.meta.Class ";
        EXPECT_EQ(members[name], expected);
        EXPECT_EQ(elementFromHostArray<meta::Class>(
                      script::callStatic("KovVisual." + name, "StaticMetaClass").get()),
                  type);
    }
    // An enumeration starts with its superclass int32, while a datatype has no superclass, so its
    // line starts with its fields. Only the beginnings are compared, which leaves the later
    // methods open.
    EXPECT_THAT(members["MapLayer"],
                ::testing::StartsWith("int32: MapLayer[0x20 0](: any)KovVisual.MapLayer "
                                      "getValue[0x1002 0](: KovVisual.MapLayer)int32 scalar "));
    EXPECT_THAT(
        members["AxisLimits"],
        ::testing::StartsWith("minimum maximum mode AxisLimits[0 0](:)KovVisual.AxisLimits eq[0 0]("));
}

/// A call's optional inputs, a letter each: an init struct, a pair of them, none of them, a UUID, a number.
std::vector<ArrayPtr> inputsOf(std::string_view form) {
    std::vector<ArrayPtr> inputs;
    for (const char letter : form) {
        // A struct array of the given size in which just the first struct names a visual. The
        // count is tested first because an empty array has no element 0 to write to. Letters other
        // than 'u', 'n', 's' and 'p' end up with size 0, which is how "e" works.
        const auto structs = [](std::size_t count) {
            ArrayPtr array = matrix::record(count);
            if (count > 0)
                zvSetProperty(array.get(), 0, "visualName", create("given"));
            return array;
        };
        inputs.push_back(letter == 'u'   ? create(someId)
                         : letter == 'n' ? scalar(1.0)
                                         : structs(letter == 's'   ? 1
                                                   : letter == 'p' ? 2
                                                                   : 0));
    }
    return inputs;
}

// Each row gives the input form and the expected outcome of the constructor and of the creator.
// "s" means that the struct's name arrived, "u" that the UUID did, and "no" a clean refusal. So
// "us" works for the constructor, which takes both orders, but not for the creator, and "p" works
// only for the creator, which uses the first struct. In "sun" the third input is ignored by both.
TEST_F(HostElements, CallFormsOfTheConstructorAndOfTheChildCreators) {
    const struct {
        const char *form, *constructor, *creator;
    } cases[] = {
        {"", "", ""},       {"s", "s", "s"},    {"u", "u", "u"},    {"su", "su", "su"}, {"sun", "su", "su"},
        {"us", "su", "no"}, {"uu", "no", "no"}, {"ss", "no", "no"}, {"sn", "no", "no"}, {"n", "no", "no"},
        {"p", "no", "s"},   {"up", "no", "no"}, {"e", "no", "no"},
    };
    const ArrayPtr plot = script::construct("KovVisual.SubPlot", hostModel);
    for (const auto& [form, constructor, creator] : cases) {
        // The call receives raw pointers, so this vector must keep the arrays alive until both
        // outcomes are known.
        const std::vector<ArrayPtr> owned = inputsOf(form);
        const auto outcome = [&](script::Inputs inputs, auto call) -> std::string {
            // Never committed, so that one case leaves nothing for the next. Many rows use the
            // same UUID, and an element left behind would make later ones fail as duplicates. It
            // is declared first and thus destroyed last, after the created element has been
            // released.
            const Transaction abandoned = model->beginTransaction();
            const std::string before = dump(model);
            for (const ArrayPtr& input : owned)
                inputs.push_back(input.get());
            // Stays empty if the call raises, which is how the code below tells a failure from a
            // result.
            Visualization created;
            const std::string error =
                errorOf([&] { created = elementFromHostArray<Visualization>(call(inputs).get()); }).key();
            // A refusal counts as "no" only if the model is untouched. Any other error is returned
            // with its key, so that the failed comparison shows what happened.
            if (error == "InvalidValue")
                return dump(model) == before ? "no" : "refused, but changed the model";
            if (!created)
                return "no element, but " + error;
            // With no inputs neither mark applies, and the result is the empty text that the first
            // row expects.
            return std::string(created.getVisualName() == u"given" ? "s" : "") +
                   (qz::zero::formatUuid(created->identifier()) == someId ? "u" : "");
        };
        EXPECT_EQ(
            outcome({hostModel.get()}, [](auto inputs) { return script::construct("KovVisual.TY", inputs); }),
            constructor)
            << form;
        EXPECT_EQ(outcome({}, [&](auto inputs) { return script::call(plot, "createIntoVisual", inputs); }),
                  creator)
            << form;
    }
}

TEST_F(HostElements, AStructMayNestChildrenAndNameLiterals) {
    // Creates the child through the parent's struct. Of the two names in the cell the first wins,
    // so tickPos becomes HIDE. The empty markers value is accepted, and minHeight is given as an
    // int32 so that it can be read back as 3.
    const ArrayPtr line = script::construct(
        "KovVisual.Sparkline", hostModel,
        record("localSettings", record("tickPos", cell({"HIDE", "INSIDE"}), "markers", matrix::row({}),
                                       "minHeight", script::construct("int32", scalar(3.0)))));
    const SparklineSettings first = elementFromHostArray<Sparkline>(line.get())->getLocalSettings();
    EXPECT_EQ(first.getTickPos(), TickPosition::HIDE);
    EXPECT_EQ(first.getMinHeight(), 3);

    // Creating a second child replaces the one from the struct. The parent then answers the new
    // one, while the old element still exists, since "first" holds it, but has no container any
    // more.
    const ArrayPtr second = script::call(line, "createIntoLocalSettings");
    EXPECT_TRUE(same(script::get(line, "localSettings"), second));
    EXPECT_TRUE(first && !first->getContainer());

    // An assignment of several literals takes the first, as the struct does.
    script::set(second, "tickPos", cell({"INSIDE", "HIDE"}));
    EXPECT_EQ(elementFromHostArray<SparklineSettings>(second.get()).getTickPos(), TickPosition::INSIDE);
}

// Builds a plot with a visual and its settings, then sends a long row of wrong inputs at the
// constructors, setters and creators. All of them share one dump, so if the final comparison
// fails, any of the calls above may be the cause.
TEST_F(HostElements, BadInputChangesNothing) {
    const ArrayPtr plot = script::construct("KovVisual.SubPlot", hostModel, create(someId));
    const ArrayPtr visual = script::construct("KovVisual.TY", hostModel);
    const ArrayPtr settings =
        script::construct("KovVisual.GlobalTYSettings", hostModel, record("markers", create("SHOW")));
    // The model is a temporary that this test does not keep, so the element outlives it. Creating
    // a child in it then raises InvalidHandle, and setting a property raises
    // CannotModifyDestroyed.
    const ArrayPtr orphan = script::construct("KovVisual.SubPlot", script::wrap(Model::create()));
    // An object of the right class, made from the class alone and given no element, so that even
    // reading a property has to raise InvalidHandle.
    const ArrayPtr hollow =
        kelos::makeObjectArray(makeInterned("KovVisual.TY"),
                               {kelos::COSInterface::create(omGetArrayElement(visual.get(), 0)->getClass())});
    script::set(plot, "visual", visual);
    script::set(visual, "globalSettings", settings);
    // Must come after the links above are set, since these change the model on purpose.
    const std::string before = dump(model);
    const auto constructXY = [&](const ArrayPtr& input) {
        return script::construct("KovVisual.XY", hostModel, input);
    };

    // The model may be missing, of another class or empty, and each gives the same error.
    EXPECT_RAISES("CannotCreateWithoutModel", script::construct("KovVisual.TY"));
    EXPECT_RAISES("CannotCreateWithoutModel", script::construct("KovVisual.TY", plot));
    EXPECT_RAISES("CannotCreateWithoutModel", script::construct("KovVisual.TY", matrix::row({})));
    // The plot above already has this identifier. The next text differs only in its last
    // character, which is no hexadecimal digit, and so fails as a value before any question of
    // duplicates.
    EXPECT_RAISES("DuplicateIdentifier", constructXY(create(someId)));
    EXPECT_RAISES("InvalidValue", constructXY(create("00112233-4455-6677-8899-aabbccddeefg")));
    EXPECT_RAISES("NoSuchProperty", constructXY(record("colour", scalar(1))));
    EXPECT_RAISES("WrongValue", constructXY(record("visualName", scalar(1))));
    EXPECT_RAISES("WrongValue", constructXY(record("localSettings", scalar(1))));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  constructXY(record("globalSettings", matrix::duplicate(settings.get()))));
    EXPECT_RAISES("CannotCastIncompatibleTypes", script::set(plot, "visual", settings));
    EXPECT_RAISES("CannotCastIncompatibleTypes", script::set(visual, "globalSettings", scalar(1.0)));
    EXPECT_RAISES("CannotCastIncompatibleTypes", script::set(visual, "yAxisLimits", matrix::row({})));
    EXPECT_RAISES("CannotCastIncompatibleTypes", script::set(settings, "markers", scalar(0)));
    // A literal of another enumeration is refused by its class, whereas an unknown name below is a
    // text of the right kind and so gives NoSuchLiteral.
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  script::set(settings, "markers", script::callStatic("KovVisual.MapLayer", "STREET")));
    EXPECT_RAISES("NoSuchLiteral", script::set(settings, "markers", create("GONE")));
    EXPECT_RAISES("WrongValue", script::set(settings, "gridColor", matrix::row({1, 0, 0})));
    EXPECT_RAISES("NoSuchMember", script::get(plot, "colour"));
    EXPECT_RAISES("InvalidHandle", script::get(hollow, "normalize"));
    EXPECT_RAISES("InvalidHandle", script::call(orphan, "createIntoVisual"));
    EXPECT_RAISES("CannotModifyDestroyed", script::set(orphan, "plotID", scalar(1)));
    // Calls the method directly, because script::call would supply the object as the first input.
    // Here that input is first missing and then of the wrong class.
    const auto* creator = omGetArrayElement(plot.get(), 0)->getClass().findMethod("createIntoVisual");
    kelos::COSValue output;
    EXPECT_RAISES("InvalidHandle", kelos::invokeChecked(*creator, nullptr, output, {}));
    EXPECT_RAISES("InvalidHandle",
                  kelos::invokeChecked(*creator, nullptr, output, script::Inputs{visual.get()}));
    EXPECT_EQ(dump(model), before);

    // An empty value, by contrast, clears.
    script::set(plot, "visual", matrix::row({}));
    script::set(settings, "tickPos", matrix::row({}));
    EXPECT_TRUE(zvIsEmpty(script::get(plot, "visual").get()));
    EXPECT_EQ(elementFromHostArray<GlobalTYSettings>(settings.get()).getTickPos(), TickPosition{});
}

// Makes the factory for the child's class yield a Video instead. The creator must notice this
// before it gives up the child that the plot already has.
TEST_F(HostElements, AChildOfTheWrongClassLeavesThePresentOne) {
    const ArrayPtr plot =
        script::construct("KovVisual.XY", hostModel, record("localSettings", matrix::record()));
    const std::string before = dump(model);
    const meta::Class& type = LocalXYSettings::metaClass();
    auto& registry = meta::MetaRegistry::getInstance();
    registry.registerType(type, type->getCollectionFactory(), qz::zero::createBuilder<Video>);
    EXPECT_RAISES("InvalidValue", script::call(plot, "createIntoLocalSettings"));
    // Puts the right builder back, since the registry is shared by the whole process.
    // EXPECT_RAISES does not have to succeed for this line to run, unless an ASSERT form or a
    // return is put in between.
    registry.registerType(type, type->getCollectionFactory(), qz::zero::createBuilder<LocalXYSettings>);
    EXPECT_EQ(dump(model), before);
}

TEST_F(HostElements, AnElementHasOneHostObjectWhichHoldsOneReference) {
    const SubPlot plot = SubPlot::create(model);
    const Visualization visual = plot->createIntoVisual(XY::Builder(model));
    // The count before any host object exists. Fetching the visual twice must add 1 and not 2, and
    // the addition must be gone once both arrays are.
    const int unbound = visual->useCount();
    {
        const ArrayPtr first = script::get(script::wrap(plot), "visual"),
                       second = script::get(script::wrap(plot), "visual");
        // The property is declared as a Visualization, but the host object has the class of the
        // actual element.
        EXPECT_EQ(first->className(), "KovVisual.XY");
        EXPECT_TRUE(same(first, second));
        EXPECT_EQ(dump(script::get(first, "visualName")), dump(create("xyplotplugin")));
        EXPECT_EQ(visual->useCount(), unbound + 1);
    }
    EXPECT_EQ(visual->useCount(), unbound);

    // Wraps the new element from within a notice, while its constructor is still running. The
    // constructor must then return that same host object and not make a second one.
    ArrayPtr early;
    notices.onNotice = [&](const std::string&, ModelElement::Impl* element) {
        if (element)
            early = script::wrap(ModelElement(element));
    };
    // "early" is passed by reference and read inside same(), so it is seen as set by the notices,
    // whatever the order in which the arguments are evaluated.
    EXPECT_TRUE(same(script::construct("KovVisual.SubPlot", hostModel), early));
}

TEST_F(HostElements, ObjectsSurviveAnotherInitialisationInTheAlternativeMode) {
    const auto package = [] { return kelos::COSPackage::getPackage(makeInterned("KovVisual")); };
    const ArrayPtr plot = script::construct("KovVisual.TY", hostModel),
                   limits = script::get(plot, "yAxisLimits");
    // Initialising again in the same mode keeps the package, whereas after the switch of mode a
    // new package takes its place. The objects made before must work with both.
    const kelos::COSPackage* first = package();
    ZBInitialize_vop_preferences();
    EXPECT_EQ(package(), first);
    omSetKelosUsingUSM(true);
    ZBInitialize_vop_preferences();
    // The flag is global, so it is reset at once, before anything else runs under it.
    omSetKelosUsingUSM(false);
    EXPECT_NE(package(), first);

    script::set(limits, "mode", create("AUTO"));
    script::set(plot, "yAxisLimits", limits);
    // Mixes a SubPlot constructed after the change with a plot and limits from before it.
    script::set(script::construct("KovVisual.SubPlot", hostModel), "visual", plot);
    EXPECT_EQ(elementFromHostArray<TY>(plot.get()).getYAxisLimits().getMode(), ScalingMode::AUTO);
}

} // namespace
} // namespace test
