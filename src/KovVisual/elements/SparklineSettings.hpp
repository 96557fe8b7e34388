/*
 * Adds a minimum height and x-axis limits to the properties that come from AxesStyleShape. The
 * AxesStyle templates take the place of the plain element, record, builder part and query members,
 * so the code here deals with the two additions only. The base is ModelElement, so these settings
 * are not a visualization themselves and have no visualName.
 */
#pragma once

#include "KovVisual/elements/AxesStyle.hpp"

namespace KovVisual {

struct SparklineSettingsShape : AxesStyleShape<SparklineSettings> {
    using Element = SparklineSettings;
    using Base = ModelElement;
    // Derives from the style's fields so that a single block in the record, and another in a
    // snapshot, holds the inherited values together with the new ones.
    struct Fields : AxesStyleShape::Fields {
        int minHeight;
        AxisLimits xAxisLimits;
    };

    static constexpr Attribute<&Fields::minHeight> minHeight{{"SparklineSettings", "minHeight"}};
    static constexpr Attribute<&Fields::xAxisLimits> xAxisLimits{{"SparklineSettings", "xAxisLimits"}};
    // The style's descriptors come first: if there are n of them, `minHeight` sits at position n
    // and `xAxisLimits` at n + 1. The order has to stay that of the property table.
    static constexpr auto properties = std::tuple_cat(styleProperties, std::tuple{minHeight, xAxisLimits});
};

/// The preferences of one sparkline.
class SparklineSettings : public AxesStyleElement<SparklineSettingsShape> {
public:
    class Impl;
    class Constrainables;
    using AxesStyleElement::AxesStyleElement;

    int getMinHeight() const { return read(SparklineSettingsShape::minHeight); }
    const AxisLimits& getXAxisLimits() const { return read(SparklineSettingsShape::xAxisLimits); }

    static const auto& minHeight() { return classConstrainable<SparklineSettingsShape::minHeight>(); }
};

class SparklineSettings::Impl : public AxesStyleRecord<SparklineSettingsShape> {
public:
    class BuilderImpl;
    using AxesStyleRecord::AxesStyleRecord;

    int getMinHeight() const { return get(SparklineSettingsShape::minHeight); }
    const AxisLimits& getXAxisLimits() const { return get(SparklineSettingsShape::xAxisLimits); }

    void setMinHeight(int value) { set(SparklineSettingsShape::minHeight, value); }
    void setXAxisLimits(const AxisLimits& value) { set(SparklineSettingsShape::xAxisLimits, value); }
};

class SparklineSettings::Impl::BuilderImpl : public AxesStylePart<SparklineSettingsShape> {
public:
    using AxesStylePart::AxesStylePart;

    int getMinHeight() const { return collected(SparklineSettingsShape::minHeight); }
    AxisLimits getXAxisLimits() const { return collected(SparklineSettingsShape::xAxisLimits); }

    void doSetMinHeight(int value) { store(SparklineSettingsShape::minHeight, value); }
    void doSetXAxisLimits(const AxisLimits& value) { store(SparklineSettingsShape::xAxisLimits, value); }
};

class SparklineSettings::Constrainables : public AxesStyleMembers<SparklineSettingsShape> {
public:
    using AxesStyleMembers::AxesStyleMembers;

    // The x-axis limits have a getter on the handle but no query member here.
    Constrainable<int> minHeight = constrain(SparklineSettingsShape::minHeight);
};

} // namespace KovVisual
