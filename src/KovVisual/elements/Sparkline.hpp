/*
 * Defines a kind of visualization whose one property is a contained settings child. The shape
 * comes first because the handle, the record, the builder part and the query members are all built
 * from its descriptors. On the record, reads and writes of the child go through the descriptor
 * `localSettings`, and requests for properties that the shape doesn't list pass on to the record
 * of Visualization. During building, the child is held as a nested builder rather than as an
 * element.
 */
#pragma once

#include "KovVisual/elements/SparklineSettings.hpp"
#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct SparklineShape {
    using Element = Sparkline;
    using Base = Visualization;
    struct Fields {
        SparklineSettings localSettings;
    };

    static constexpr auto pluginName = u"sparklinesplugin";
    static constexpr Containment<&Fields::localSettings> localSettings{{"Sparkline", "localSettings"}};
    static constexpr std::tuple properties{localSettings};
};

/// A sparkline. It contains its own settings and shares none.
class Sparkline : public Element<SparklineShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    // The property belongs to the base shape, so the descriptor comes from there; SparklineShape
    // has none of that name.
    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
    static const auto& localSettings() { return classConstrainable<SparklineShape::localSettings>(); }
};

class Sparkline::Impl : public Record<SparklineShape> {
public:
    class BuilderImpl;
    using Record::Record;

    SparklineSettings getLocalSettings() const { return get(SparklineShape::localSettings); }
    bool hasLocalSettings() const { return has(SparklineShape::localSettings); }
    void setLocalSettings(const SparklineSettings& child) { set(SparklineShape::localSettings, child); }
    void basicSetLocalSettings(const SparklineSettings& child) {
        basicSet(SparklineShape::localSettings, child);
    }
    // Creating the child and linking it happen inside one transaction, and the commit comes last,
    // so an exception from either step skips it.
    SparklineSettings createIntoLocalSettings(SparklineSettings::BuilderWrapper builder,
                                              const Identifier& id = {}) {
        return createInto(SparklineShape::localSettings, builder, id);
    }
};

class Sparkline::Impl::BuilderImpl : public BuilderPart<SparklineShape> {
public:
    using BuilderPart::BuilderPart;

    SparklineSettings getLocalSettings() const { return createChild(SparklineShape::localSettings); }

    void doSetLocalSettings(NestedBuilder nested) {
        storeNested(SparklineShape::localSettings, std::move(nested));
    }
};

class Sparkline::Constrainables : public QueryMembers<SparklineShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<SparklineSettings> localSettings = constrain(SparklineShape::localSettings);
};

} // namespace KovVisual
