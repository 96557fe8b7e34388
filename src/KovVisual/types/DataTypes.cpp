/*
 * Gives the datatypes their setters, comparisons and hashes. Equality, order and hash all walk the
 * list that a type's `fields()` returns, so a field has to be in that list to count in any of
 * them. The templates are written once, and macros stamp out the members and the `std::hash`
 * operators for the types in `KOVVISUAL_DATATYPES`.
 */
#include "KovVisual/types/DataTypes.hpp"

#include "platform/foundation/Hash.hpp"

#include <cmath>
#include <type_traits>

namespace KovVisual {
namespace {

// Stores without any check, so a NaN or a maximum below the minimum gets in. Returning the owner
// is what lets the setters chain.
template <class D, class T>
D& assign(D& owner, T& field, const T& value) {
    field = value;
    return owner;
}

template <class D>
bool equalFields(const D& a, const D& b) {
    // A member left out of `fields()` would silently drop out of the comparisons; checking the
    // count against the metamodel stops the build instead.
    static_assert(std::tuple_size_v<decltype(D::fields())> == metamodel::propertyCount(metamodel::slotOf<D>));
    return !anyOf(fieldsOf<D>, [&](const auto& field) { return field.get(a) != field.get(b); });
}

// -1, 0 or 1. A NaN sorts after every number and ties with another NaN: were it to leave the decision to
// the next field, the order would not be transitive, and a set ordered by it would lose values.
template <class T>
int compareField(const T& a, const T& b) {
    // A NaN against 3 gives 1 - 0 = 1, 3 against a NaN gives 0 - 1 = -1, and two NaNs give 0.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) - std::isnan(b);
    }
    // For 3 against 5 this is 0 - 1 = -1. It needs only `<`, so strings and enumerations go the
    // same way as numbers.
    return (b < a) - (a < b);
}

template <class D>
int compareFields(const D& a, const D& b) {
    int order = 0;
    anyOf(fieldsOf<D>, [&](const auto& field) {
        order = compareField(field.get(a), field.get(b));
        // True has to end the walk, or a later field would overwrite the order already found. When
        // all fields tie, the order stays 0.
        return order != 0;
    });
    return order;
}

template <class D>
std::size_t hashFields(const D& value) {
    // The result for one field is the seed for the next.
    std::uint64_t seed = 0;
    forEach(fieldsOf<D>, [&](const auto& field) {
        seed = foundation::combineHash(seed, foundation::hashOf(field.get(value)));
    });
    return seed;
}

} // namespace

// clang-format off
AxisLimits& AxisLimits::setMinimum(double value) { return assign(*this, minimum_, value); }
AxisLimits& AxisLimits::setMaximum(double value) { return assign(*this, maximum_, value); }
AxisLimits& AxisLimits::setMode(const ScalingMode& value) { return assign(*this, mode_, value); }

XYLimits& XYLimits::setXMin(double value) { return assign(*this, xMin_, value); }
XYLimits& XYLimits::setXMax(double value) { return assign(*this, xMax_, value); }
XYLimits& XYLimits::setYMin(double value) { return assign(*this, yMin_, value); }
XYLimits& XYLimits::setYMax(double value) { return assign(*this, yMax_, value); }

XYLine& XYLine::setLineColor(const std::string& value) { return assign(*this, lineColor_, value); }
XYLine& XYLine::setAxisColorOrigin(const AxisColor& value) { return assign(*this, axisColorOrigin_, value); }
XYLine& XYLine::setLineVisibility(const Visibility& value) { return assign(*this, lineVisibility_, value); }

XYMarkers& XYMarkers::setBorderColor(const std::string& value) { return assign(*this, borderColor_, value); }
XYMarkers& XYMarkers::setBorderColorOrigin(const AxisColor& value) { return assign(*this, borderColorOrigin_, value); }
XYMarkers& XYMarkers::setFillColor(const std::string& value) { return assign(*this, fillColor_, value); }
XYMarkers& XYMarkers::setFillColorOrigin(const AxisColor& value) { return assign(*this, fillColorOrigin_, value); }
XYMarkers& XYMarkers::setMarkerSizeInPixels(double value) { return assign(*this, markerSizeInPixels_, value); }
XYMarkers& XYMarkers::setMarkerVisibility(const Visibility& value) { return assign(*this, markerVisibility_, value); }

XYTrendLine& XYTrendLine::setLineColor(const std::string& value) { return assign(*this, lineColor_, value); }
XYTrendLine& XYTrendLine::setPolynomialOrder(int value) { return assign(*this, polynomialOrder_, value); }
XYTrendLine& XYTrendLine::setThicknessInPixels(double value) { return assign(*this, thicknessInPixels_, value); }
XYTrendLine& XYTrendLine::setTrendType(const TrendType& value) { return assign(*this, trendType_, value); }
XYTrendLine& XYTrendLine::setTrendLineVisibility(const Visibility& value) { return assign(*this, trendLineVisibility_, value); }

// `<` and `compareWith` share one function, so they cannot disagree. `!=` is the exact opposite of
// `==`, which makes a value with a NaN field `!=` itself.
#define DEFINE_VALUE_SEMANTICS(D) \
    D::~D() = default; \
    bool D::operator==(const D& other) const { return equalFields(*this, other); } \
    bool D::operator!=(const D& other) const { return !equalFields(*this, other); } \
    bool D::operator<(const D& other) const { return compareFields(*this, other) < 0; } \
    int D::compareWith(const D& other) const { return compareFields(*this, other); }
// clang-format on
KOVVISUAL_DATATYPES(DEFINE_VALUE_SEMANTICS)

} // namespace KovVisual

// Stands outside the namespace because the members of a `std::hash` specialisation cannot be
// defined inside `KovVisual`. `hashFields` is in an unnamed namespace but can still be reached
// from here through `KovVisual::`.
#define DEFINE_HASH(D)                                                                                       \
    std::size_t std::hash<KovVisual::D>::operator()(const KovVisual::D& value) const {                       \
        return KovVisual::hashFields(value);                                                                 \
    }
KOVVISUAL_DATATYPES(DEFINE_HASH)
