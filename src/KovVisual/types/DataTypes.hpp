/*
 * Declares the values that plot settings are made of: axis ranges and the looks of an XY plot's
 * line, markers and trend line. Each class lists its members in `fields()`, pairing a member with
 * its setter and a name. Comparison, hashing and the property serializer work from that list
 * instead of naming members themselves, so a new member needs an entry there. The order of the
 * entries is the order in which values are compared.
 */
#pragma once

#include "KovVisual/types/Enumerations.hpp"
#include "KovVisual/types/Field.hpp"

#include <functional>
#include <string>

// The datatypes are plain values that start all zero and whose setters chain.
//
// They compare field by field. A NaN field makes a value unequal even to itself, while in the order it
// sorts after every number and ties with another NaN: `compareWith` answers -1, 0 or 1, and 0 does not
// imply `==`.

#define KOVVISUAL_VALUE_SEMANTICS(D)                                                                         \
    D() = default;                                                                                           \
    D(const D&) = default;                                                                                   \
    D& operator=(const D&) = default;                                                                        \
    ~D();                                                                                                    \
    bool operator==(const D& other) const;                                                                   \
    bool operator!=(const D& other) const;                                                                   \
    bool operator<(const D& other) const;                                                                    \
    int compareWith(const D& other) const

namespace KovVisual {

/// The range of one axis.
class AxisLimits {
public:
    // Declaring the copy operations and the destructor leaves the class without move operations,
    // so even a `std::move` copies. The macro ends without a semicolon, which each use supplies.
    KOVVISUAL_VALUE_SEMANTICS(AxisLimits);

    double getMinimum() const { return minimum_; }
    double getMaximum() const { return maximum_; }
    // The mode stands beside the numbers and does not clear them: an automatic axis still has a
    // minimum and a maximum.
    ScalingMode getMode() const { return mode_; }

    AxisLimits& setMinimum(double value);
    AxisLimits& setMaximum(double value);
    AxisLimits& setMode(const ScalingMode& value);

    // Has to be a member, since it names private members. The minimum decides first: 0 to 20 sorts
    // before 1 to 2, and 0 to 10 before 0 to 20. The mode counts only when both numbers tie.
    static consteval auto fields() {
        return std::tuple{
            Field<&AxisLimits::minimum_, &AxisLimits::setMinimum>("minimum"),
            Field<&AxisLimits::maximum_, &AxisLimits::setMaximum>("maximum"),
            Field<&AxisLimits::mode_, &AxisLimits::setMode>("mode"),
        };
    }

private:
    // The braces make a fresh value zero; without them a local `AxisLimits limits;` would hold
    // indeterminate numbers.
    double minimum_{};
    double maximum_{};
    ScalingMode mode_{};
};

/// The ranges of both axes of an XY plot.
class XYLimits {
public:
    KOVVISUAL_VALUE_SEMANTICS(XYLimits);

    // Unlike `AxisLimits`, these ranges carry no mode; whether limits are automatic is a separate
    // flag of the local XY settings.
    double getXMin() const { return xMin_; }
    double getXMax() const { return xMax_; }
    double getYMin() const { return yMin_; }
    double getYMax() const { return yMax_; }

    XYLimits& setXMin(double value);
    XYLimits& setXMax(double value);
    XYLimits& setYMin(double value);
    XYLimits& setYMax(double value);

    // Both x limits decide before either y limit, so x 0 to 5 with y 9 to 10 sorts before x 0 to 6
    // with y 1 to 2.
    static consteval auto fields() {
        return std::tuple{
            Field<&XYLimits::xMin_, &XYLimits::setXMin>("xMin"),
            Field<&XYLimits::xMax_, &XYLimits::setXMax>("xMax"),
            Field<&XYLimits::yMin_, &XYLimits::setYMin>("yMin"),
            Field<&XYLimits::yMax_, &XYLimits::setYMax>("yMax"),
        };
    }

private:
    double xMin_{};
    double xMax_{};
    double yMin_{};
    double yMax_{};
};

/// The line of an XY plot. Its colour counts only when the origin is `CUSTOM`.
class XYLine {
public:
    KOVVISUAL_VALUE_SEMANTICS(XYLine);

    // The reference lasts only as long as the object and shows later changes by the setter; copy
    // the text to keep it.
    const std::string& getLineColor() const { return lineColor_; }
    AxisColor getAxisColorOrigin() const { return axisColorOrigin_; }
    Visibility getLineVisibility() const { return lineVisibility_; }

    XYLine& setLineColor(const std::string& value);
    XYLine& setAxisColorOrigin(const AxisColor& value);
    XYLine& setLineVisibility(const Visibility& value);

    // The colour takes part whatever the origin. Two lines that both follow the x axis, one with
    // an empty colour and one with a leftover colour, are unequal.
    static consteval auto fields() {
        return std::tuple{
            Field<&XYLine::lineColor_, &XYLine::setLineColor>("lineColor"),
            Field<&XYLine::axisColorOrigin_, &XYLine::setAxisColorOrigin>("axisColorOrigin"),
            Field<&XYLine::lineVisibility_, &XYLine::setLineVisibility>("lineVisibility"),
        };
    }

private:
    // Stays empty when the preferences name an axis instead of a colour.
    std::string lineColor_;
    AxisColor axisColorOrigin_{};
    Visibility lineVisibility_{};
};

/// The markers of an XY plot. Each colour counts only when its origin is `CUSTOM`.
class XYMarkers {
public:
    KOVVISUAL_VALUE_SEMANTICS(XYMarkers);

    const std::string& getBorderColor() const { return borderColor_; }
    AxisColor getBorderColorOrigin() const { return borderColorOrigin_; }
    const std::string& getFillColor() const { return fillColor_; }
    AxisColor getFillColorOrigin() const { return fillColorOrigin_; }
    double getMarkerSizeInPixels() const { return markerSizeInPixels_; }
    Visibility getMarkerVisibility() const { return markerVisibility_; }

    XYMarkers& setBorderColor(const std::string& value);
    XYMarkers& setBorderColorOrigin(const AxisColor& value);
    XYMarkers& setFillColor(const std::string& value);
    XYMarkers& setFillColorOrigin(const AxisColor& value);
    XYMarkers& setMarkerSizeInPixels(double value);
    XYMarkers& setMarkerVisibility(const Visibility& value);

    static consteval auto fields() {
        return std::tuple{
            Field<&XYMarkers::borderColor_, &XYMarkers::setBorderColor>("borderColor"),
            Field<&XYMarkers::borderColorOrigin_, &XYMarkers::setBorderColorOrigin>("borderColorOrigin"),
            Field<&XYMarkers::fillColor_, &XYMarkers::setFillColor>("fillColor"),
            Field<&XYMarkers::fillColorOrigin_, &XYMarkers::setFillColorOrigin>("fillColorOrigin"),
            Field<&XYMarkers::markerSizeInPixels_, &XYMarkers::setMarkerSizeInPixels>("markerSizeInPixels"),
            Field<&XYMarkers::markerVisibility_, &XYMarkers::setMarkerVisibility>("markerVisibility"),
        };
    }

private:
    std::string borderColor_;
    AxisColor borderColorOrigin_{};
    std::string fillColor_;
    AxisColor fillColorOrigin_{};
    // A NaN here makes the markers unequal to their own copy.
    double markerSizeInPixels_{};
    Visibility markerVisibility_{};
};

/// The trend line of an XY plot.
class XYTrendLine {
public:
    KOVVISUAL_VALUE_SEMANTICS(XYTrendLine);

    const std::string& getLineColor() const { return lineColor_; }
    // Kept whatever the trend type, since the type is a separate field.
    int getPolynomialOrder() const { return polynomialOrder_; }
    double getThicknessInPixels() const { return thicknessInPixels_; }
    TrendType getTrendType() const { return trendType_; }
    Visibility getTrendLineVisibility() const { return trendLineVisibility_; }

    XYTrendLine& setLineColor(const std::string& value);
    // Takes any int, zero and negatives included.
    XYTrendLine& setPolynomialOrder(int value);
    XYTrendLine& setThicknessInPixels(double value);
    XYTrendLine& setTrendType(const TrendType& value);
    XYTrendLine& setTrendLineVisibility(const Visibility& value);

    // There is no origin here as there is for a line or a marker: the trend line's colour is its
    // own. Polynomial orders compare as numbers, so 2 sorts before 10.
    static consteval auto fields() {
        return std::tuple{
            Field<&XYTrendLine::lineColor_, &XYTrendLine::setLineColor>("lineColor"),
            Field<&XYTrendLine::polynomialOrder_, &XYTrendLine::setPolynomialOrder>("polynomialOrder"),
            Field<&XYTrendLine::thicknessInPixels_, &XYTrendLine::setThicknessInPixels>("thicknessInPixels"),
            Field<&XYTrendLine::trendType_, &XYTrendLine::setTrendType>("trendType"),
            Field<&XYTrendLine::trendLineVisibility_, &XYTrendLine::setTrendLineVisibility>(
                "trendLineVisibility"),
        };
    }

private:
    std::string lineColor_;
    int polynomialOrder_{};
    double thicknessInPixels_{};
    TrendType trendType_{};
    Visibility trendLineVisibility_{};
};

} // namespace KovVisual

#undef KOVVISUAL_VALUE_SEMANTICS

// Stands outside `KovVisual`, as a specialisation of `std::hash` must, and right after the types
// so that it is declared before code that includes them can use it. In an unordered container a
// value with a NaN field cannot be found again, because it is not equal even to itself.
#define KOVVISUAL_DECLARE_HASH(D)                                                                            \
    template <>                                                                                              \
    struct std::hash<KovVisual::D> {                                                                         \
        std::size_t operator()(const KovVisual::D& value) const;                                             \
    };
KOVVISUAL_DATATYPES(KOVVISUAL_DECLARE_HASH)
#undef KOVVISUAL_DECLARE_HASH
