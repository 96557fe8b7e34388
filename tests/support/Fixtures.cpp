#include "support/Fixtures.hpp"

#include "KovVisual/preferences/CatalogTexts.hpp"

#include <sstream>

namespace test {
namespace {

using Standard = meta::StandardTypes;

void print(std::ostream& out, const ModelElement& element) {
    out << narrow(element->getMetaClass()->getName()) << ' ' << qz::zero::formatUuid(element->identifier())
        << " {";
    for (const meta::Property& p : element->getMetaClass()->getProperties())
        out << ' ' << narrow(p->getName()) << '='
            << element->getPropertyValue(p, ReflectionTag::IN_MEMORY_ONLY).hash();
    for (const ModelElement& child : element->getContents())
        print(out << ' ', child);
    out << " }";
}

void print(std::ostream& out, const zvArray* array) {
    out << matrix::describe(array) << " [";
    const auto list = [&](auto values) {
        for (const auto value : values)
            out << ' ' << +value;
    };
    switch (array = omGetUnderlyingArray(array); array->classId()) {
    case zvCHAR_CLASS: out << narrow(matrix::get_ustring(array)); break;
    case zvDOUBLE_CLASS: list(matrix::elements<double>(array)); break;
    case zvINT32_CLASS: list(matrix::elements<std::int32_t>(array)); break;
    case zvLOGICAL_CLASS: list(matrix::elements<matrix::Logical>(array)); break;
    case zvSTRUCT_CLASS:
        for (const auto& [name, field] : matrix::elements<matrix::Record>(array, 1)[0])
            print(out << '\n' << name << ": ", field.get());
        break;
    default: break;
    }
    out << ']';
}

} // namespace

const meta::DatatypeSerializer& serializerOf(const meta::Type& type) {
    return *meta::PropertySerializerRegistry::getInstance().getDatatypeSerializer(type);
}

Value sampleValue(const meta::Type& type, const Model& model, int variant) {
    const std::string suffix = variant == 0 ? "" : " " + std::to_string(variant);
    if (type == Standard::booleanMeta)
        return Value::box(type, true);
    if (type == Standard::integerMeta)
        return Value::box(type, -7 - variant);
    if (type == Standard::realMeta)
        return Value::box(type, 2.5 + variant);
    if (type == Standard::stdstringMeta)
        return Value::box(type, "a colour with a long name, grün" + suffix);
    if (type == Standard::stringMeta)
        return Value::box(type, u"a plot of \U0001D70B" + std::u16string(suffix.begin(), suffix.end()));
    if (const auto enumeration = elementCast<meta::Enum>(type)) {
        std::vector<unsigned long> numbers; // highest first
        for (const auto& [name, literal] : enumeration->getLiterals())
            numbers.push_back(literal->getValue());
        std::ranges::sort(numbers, std::greater());
        return Value(type, numbers.at(variant % numbers.size()), ValueFlags::Single);
    }
    if (const auto elementClass = elementCast<meta::Class>(type))
        return Value::box(type, elementClass->instantiateBuilder(model)->create());

    Value value = serializerOf(type).createDefaultValue();
    std::vector<meta::Type> earlier;
    for (const meta::Property& field : elementCast<meta::DataType>(type)->getProperties()) {
        const auto sameType = static_cast<int>(std::ranges::count(earlier, field->getType()));
        value =
            serializerOf(type).setPropertyValue(value, field, sampleValue(field->getType(), model, sameType));
        earlier.push_back(field->getType());
    }
    return value;
}

std::string dump(const Model& model) {
    std::ostringstream out;
    for (const ModelElement& element : model->getTopLevelElements()) {
        print(out, element);
        out << '\n';
    }
    return out.str();
}

std::string dump(const ArrayPtr& array) {
    std::ostringstream out;
    out.precision(17);
    print(out, array.get());
    return out.str();
}

ArrayPtr cell(std::initializer_list<const char*> texts) {
    std::vector<ArrayPtr> cells;
    for (const char* each : texts)
        cells.push_back(matrix::create(each));
    return matrix::make(std::move(cells));
}

ArrayPtr text(const char* key) {
    return matrix::create(KovVisual::detail::catalogText(key));
}

ArrayPtr color(int red, int green, int blue) {
    return matrix::row({red / 255.0, green / 255.0, blue / 255.0});
}

// clang-format off
ArrayPtr timePlotPreferences() {
    return record("TicksColor", color(255, 128, 0), "PlotColor", color(1, 2, 3), "GridColor", color(16, 32, 171),
                  "TicksPosition", text("TickInside"), "TickLabels", text("TimeAxis"),
                  "LegendPosition", text("LegendInsideRight"), "Markers", text("Show"), "GridLines", text("All"),
                  "PlotBorder", text("Show"), "UpdateMode", text("Scroll"), "TimeSpan", matrix::scalar(0.9 - 0.2),
                  "TLimits", matrix::row({0.2, 0.9}), "YLimits", matrix::row({-1, 1}),
                  "ScaleAtStop", matrix::scalar(true));
}

ArrayPtr xyPreferences() {
    return record("TicksColor", color(9, 8, 7), "PlotColor", color(255, 255, 255), "GridColor", color(0, 0, 0),
                  "Line", text("Show"), "LineColor", text("YColor"),
                  "Markers", text("Show"), "MarkerBorder", color(192, 16, 32), "MarkerFill", color(0, 0, 255),
                  "MarkerSize", matrix::scalar(4.5),
                  "TrendLine", text("Hide"), "TrendLineColor", color(255, 0, 0), "TrendLineWeight", matrix::scalar(1.5),
                  "TrendLineType", text("TrendLinePolynomial"), "PolynomialOrder", matrix::scalar(3.0),
                  "GridLines", text("On"));
}
// clang-format on

ArrayPtr sparklinePreferences() {
    ArrayPtr prefs = timePlotPreferences();
    zvSetProperty(prefs.get(), 0, "minHeight", matrix::scalar(20.7));
    return prefs;
}

} // namespace test
