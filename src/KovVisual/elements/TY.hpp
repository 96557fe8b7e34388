/*
 * Describes a time plot with two values of its own, a flag and the limits of the y axis, and a
 * link to settings that live outside it. The link is a Reference and not a Containment, so the
 * record has no method that creates its target, and the builder part takes a handle where a
 * contained child would need a nested builder. A new time plot starts with "timeplotplugin" as its
 * `visualName`, a property that the record of Visualization keeps.
 */
#pragma once

#include "KovVisual/elements/GlobalTYSettings.hpp"
#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct TYShape {
    using Element = TY;
    using Base = Visualization;
    struct Fields {
        bool normalize;
        AxisLimits yAxisLimits;
        GlobalTYSettings globalSettings;
    };

    static constexpr auto pluginName = u"timeplotplugin";
    static constexpr Attribute<&Fields::normalize> normalize{{"TY", "normalize"}};
    static constexpr Reference<&Fields::globalSettings> globalSettings{{"TY", "globalSettings"}};
    static constexpr Attribute<&Fields::yAxisLimits> yAxisLimits{{"TY", "yAxisLimits"}};
    // `globalSettings` has position 1 and `yAxisLimits` position 2, the reverse of their order in
    // Fields, because the property table decides.
    static constexpr std::tuple properties{normalize, globalSettings, yAxisLimits};
};

/// A time plot.
class TY : public Element<TYShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    bool getNormalize() const { return read(TYShape::normalize); }
    const AxisLimits& getYAxisLimits() const { return read(TYShape::yAxisLimits); }

    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
    static const auto& normalize() { return classConstrainable<TYShape::normalize>(); }
    static const auto& globalSettings() { return classConstrainable<TYShape::globalSettings>(); }
};

class TY::Impl : public Record<TYShape> {
public:
    class BuilderImpl;
    using Record::Record;

    bool getNormalize() const { return get(TYShape::normalize); }
    const AxisLimits& getYAxisLimits() const { return get(TYShape::yAxisLimits); }

    void setNormalize(bool value) { set(TYShape::normalize, value); }
    void setYAxisLimits(const AxisLimits& value) { set(TYShape::yAxisLimits, value); }

    GlobalTYSettings getGlobalSettings() const { return get(TYShape::globalSettings); }
    bool hasGlobalSettings() const { return has(TYShape::globalSettings); }
    void setGlobalSettings(const GlobalTYSettings& target) { set(TYShape::globalSettings, target); }
    void basicSetGlobalSettings(const GlobalTYSettings& target) { basicSet(TYShape::globalSettings, target); }
};

class TY::Impl::BuilderImpl : public BuilderPart<TYShape> {
public:
    using BuilderPart::BuilderPart;

    bool getNormalize() const { return collected(TYShape::normalize); }
    // Returns a copy, whereas the getters of the handle and the record return a reference.
    AxisLimits getYAxisLimits() const { return collected(TYShape::yAxisLimits); }

    void doSetNormalize(bool value) { store(TYShape::normalize, value); }
    // The settings element must exist before this call, as only a handle to it is stored. Creating
    // the collected children later doesn't create it.
    void doSetGlobalSettings(const GlobalTYSettings& value) { store(TYShape::globalSettings, value); }
    void doSetYAxisLimits(const AxisLimits& value) { store(TYShape::yAxisLimits, value); }
};

class TY::Constrainables : public QueryMembers<TYShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<bool> normalize = constrain(TYShape::normalize);
    Constrainable<GlobalTYSettings> globalSettings = constrain(TYShape::globalSettings);
};

} // namespace KovVisual
