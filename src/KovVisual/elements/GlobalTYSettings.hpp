#pragma once

#include "KovVisual/elements/AxesStyle.hpp"

namespace KovVisual {

struct GlobalTYSettingsShape : AxesStyleShape<GlobalTYSettings> {
    using Element = GlobalTYSettings;
    using Base = ModelElement;
    struct Fields : AxesStyleShape::Fields {
        AxisLimits xAxisLimits;
        AxisLimits yAxisLimits;
        bool scaleAtStop;
    };

    static constexpr Attribute<&Fields::xAxisLimits> xAxisLimits{{"GlobalTYSettings", "xAxisLimits"}};
    static constexpr Attribute<&Fields::yAxisLimits> yAxisLimits{{"GlobalTYSettings", "yAxisLimits"}};
    static constexpr Attribute<&Fields::scaleAtStop> scaleAtStop{{"GlobalTYSettings", "scaleAtStop"}};
    static constexpr auto properties =
        std::tuple_cat(styleProperties, std::tuple{xAxisLimits, yAxisLimits, scaleAtStop});
};

/// The preferences that a model's time plots share.
class GlobalTYSettings : public AxesStyleElement<GlobalTYSettingsShape> {
public:
    class Impl;
    class Constrainables;
    using AxesStyleElement::AxesStyleElement;

    const AxisLimits& getXAxisLimits() const { return read(GlobalTYSettingsShape::xAxisLimits); }
    const AxisLimits& getYAxisLimits() const { return read(GlobalTYSettingsShape::yAxisLimits); }
    bool getScaleAtStop() const { return read(GlobalTYSettingsShape::scaleAtStop); }

    static const auto& scaleAtStop() { return classConstrainable<GlobalTYSettingsShape::scaleAtStop>(); }
};

class GlobalTYSettings::Impl : public AxesStyleRecord<GlobalTYSettingsShape> {
public:
    class BuilderImpl;
    using AxesStyleRecord::AxesStyleRecord;

    const AxisLimits& getXAxisLimits() const { return get(GlobalTYSettingsShape::xAxisLimits); }
    const AxisLimits& getYAxisLimits() const { return get(GlobalTYSettingsShape::yAxisLimits); }
    bool getScaleAtStop() const { return get(GlobalTYSettingsShape::scaleAtStop); }

    void setXAxisLimits(const AxisLimits& value) { set(GlobalTYSettingsShape::xAxisLimits, value); }
    void setYAxisLimits(const AxisLimits& value) { set(GlobalTYSettingsShape::yAxisLimits, value); }
    void setScaleAtStop(bool value) { set(GlobalTYSettingsShape::scaleAtStop, value); }
};

class GlobalTYSettings::Impl::BuilderImpl : public AxesStylePart<GlobalTYSettingsShape> {
public:
    using AxesStylePart::AxesStylePart;

    AxisLimits getXAxisLimits() const { return collected(GlobalTYSettingsShape::xAxisLimits); }
    AxisLimits getYAxisLimits() const { return collected(GlobalTYSettingsShape::yAxisLimits); }
    bool getScaleAtStop() const { return collected(GlobalTYSettingsShape::scaleAtStop); }

    void doSetXAxisLimits(const AxisLimits& value) { store(GlobalTYSettingsShape::xAxisLimits, value); }
    void doSetYAxisLimits(const AxisLimits& value) { store(GlobalTYSettingsShape::yAxisLimits, value); }
    void doSetScaleAtStop(bool value) { store(GlobalTYSettingsShape::scaleAtStop, value); }
};

class GlobalTYSettings::Constrainables : public AxesStyleMembers<GlobalTYSettingsShape> {
public:
    using AxesStyleMembers::AxesStyleMembers;

    Constrainable<bool> scaleAtStop = constrain(GlobalTYSettingsShape::scaleAtStop);
};

} // namespace KovVisual
